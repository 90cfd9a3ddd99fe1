#include <gtest/gtest.h>

#include "engine/render/overlay_layer.h"
#include "sdk/sandbox/ad_overlay_layout.h"

using namespace engine;
using sdk::AdOverlayLayout;

namespace {

// A source that shows a rewarded ad and records its button presses.
struct FakeAd : OverlaySource {
    int seconds = 5;
    std::vector<int> pressed;
    void collectOverlay(std::vector<OverlayItem>& out) override {
        AdOverlayLayout::rewarded(out, {1280.f, 720.f}, "Watch", seconds, 7, 9);
    }
    void overlayPressed(int action) override { pressed.push_back(action); }
};

struct Banner : OverlaySource {
    Rect rect;
    void collectOverlay(std::vector<OverlayItem>& out) override {
        AdOverlayLayout::banner(out, rect, "Ad");
    }
};

TEST(OverlayLayer, ButtonsReachTheirSourcePanelsSwallowLabelsLetThrough) {
    OverlayLayer layer;
    FakeAd ad;
    layer.add(&ad);
    const Rect skip = [&] {
        std::vector<OverlayItem> items;
        ad.collectOverlay(items);
        for (auto& i : items)
            if (i.kind == OverlayItem::Kind::Button) return i.rect;
        return Rect{};
    }();
    EXPECT_TRUE(layer.press(skip.center()));
    EXPECT_EQ(ad.pressed, std::vector<int>{7});
    EXPECT_TRUE(layer.press({10.f, 700.f})) << "the full-screen ad keeps presses from the game";
    EXPECT_EQ(ad.pressed.size(), 1u);
    ad.seconds = 0;
    EXPECT_TRUE(layer.press(AdOverlayLayout::cornerButton({1280.f, 720.f}).center()));
    EXPECT_EQ(ad.pressed.back(), 9) << "after the countdown the corner button closes";
    layer.remove(&ad);
    EXPECT_FALSE(layer.press({10.f, 700.f}));
    EXPECT_TRUE(layer.empty());
}

TEST(OverlayLayer, HigherLayersAreOnTopAndPaintInOrder) {
    OverlayLayer layer;
    Banner low, high;
    low.rect = Rect{{0.f, 0.f}, {100.f, 50.f}};
    high.rect = Rect{{50.f, 0.f}, {150.f, 50.f}};
    layer.add(&high, 10);
    layer.add(&low, 0);
    const auto items = layer.collect();
    ASSERT_GE(items.size(), 4u);
    EXPECT_EQ(items.front().rect.min.x, 0.f) << "the low banner comes first (bottom)";
    UiDrawList list;
    layer.paint(list);
    EXPECT_GE(list.quads.size(), 4u);
    EXPECT_TRUE(layer.press({75.f, 25.f}));
    EXPECT_FALSE(layer.press({400.f, 400.f}));
}

}  // namespace
