/*
 * Builds small canvases in a scene, paints them into a draw list and checks the quads that come
 * out. A test creates widgets through the fixture, adds graphic or control components, then calls
 * paint(); changing a component and painting again shows the new state. Positions are given in
 * canvas units from the parent's centre with y up, while quads are in screen pixels with y down,
 * at two thirds of the size. The sprite test at the end looks at the shared pictures directly,
 * without a scene.
 */
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/font_library.h"
#include "engine/ui/graphic.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "engine/ui/sprite_library.h"
#include "engine/ui/ui_painter.h"
#include "render_fixture.h"

using namespace engine;

namespace {

class UiPainterTest : public rendertest::RenderFixture {
  protected:
    Entity* canvas = nullptr;
    void SetUp() override {
        // The base fixture has to run first, because the canvas is created in its scene.
        RenderFixture::SetUp();
        canvas = &scene().createEntity("Canvas");
        canvas->addComponent<Canvas>();  // 1920×1080 on 1280×720: two thirds
    }
    // Without a parent the widget goes on the fixture's canvas. The anchor is the parent's centre,
    // so a widget with the default position sits in the middle of its parent.
    Entity& widget(const char* name, Entity* parent, Vec2 size, Vec2 pos = {}) {
        Entity& e = scene().createEntity(name, parent ? parent : canvas);
        e.addComponent<RectTransform>().place({0.5f, 0.5f}, size, pos);
        return e;
    }
    UiDrawList paint() {
        UiDrawList list;
        UiPainter::paint(engine, list);
        return list;
    }
    static Rect bounds(const UiDrawList& l, std::size_t from = 0) {
        Rect r{Vec2(1e9f), Vec2(-1e9f)};
        for (std::size_t i = from; i < l.quads.size(); ++i) {
            r.min = glm::min(r.min, l.quads[i].rect.min);
            r.max = glm::max(r.max, l.quads[i].rect.max);
        }
        return r;
    }
};

TEST_F(UiPainterTest, ImagesLandWhereTheirRectsSayInScreenPixels) {
    Entity& panel = widget("Panel", nullptr, {600.f, 300.f}, {300.f, 150.f});
    panel.addComponent<Image>().color = {1.f, 0.f, 0.f, 1.f};
    const UiDrawList l = paint();
    ASSERT_EQ(l.quads.size(), 1u);
    // Centre (960+300, 540+150) canvas units → (840, 260) pixels, y down; 400×200 pixels.
    EXPECT_NEAR(l.quads[0].rect.min.x, 640.f, 1e-3f);
    EXPECT_NEAR(l.quads[0].rect.min.y, 160.f, 1e-3f);
    EXPECT_NEAR(l.quads[0].rect.max.x, 1040.f, 1e-3f);
    EXPECT_NEAR(l.quads[0].rect.max.y, 360.f, 1e-3f);
    EXPECT_EQ(l.quads[0].texture, nullptr);
}

TEST_F(UiPainterTest, LaterSiblingsAndHigherCanvasesDrawOnTop) {
    widget("A", nullptr, {100.f, 100.f}).addComponent<Image>().color = {1.f, 0.f, 0.f, 1.f};
    widget("B", nullptr, {100.f, 100.f}).addComponent<Image>().color = {0.f, 1.f, 0.f, 1.f};
    Entity& top = scene().createEntity("Top");
    top.addComponent<Canvas>().sortingOrder = 5;
    Entity& over = scene().createEntity("Over", &top);
    over.addComponent<RectTransform>().place({0.5f, 0.5f}, {10.f, 10.f});
    over.addComponent<Image>().color = {0.f, 0.f, 1.f, 1.f};
    // All three squares overlap at the centre, so only the draw order decides what is on top. The
    // colours tell them apart in the list: red, then green from the same canvas, then blue from
    // the canvas with the higher order.
    canvas->getComponent<Canvas>()->sortingOrder = 1;
    const UiDrawList l = paint();
    ASSERT_EQ(l.quads.size(), 3u);
    EXPECT_EQ(l.quads[0].color.r, 1.f);
    EXPECT_EQ(l.quads[1].color.g, 1.f);
    EXPECT_EQ(l.quads[2].color.b, 1.f);
}

TEST_F(UiPainterTest, ButtonsShowPressedAndDisabledLooks) {
    Entity& b = widget("Button", nullptr, {200.f, 80.f});
    b.addComponent<Image>().color = {1.f, 1.f, 1.f, 1.f};
    auto& button = b.addComponent<Button>();
    struct Case {
        bool interactable;
        bool pressed;
        Vec4 expected;
    };
    // Disabled wins over pressed: the last two rows expect the same dimmed, half transparent
    // colour.
    const Case cases[] = {{true, false, {1.f, 1.f, 1.f, 1.f}},
                          {true, true, {0.78f, 0.78f, 0.78f, 1.f}},
                          {false, false, {0.78f, 0.78f, 0.78f, 0.5f}},
                          {false, true, {0.78f, 0.78f, 0.78f, 0.5f}}};
    for (const Case& c : cases) {
        // One button serves all the cases, so both its flag and its pressed state are set anew in
        // each pass; otherwise the press of an earlier case would carry over.
        button.interactable = c.interactable;
        if (c.pressed)
            button.pointerDown({});
        else
            button.pointerUp({}, false);
        const UiDrawList l = paint();
        ASSERT_EQ(l.quads.size(), 1u);
        for (int k = 0; k < 4; ++k) EXPECT_NEAR(l.quads[0].color[k], c.expected[k], 1e-5f);
    }
}

TEST_F(UiPainterTest, AScrollViewClipsItsContent) {
    Entity& view = widget("View", nullptr, {300.f, 300.f});
    view.addComponent<ScrollView>();
    // The content is 900 wide with its centre 300 to the right, so it runs from -150 to 750 in the
    // view's units. The view runs from -150 to 150 and leaves 300 of 900 visible.
    Entity& content = widget("Content", &view, {900.f, 300.f}, {300.f, 0.f});
    content.addComponent<Image>();
    widget("Outside", nullptr, {900.f, 30.f}).addComponent<Image>();
    const UiDrawList l = paint();
    // The view has no graphic of its own, so just the content and the widget outside it make
    // quads.
    ASSERT_EQ(l.quads.size(), 2u);
    const Rect clip = UiPainter::toScreen(*canvas->getComponent<Canvas>(),
                                          view.getComponent<RectTransform>()->canvasRect());
    EXPECT_NEAR(l.quads[0].rect.min.x, clip.min.x, 1e-3f);
    EXPECT_NEAR(l.quads[0].rect.max.x, clip.max.x, 1e-3f);
    // The content starts at the view's left edge: a third of it shows.
    EXPECT_NEAR(l.quads[0].uvMax.x, 1.f / 3.f, 1e-4f);
    // The outside bar is 900 units or 600 px wide against the view's 200 px, so clipping that
    // leaked out of the view would show here.
    EXPECT_GT(l.quads[1].rect.size().x, clip.size().x)
        << "what is not inside the view is not clipped";
}

TEST_F(UiPainterTest, FillAmountAndSpritesShapeTheQuads) {
    Entity& bar = widget("Bar", nullptr, {300.f, 30.f});
    auto& img = bar.addComponent<Image>();
    img.fillAmount = 0.25f;
    UiDrawList l = paint();
    ASSERT_EQ(l.quads.size(), 1u);
    // 300 units are 200 px on the screen, and a quarter of that is 50. The texture is cut at the
    // same fraction, so a partly filled picture is cropped and not squeezed.
    EXPECT_NEAR(l.quads[0].rect.size().x, 50.f, 1e-3f);
    EXPECT_NEAR(l.quads[0].uvMax.x, 0.25f, 1e-5f);
    img.fillAmount = 1.f;
    img.sprite = "Rounded";
    l = paint();
    // The bar is 20 px high, but two corners of 31 units need about 41 px. The top and bottom rows
    // use up the height, which leaves three columns by two rows.
    EXPECT_EQ(l.quads.size(), 6u)
        << "nine-sliced; a bar too thin for its corners has no middle row";
    // At 300 units, or 200 px, there is room between the corners, so the middle row appears and
    // makes nine.
    bar.getComponent<RectTransform>()->setSizeDelta({300.f, 300.f});
    l = paint();
    EXPECT_EQ(l.quads.size(), 9u) << "nine-sliced";
    EXPECT_NE(l.quads[0].texture, nullptr);
    EXPECT_NEAR(l.quads[0].rect.size().x, 31.f * 2.f / 3.f, 1e-3f) << "corners keep their size";
    img.sprite = "Circle";
    img.preserveAspect = true;
    l = paint();
    ASSERT_EQ(l.quads.size(), 1u);
    EXPECT_NEAR(l.quads[0].rect.size().x, l.quads[0].rect.size().y, 1e-3f);
    // The capture starts here so that it holds what the unknown name causes. The image is still
    // drawn, as a plain quad without a texture.
    LogCapture log;
    img.sprite = "NoSuchSprite";
    l = paint();
    EXPECT_EQ(l.quads[0].texture, nullptr);
    EXPECT_TRUE(log.contains("Unknown sprite 'NoSuchSprite'"));
}

// A slider at half shows a fill to the middle and a round knob there, whether the scene
// gave it a fill child or not; one that cannot be dragged has no knob; one with its own
// handle keeps it.
TEST_F(UiPainterTest, ASliderShowsItsValueWithAFillAndAKnob) {
    const Vec4 track{0.2f, 0.2f, 0.25f, 1.f}, fillColour{1.f, 0.6f, 0.1f, 1.f};
    struct Case {
        bool fillChild, handleChild, interactable;
        std::size_t knobs;  // Circle quads drawn by the painter over the track (rim and face)
    };
    // The painter adds its own knob, two Circle quads, only to a slider that can be dragged and
    // has no handle of its own. The third case fails the first condition and the fourth the
    // second.
    for (const Case c : {Case{false, false, true, 2}, Case{true, false, true, 2},
                         Case{true, false, false, 0}, Case{true, true, true, 0}}) {
        SCOPED_TRACE(testing::Message() << c.fillChild << c.handleChild << c.interactable);
        Entity& e = widget("Slider", nullptr, {600.f, 30.f});  // 400×20 pixels at (440, 350)
        e.addComponent<Image>().color = track;
        auto& slider = e.addComponent<Slider>();
        if (c.fillChild) {
            // The fill starts with no width, so the 200 px measured below must come from the
            // slider stretching it to its value.
            Entity& fill = widget("Fill", &e, {0.f, 30.f});
            fill.addComponent<Image>().color = fillColour;
            slider.fillRect = Ref<RectTransform>(*fill.getComponent<RectTransform>());
        }
        if (c.handleChild) {
            Entity& handle = widget("Handle", &e, {45.f, 45.f});  // taller than the track
            handle.addComponent<Image>().color = {1.f, 1.f, 1.f, 1.f};
            slider.handleRect = Ref<RectTransform>(*handle.getComponent<RectTransform>());
        }
        slider.interactable = c.interactable;
        // The value has to be set after the fill and handle are connected and before painting, so
        // that both are placed for it.
        slider.setValueWithoutNotify(0.5f);
        const UiDrawList l = paint();
        ASSERT_GE(l.quads.size(), 2u);
        // 600 units are 400 px, centred at x 640, so the track runs from 440 to 840 and its half
        // mark is at 640.
        EXPECT_NEAR(l.quads[0].rect.size().x, 400.f, 1e-3f) << "the track first";
        // The fill: from the track's left edge to its middle, not the track's colour.
        const UiQuad& fill = l.quads[1];
        EXPECT_NEAR(fill.rect.min.x, 440.f, 1e-3f);
        EXPECT_NEAR(fill.rect.max.x, 640.f, 1e-3f);
        EXPECT_NEAR(fill.rect.size().y, 20.f, 1e-3f);
        // This must hold for the scene's own fill as well as for the one the painter supplies: a
        // fill too close to the track's colour could not be seen.
        EXPECT_GT(glm::distance(Vec3(fill.color), Vec3(l.quads[0].color)), 0.3f);
        std::size_t knobs = 0;
        for (const UiQuad& q : l.quads) {
            // The library hands out one shared picture per name, so comparing pointers is enough
            // to pick out the knob's quads.
            if (q.texture != SpriteLibrary::get("Circle")) continue;
            ++knobs;
            EXPECT_NEAR(q.rect.center().x, 640.f, 1e-3f) << "at the value";
            EXPECT_NEAR(q.rect.center().y, 360.f, 1e-3f);
            EXPECT_GT(q.rect.size().y, 20.f) << "taller than the track";
        }
        EXPECT_EQ(knobs, c.knobs);
        if (c.handleChild) {
            // The handle is the last child, so it is drawn last. Its 45 units become 30 px both
            // ways, more than the track's 20.
            const UiQuad& h = l.quads.back();
            EXPECT_NEAR(h.rect.center().x, 640.f, 1e-3f) << "the slider's own handle at the value";
            EXPECT_NEAR(h.rect.center().y, 360.f, 1e-3f);
            EXPECT_NEAR(h.rect.size().x, 30.f, 1e-3f);
            EXPECT_NEAR(h.rect.size().y, 30.f, 1e-3f) << "round: it keeps its own height";
        }
        if (c.knobs) {
            EXPECT_GT(l.quads.back().color.r, 0.9f) << "a light face on top";
        }
        // Hidden before the next pass, or its quads would still be painted and quads[0] would no
        // longer be the new slider's track.
        e.setActive(false);
    }
}

TEST_F(UiPainterTest, RawImagesDrawTheirPicture) {
    Entity& pic = widget("Pic", nullptr, {100.f, 100.f});
    auto& raw = pic.addComponent<RawImage>();
    UiDrawList l = paint();
    ASSERT_EQ(l.quads.size(), 1u);
    EXPECT_EQ(l.quads[0].texture, nullptr) << "no picture yet: plain";
    auto image = std::make_shared<ImageData>();
    image->width = image->height = 2;
    // Two by two pixels of four bytes each make 16 bytes.
    image->rgba.assign(16, 200);
    raw.texture = image;
    l = paint();
    // The quad must refer to the very same picture object, not to a copy of it.
    EXPECT_EQ(l.quads[0].texture, image);
}

TEST(Sprites, AreWhiteShapesWithSoftEdges) {
    auto circle = SpriteLibrary::get("Circle");
    ASSERT_TRUE(circle && circle->valid());
    // Indexes one byte per pixel, which is right because the sprite has a single channel, as
    // checked below.
    auto alphaAt = [&](int x, int y) {
        return circle->rgba[static_cast<std::size_t>(y) * circle->width + x];
    };
    const int n = SpriteLibrary::kSize;
    EXPECT_EQ(alphaAt(n / 2, n / 2), 255);
    // The corner of the square picture lies outside the round shape, so it has no coverage, while
    // the centre is full.
    EXPECT_EQ(alphaAt(0, 0), 0);
    EXPECT_EQ(circle->channels, 1) << "white: only the coverage is kept";
    // Comparing the pointers shows that a second request returns the same object; the slider test
    // above counts on this to find its knobs.
    EXPECT_EQ(SpriteLibrary::get("Circle"), circle) << "made once";
    EXPECT_EQ(SpriteLibrary::get(""), nullptr);
    for (const char* name : {"Ring", "Gradient", "SteeringWheel", "Arrow", "Star"})
        EXPECT_NE(SpriteLibrary::get(name), nullptr) << name;
}

}  // namespace
