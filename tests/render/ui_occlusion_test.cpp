/*
 * Feeds lists of screen quads to UiOcclusion::cull and checks which ones survive and whether the
 * screen is reported as fully covered. Later quads are drawn over earlier ones, so a quad can be
 * hidden just by one that follows it. Each case names the survivors by index into its own input,
 * which also fixes their order.
 */
#include "engine/ui/ui_occlusion.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace engine;

namespace {

const Vec2 kScreen{1280.f, 720.f};

UiQuad plain(Rect r, float alpha = 1.f) {
    UiQuad q;
    q.rect = r;
    q.color = {0.2f, 0.3f, 0.4f, alpha};
    return q;
}

// The single white pixel is fully opaque, yet the quad must not hide anything: having a texture is
// enough to rule it out as a cover.
UiQuad textured(Rect r) {
    UiQuad q = plain(r);
    auto img = std::make_shared<ImageData>();
    img->width = img->height = 1;
    img->rgba = {255, 255, 255, 255};
    q.texture = img;
    return q;
}

const Rect kFull{{0.f, 0.f}, {1280.f, 720.f}};
const Rect kPanel{{100.f, 100.f}, {600.f, 500.f}};
const Rect kInside{{200.f, 200.f}, {300.f, 300.f}};
const Rect kAcross{{550.f, 200.f}, {700.f, 300.f}};  // half over the panel's right edge

struct Case {
    std::string name;
    std::vector<UiQuad> quads;
    std::vector<std::size_t> kept;  // indices into quads
    bool covers;
};

}  // namespace

TEST(UiOcclusion, DropsWhatIsHiddenAndKeepsTheOrderOfTheRest) {
    UiQuad turned = plain(kPanel);
    turned.rotation = 0.5f;
    UiQuad turnedSmall = plain(kInside);
    // Turned by 0.5 radians about its centre, the 100 px square reaches 50 x (cos 0.5 + sin 0.5),
    // about 68 px, to each side. Its left corner lies near x 182, outside the cover that starts at
    // 190, so it stays although its unturned rectangle would be hidden.
    turnedSmall.rotation = 0.5f;
    const std::vector<Case> cases = {
        {"a full-screen background hides what was drawn before it",
         {plain(kPanel), textured(kInside), plain(kFull), plain(kInside)},
         {2, 3},
         true},
        {"an opaque panel hides what lies inside it, not what sticks out",
         {plain(kInside), plain(kAcross), plain(kPanel)},
         {1, 2},
         false},
        {"a see-through or textured panel hides nothing",
         {plain(kInside), plain(kPanel, 0.99f), textured(kPanel)},
         {0, 1, 2},
         false},
        {"a turned panel hides nothing; a turned quad's corners count",
         {plain(kInside), turned, turnedSmall, plain({{190.f, 190.f}, {310.f, 310.f}})},
         {1, 2, 3},
         false},
        {"quads off the screen or without area go",
         {plain({{-300.f, 0.f}, {-10.f, 50.f}}), plain({{1300.f, 0.f}, {1400.f, 50.f}}),
          plain({{10.f, 10.f}, {10.f, 50.f}}), plain(kInside)},
         {3},
         false},
        {"a background larger than the screen still covers it",
         {plain(kInside), plain({{-5.f, -5.f}, {1300.f, 800.f}})},
         {1},
         true},
        {"a background that leaves a strip does not",
         {plain({{0.f, 0.f}, {1280.f, 719.f}})},
         {0},
         false},
        {"nothing stays nothing", {}, {}, false},
    };
    for (const Case& c : cases) {
        UiDrawList list;
        list.quads = c.quads;
        // The list is culled in place; the result tells whether one quad covers the whole screen.
        EXPECT_EQ(UiOcclusion::cull(list, kScreen), c.covers) << c.name;
        std::vector<UiQuad> expected;
        for (std::size_t i : c.kept) expected.push_back(c.quads[i]);
        EXPECT_EQ(list.quads, expected) << c.name;
    }
}
