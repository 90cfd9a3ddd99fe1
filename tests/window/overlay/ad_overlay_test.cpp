// The window's ad overlay over the sandbox's screen: banners where they sit, a full-screen
// ad with its close button, a rewarded ad's countdown with a skip button, and the buttons
// ending the view as a player's tap does.

#include <gtest/gtest.h>

#include <atomic>

#include "app/ad_overlay.h"
#include "engine/core/screen.h"
#include "engine/render/overlay_layer.h"
#include "sdk/sandbox/ad_sandbox.h"

namespace {

using engine::OverlayItem;

// Puts ads into the sandbox, collects what the overlay would draw and presses its buttons through
// the global overlay layer. The overlay takes its content from the sandbox's screen, so a test
// changes the sandbox and then collects again. Ad time moves only with tick, and the end of a view
// arrives through a callback, so a press is followed by a tick of 0 and a wait before the outcome
// is read. Automatic ending is off, which leaves an ad open until something closes it.
class AdOverlayTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The rectangles expected below are worked out for this screen size.
        engine::Screen::setSize(1280, 720);
        sandbox().reset();
        // Comes after the reset, so the test starts from default settings with this one change.
        sandbox().edit([](sdk::SandboxConfig& c) { c.autoEnd = false; });
        engine::OverlayLayer::global().add(&overlay, 500);
    }
    void TearDown() override {
        // The layer holds a plain pointer to the overlay, so it has to be taken out before the
        // fixture is destroyed.
        engine::OverlayLayer::global().remove(&overlay);
        sandbox().reset();
    }
    static sdk::AdSandbox& sandbox() { return sdk::AdSandbox::instance(); }
    // A snapshot of the current drawing; it does not change when the sandbox does, so collect
    // again after each tick or press.
    std::vector<OverlayItem> items() {
        std::vector<OverlayItem> out;
        overlay.collectOverlay(out);
        return out;
    }
    // Matches part of the text and gives the first hit, or null. The result points into the list
    // passed in, so keep that list alive while using it.
    static const OverlayItem* find(const std::vector<OverlayItem>& items, OverlayItem::Kind kind,
                                   const std::string& text) {
        for (const auto& i : items)
            if (i.kind == kind && i.text.find(text) != std::string::npos) return &i;
        return nullptr;
    }
    // Opens a full-screen ad that records how it ended.
    void open(sdk::AdFormat format, double viewLength) {
        sdk::FullScreenDef def;
        def.network = sdk::AdNetwork::VideoAds;
        def.format = format;
        def.viewLength = viewLength;
        // Stores the end as a number, so that -1 can stand for a view that has not ended.
        def.onEnd = [this](sdk::ViewEnd e) { ended = static_cast<int>(e); };
        // A failed ASSERT leaves just this helper; the calling test carries on.
        ASSERT_TRUE(sandbox().openFullScreen(std::move(def)));
    }

    app::AdOverlay overlay;
    // Atomic, so the end callback may write it from another thread while the test reads it.
    std::atomic<int> ended{-1};
};

TEST_F(AdOverlayTest, NothingOnScreenDrawsNothing) {
    EXPECT_TRUE(items().empty());
}

TEST_F(AdOverlayTest, ALoadedBannerIsDrawnWhereTheSandboxPlacesIt) {
    sdk::BannerState b;
    b.loaded = true;
    b.placement.position = sdk::ScreenPosition::Bottom;
    sandbox().screen().addBanner(b);
    b.loaded = false;  // still loading: not on screen
    b.placement.position = sdk::ScreenPosition::Top;
    sandbox().screen().addBanner(b);
    // The sandbox's own placement serves as the reference, and the banner still loading must not
    // appear in it.
    const auto placed = sandbox().screen().visibleBanners(1280, 720);
    ASSERT_EQ(placed.size(), 1u);
    const auto all = items();
    ASSERT_FALSE(all.empty());
    // The panel is the first item, and later ones are drawn over it.
    const OverlayItem& panel = all.front();
    EXPECT_FLOAT_EQ(panel.rect.min.x, static_cast<float>(placed[0].rect.x));
    EXPECT_FLOAT_EQ(panel.rect.min.y, static_cast<float>(placed[0].rect.y));
    EXPECT_FLOAT_EQ(panel.rect.size().y, static_cast<float>(placed[0].rect.height));
    // The y axis runs downwards, so a top edge below 360, half of 720, lies in the lower half.
    EXPECT_GT(panel.rect.min.y, 360.f) << "at the bottom";
    EXPECT_NE(find(all, OverlayItem::Kind::Label, "Mobile Ads banner"), nullptr);
    EXPECT_NE(find(all, OverlayItem::Kind::Label, "Test Ad"), nullptr);
    // Text or a badge reaching outside the panel would cover the game around the banner.
    for (const auto& i : all)
        EXPECT_TRUE(i.rect.min.x >= panel.rect.min.x && i.rect.max.x <= panel.rect.max.x &&
                    i.rect.min.y >= panel.rect.min.y && i.rect.max.y <= panel.rect.max.y)
            << "everything inside the banner: " << i.text;
}

// Every network's full-screen creative: the opaque backdrop first, the badge, the network's
// display name with the format, a headline on the card and one close button.
TEST_F(AdOverlayTest, EachNetworksInterstitialShowsItsNameOnATestCreative) {
    struct Case {
        sdk::AdNetwork network;
        const char* name;
    };
    for (const Case c : {Case{sdk::AdNetwork::MobileAds, "Mobile Ads interstitial"},
                         Case{sdk::AdNetwork::Audience, "Audience Network interstitial"},
                         Case{sdk::AdNetwork::VideoAds, "Video Ads interstitial"}}) {
        sdk::FullScreenDef def;
        def.network = c.network;
        def.format = sdk::AdFormat::Interstitial;
        def.viewLength = 3;
        ASSERT_TRUE(sandbox().openFullScreen(std::move(def)));
        const auto all = items();
        ASSERT_FALSE(all.empty());
        EXPECT_EQ(all.front().rect.size(), engine::Vec2(1280.f, 720.f)) << c.name;
        EXPECT_EQ(all.front().color.a, 1.f) << "an opaque backdrop";
        int full = 0, buttons = 0;
        for (const auto& i : all) {
            // A true comparison adds 1, so this counts the items that fill the screen. A second
            // one could hide the creative.
            full += i.rect.size() == engine::Vec2(1280.f, 720.f);
            buttons += i.kind == OverlayItem::Kind::Button;
        }
        EXPECT_EQ(full, 1) << "one full-screen quad";
        EXPECT_EQ(buttons, 1) << "only the close button acts";
        EXPECT_NE(find(all, OverlayItem::Kind::Label, c.name), nullptr) << c.name;
        EXPECT_NE(find(all, OverlayItem::Kind::Label, "Test Ad"), nullptr) << c.name;
        EXPECT_NE(find(all, OverlayItem::Kind::Button, "X"), nullptr) << c.name;
        // The ad must be closed and its end delivered before the next network's ad is opened in
        // the same sandbox.
        sandbox().closeFullScreen();
        sandbox().tick(0);
        sandbox().waitDelivered(5);
        EXPECT_TRUE(items().empty()) << c.name;
    }
}

TEST_F(AdOverlayTest, AnInterstitialCoversTheScreenUntilItsCloseButtonIsPressed) {
    open(sdk::AdFormat::Interstitial, 3);
    const auto all = items();
    ASSERT_FALSE(all.empty());
    EXPECT_EQ(all.front().rect.size(), engine::Vec2(1280.f, 720.f));
    // Points into the list above, which therefore stays in scope until the press.
    const OverlayItem* close = find(all, OverlayItem::Kind::Button, "X");
    ASSERT_NE(close, nullptr);
    // Ten seconds is well past the view length of 3.
    sandbox().tick(10);  // the player waits: it stays (no auto end in the window)
    EXPECT_TRUE(sandbox().screen().fullScreen().has_value());
    // The press goes to a screen position through the layer, as a tap would, so it also checks
    // that the button can be hit where it is drawn.
    EXPECT_TRUE(engine::OverlayLayer::global().press(close->rect.center()));
    sandbox().tick(0);
    sandbox().waitDelivered(5);
    EXPECT_FALSE(sandbox().screen().fullScreen().has_value());
    // Closing after the full view length counts as complete.
    EXPECT_EQ(ended.load(), static_cast<int>(sdk::ViewEnd::Complete));
    EXPECT_TRUE(items().empty());
}

TEST_F(AdOverlayTest, ARewardedAdCountsDownWithASkipThenOffersClose) {
    open(sdk::AdFormat::Rewarded, 5);
    struct Step {
        double tick;
        const char* label;  // empty: the countdown is over
        bool skip;
    };
    // Ticks add up: after 0, 1.5, 4.9 and 5.1 s the time left is 5, 3.5, 0.1 and none. The label
    // rounds up, so 3.5 shows as 4 and 0.1 as 1, and it never reads 0 while the skip button is
    // still there.
    for (const Step s : {Step{0, "Reward in 5 s", true}, Step{1.5, "Reward in 4 s", true},
                         Step{3.4, "Reward in 1 s", true}, Step{0.2, "", false}}) {
        sandbox().tick(s.tick);
        const auto all = items();
        if (*s.label)
            EXPECT_NE(find(all, OverlayItem::Kind::Label, s.label), nullptr) << s.label;
        else
            EXPECT_EQ(find(all, OverlayItem::Kind::Label, "Reward in"), nullptr);
        // Skip and X swap places when the countdown ends, so exactly one of them is there at each
        // step.
        EXPECT_EQ(find(all, OverlayItem::Kind::Button, "Skip") != nullptr, s.skip);
        EXPECT_EQ(find(all, OverlayItem::Kind::Button, "X") != nullptr, !s.skip);
    }
}

TEST_F(AdOverlayTest, SkippingARewardedAdEndsItAsSkipped) {
    open(sdk::AdFormat::Rewarded, 5);
    // One second into five, the view is not complete, so Skip is the button on offer.
    sandbox().tick(1);
    const OverlayItem* skip = nullptr;
    const auto all = items();
    skip = find(all, OverlayItem::Kind::Button, "Skip");
    ASSERT_NE(skip, nullptr);
    EXPECT_TRUE(engine::OverlayLayer::global().press(skip->rect.center()));
    // Lets the sandbox act on the press without moving the countdown.
    sandbox().tick(0);
    sandbox().waitDelivered(5);
    // The end value is what tells a skipped view from a completed one, since the ad leaves the
    // screen either way.
    EXPECT_EQ(ended.load(), static_cast<int>(sdk::ViewEnd::Skip));
    EXPECT_FALSE(sandbox().screen().fullScreen().has_value());
}

}  // namespace
