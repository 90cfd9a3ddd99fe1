/*
 * Runs the UI widgets on a canvas laid out for 1920×1080 but shown on a 1280×720 screen, so each
 * pointer position has to pass through the canvas scale. The tests build widgets in canvas units,
 * turn canvas points into pixels with px, and feed presses, moves and releases to a UiEvents
 * object, which picks the widget under the pointer. Results are read back from listeners, slider
 * values and content offsets. Springing and easing need frames to pass, so those tests also run
 * the engine between steps.
 */
#include <gtest/gtest.h>

#include "engine/core/screen.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "engine/ui/ui_events.h"
#include "engine_fixture.h"

using namespace engine;
using namespace enginetest;

namespace {

class UiTest : public EngineFixture {
  protected:
    Entity* canvas = nullptr;
    void SetUp() override {
        // The size is set before the canvas exists. 1280 / 1920 and 720 / 1080 are both 2/3, so
        // the scale is the same on either axis.
        Screen::setSize(1280, 720);
        Scene& s = loadEmptyScene();
        canvas = &s.createEntity("Canvas");
        canvas->addComponent<Canvas>().referenceResolution = {1920, 1080};
    }
    // A null parent means the canvas itself. The anchor is a fraction of the parent, so {0.5, 0.5}
    // with no offset centres the widget.
    Entity& widget(const std::string& name, Entity* parent, Vec2 anchor, Vec2 size, Vec2 pos = {}) {
        Entity& e = engine.activeScene()->createEntity(name, parent ? parent : canvas);
        e.addComponent<RectTransform>().place(anchor, size, pos);
        return e;
    }
    // Canvas units → screen pixels (1920×1080 reference on a 1280×720 screen).
    static Vec2 px(Vec2 canvasPoint) {
        // Canvas y grows upward and pixel y downward, hence the flip: the canvas centre (960, 540)
        // becomes pixel (640, 360), and canvas y 0 becomes pixel row 720.
        return {canvasPoint.x * 2 / 3, 720 - canvasPoint.y * 2 / 3};
    }
};

TEST_F(UiTest, RectsFollowAnchorsAndOffsets) {
    Entity& panel = widget("Panel", nullptr, {0.5f, 0.5f}, {800, 400});
    Entity& corner = engine.activeScene()->createEntity("Corner", &panel);
    auto& rt = corner.addComponent<RectTransform>();
    // Both anchors sit on the panel's upper right corner. The panel is 800×400 around (960, 540),
    // so that corner is (1360, 740), and the offsets (-100, -50) and (0, 0) give the rectangle
    // checked below.
    rt.anchorMin = {1, 1};
    rt.anchorMax = {1, 1};
    rt.setOffsetMin({-100, -50});
    rt.setOffsetMax({0, 0});
    Rect r = rt.canvasRect();
    EXPECT_EQ(r.min, Vec2(1260, 690));
    EXPECT_EQ(r.max, Vec2(1360, 740));
    // Moving the anchored position shifts both offsets by the same amount, -100 + 10 = -90, so the
    // size stays 100×50.
    rt.setAnchoredPosition(rt.anchoredPosition() + Vec2(10, 0));
    EXPECT_EQ(rt.offsetMin(), Vec2(-90, -50));
    EXPECT_EQ(rt.sizeDelta(), Vec2(100, 50));
}

TEST_F(UiTest, PressReachesTopMostInteractableButtonOnly) {
    Entity& under = widget("Under", nullptr, {0.5f, 0.5f}, {400, 200});
    under.addComponent<Image>();
    auto& underButton = under.addComponent<Button>();
    int underClicks = 0;
    // The listener holds a reference to the local counter, so each later check sees the running
    // total and not the clicks of one press.
    underButton.clickListeners.push_back([&] { ++underClicks; });

    UiEvents ui(engine);
    const Vec2 centre = px({960, 540});
    ui.pointerDown(0, centre);
    ui.pointerUp(0, centre);
    EXPECT_EQ(underClicks, 1);

    // A panel drawn later covers the button and swallows the press.
    Entity& cover = widget("Cover", nullptr, {0.5f, 0.5f}, {600, 300});
    cover.addComponent<Image>();
    ui.pointerDown(0, centre);
    ui.pointerUp(0, centre);
    EXPECT_EQ(underClicks, 1);
    // The cover has an image but no button, and still counts as UI under the pointer.
    EXPECT_TRUE(ui.overUi(centre));

    // With the cover hidden, the disabled button is all that is left at this point, so a null pick
    // can only come from interactable being false.
    cover.setActive(false);
    underButton.interactable = false;
    EXPECT_EQ(ui.pick(centre), nullptr);
    EXPECT_FALSE(underButton.click()) << "a disabled button ignores clicks";
    underButton.interactable = true;
    ui.pointerDown(0, centre);
    // The button spans 760 to 1160 by 440 to 640, so (100, 100) is well outside. A click needs the
    // press and the release on the same button.
    ui.pointerUp(0, px({100, 100}));  // released elsewhere: no click
    EXPECT_EQ(underClicks, 1);
}

TEST_F(UiTest, SliderClampsRoundsAndNotifiesOnChangeOnly) {
    Entity& e = widget("Slider", nullptr, {0.5f, 0.5f}, {1000, 40});
    e.addComponent<Image>();
    auto& slider = e.addComponent<Slider>();
    std::vector<float> seen;
    slider.valueListeners.push_back([&](float v) { seen.push_back(v); });
    slider.setValue(0.25f);
    slider.setValue(0.25f);
    slider.setValue(7.f);
    slider.setValue(std::nanf(""));
    // Four calls give three notices: the repeated 0.25 is silent, 7 is clamped to 1, and NaN
    // becomes 0 instead of being stored, where it would compare unequal to itself on each later
    // change check.
    EXPECT_EQ(seen, (std::vector<float>{0.25f, 1.f, 0.f}));
    slider.wholeNumbers = true;
    slider.maxValue = 10;
    UiEvents ui(engine);
    // The slider is 1000 wide around x = 960, so it starts at 460. The press at 1210 is 750 along,
    // which is 0.75 of the range 0 to 10.
    ui.pointerDown(0, px({960 + 250, 540}));  // three quarters along
    EXPECT_FLOAT_EQ(slider.value(), 8.f);     // 7.5 rounds to 8
}

TEST_F(UiTest, ScrollViewNormalizedPositionMovesContent) {
    Entity& view = widget("View", nullptr, {0.5f, 0.5f}, {500, 100});
    view.addComponent<Image>();
    auto& scroll = view.addComponent<ScrollView>();
    Entity& content = engine.activeScene()->createEntity("Content", &view);
    auto& crt = content.addComponent<RectTransform>();
    // Anchor and pivot are both on the left edge, so the x of offsetMin is directly the distance
    // of the content's left edge from the view's.
    crt.anchorMin = crt.anchorMax = {0, 0.5f};
    crt.pivot = {0, 0.5f};
    crt.setOffsetMin({0, -50});
    crt.setOffsetMax({1500, 50});
    scroll.content = Ref<RectTransform>(crt);
    EXPECT_FLOAT_EQ(scroll.horizontalNormalizedPosition(), 0.f);
    // Content of 1500 in a view of 500 can travel 1000 units. Position 1 puts its left edge at
    // -1000, and so its right edge on the view's right edge.
    scroll.setHorizontalNormalizedPosition(1.f);
    EXPECT_NEAR(crt.canvasRect().max.x, view.getComponent<RectTransform>()->canvasRect().max.x,
                1e-3f);
    scroll.setHorizontalNormalizedPosition(0.5f);
    EXPECT_NEAR(scroll.horizontalNormalizedPosition(), 0.5f, 1e-4f);
    // Dragging past the end stops at the end.
    UiEvents ui(engine);
    ui.pointerDown(0, px({960, 540}));
    // The content starts at -500 from the step above. A drag of 5000 to the right would carry it
    // to 4500, but it stops at 0, which is normalized position 0.
    ui.pointerMove(0, px({960 + 5000, 540}));
    EXPECT_NEAR(scroll.horizontalNormalizedPosition(), 0.f, 1e-4f);
}

// Code can leave a row out of range (the level lists scroll to the newest level by a fixed
// amount); the view brings it back by itself over the next frames, unless it is held.
TEST_F(UiTest, ScrollContentLeftOutOfRangeSpringsBackOnItsOwn) {
    struct Case {
        const char* name;
        float width;  // of the content, in a 500 wide view
        float moved;  // the content's left edge from the view's
        float restingLeft;
    };
    // The resting range of the left edge is the view width minus the content width up to 0, here
    // 500 - 1500 = -1000 to 0. Content narrower than the view has no room to travel and rests at
    // 0.
    const Case cases[] = {
        {"past the far end", 1500, -5000, -1000},
        {"before the near end", 1500, 300, 0},
        {"a row shorter than the view, shifted away", 300, -2000, 0},
        {"in range stays", 1500, -600, -600},
    };
    for (const Case& c : cases) {
        Entity& view = widget(c.name, nullptr, {0.5f, 0.5f}, {500, 100});
        auto& scroll = view.addComponent<ScrollView>();
        Entity& content = engine.activeScene()->createEntity("Content", &view);
        auto& crt = content.addComponent<RectTransform>();
        crt.anchorMin = crt.anchorMax = {0, 0.5f};
        crt.pivot = {0, 0.5f};
        crt.setOffsetMin({c.moved, -50});
        crt.setOffsetMax({c.moved + c.width, 50});
        scroll.content = Ref<RectTransform>(crt);
        // Two frames are enough to see the movement begin and too few for it to finish, which
        // tells easing from a jump.
        frame();
        frame();
        if (c.moved != c.restingLeft) {
            const float left = crt.offsetMin().x;
            EXPECT_NE(left, c.moved) << c.name << ": it starts moving back at once";
            EXPECT_NE(left, c.restingLeft) << c.name << ": it eases back, it does not jump";
        }
        runFor(1.0);
        EXPECT_NEAR(crt.offsetMin().x, c.restingLeft, 1e-3f) << c.name;
        EXPECT_FLOAT_EQ(crt.offsetMin().y, -50) << c.name << ": the fixed axis is left alone";
        // Each case adds its own view at the same place on one canvas, so the finished one is
        // switched off before the next.
        view.setActive(false);
    }
}

TEST_F(UiTest, ScrollContentHeldByThePlayerStaysWhereTheDragPutsIt) {
    Entity& view = widget("View", nullptr, {0.5f, 0.5f}, {500, 100});
    view.addComponent<Image>();
    auto& scroll = view.addComponent<ScrollView>();
    Entity& content = engine.activeScene()->createEntity("Content", &view);
    auto& crt = content.addComponent<RectTransform>();
    crt.anchorMin = crt.anchorMax = {0, 0.5f};
    crt.pivot = {0, 0.5f};
    crt.setOffsetMin({0, -50});
    crt.setOffsetMax({300, 50});  // shorter than the view: a drag can move it out of place
    scroll.content = Ref<RectTransform>(crt);
    UiEvents ui(engine);
    ui.pointerDown(0, px({960, 540}));
    // The 300 wide content follows the pointer one to one, so 150 units of drag leave its left
    // edge at 150, away from its resting place at 0.
    ui.pointerMove(0, px({960 + 150, 540}));
    runFor(0.5);
    EXPECT_FLOAT_EQ(crt.offsetMin().x, 150.f) << "held: no spring";
    // The release ends the hold, and from here the spring may pull the content back to 0.
    ui.pointerUp(0, px({960 + 150, 540}));
    runFor(1.0);
    EXPECT_NEAR(crt.offsetMin().x, 0.f, 1e-3f);
}

TEST_F(UiTest, CanvasScalesReferenceToScreenAndBack) {
    auto* c = canvas->getComponent<Canvas>();
    EXPECT_NEAR(c->scaleFactor(), 2.f / 3.f, 1e-5f);
    Screen::setSize(1000, 1000);  // a square screen widens the canvas vertically
    // The centre of the screen still maps to the centre of the reference area, (960, 540),
    // although the screen has another shape.
    Vec2 p = c->screenToCanvas({500, 500});
    EXPECT_NEAR(p.x, 960, 1e-2f);
    EXPECT_NEAR(p.y, 540, 1e-2f);
    Vec2 back = c->canvasToScreen(p);
    EXPECT_NEAR(back.x, 500, 1e-3f);
    EXPECT_NEAR(back.y, 500, 1e-3f);
    // The screen size is set through a static call and not on the engine, so it is put back before
    // the test ends.
    Screen::setSize(1280, 720);
}

}  // namespace
