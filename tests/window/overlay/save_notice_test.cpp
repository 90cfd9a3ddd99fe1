// The menu's notice that progress will not be saved, shown only while the save file could
// not be read, and only on the main menu, clear of where the bottom banner sits.

#include <gtest/gtest.h>

#include <filesystem>

#include "app/save_notice_overlay.h"
#include "engine/core/engine.h"
#include "engine/core/screen.h"
#include "engine/prefs/pref_store.h"
#include "sdk/sandbox/banner_layout.h"

namespace {

TEST(SaveNoticeOverlay, OnTheMenuOnlyWhileTheSaveCannotBeRead) {
    engine::Screen::setSize(1280, 720);
    auto clock = std::make_shared<engine::SimulatedClock>();
    engine::Engine engine{{clock, 0.02f}};
    engine.setBuildList({{0, "Splash", [](engine::Scene&) {}},
                         {1, app::SaveNoticeOverlay::kScene, [](engine::Scene&) {}}});
    const auto folder = std::filesystem::path(::testing::TempDir()) / "save-notice-test";
    std::filesystem::create_directories(folder / "prefs.txt");  // a folder: cannot be read
    engine::PrefStore prefs;
    app::SaveNoticeOverlay notice(prefs, engine);
    std::vector<engine::OverlayItem> items;

    prefs.open((folder / "prefs.txt").string());
    engine.loadSceneNow("Splash");
    notice.collectOverlay(items);
    EXPECT_TRUE(items.empty()) << "not on the splash";
    engine.loadSceneNow(app::SaveNoticeOverlay::kScene);
    notice.collectOverlay(items);
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0].text, app::SaveNoticeOverlay::kText);
    EXPECT_EQ(items[0].kind, engine::OverlayItem::Kind::Label) << "takes no presses";
    const sdk::PixelRect banner = sdk::BannerLayout::place({}, {}, 1280, 720);
    EXPECT_LE(items[0].rect.max.y, static_cast<float>(banner.y)) << "above the bottom banner";

    items.clear();
    prefs.open((folder / "readable.txt").string());
    notice.collectOverlay(items);
    EXPECT_TRUE(items.empty()) << "a readable save keeps progress";
    prefs.open("");
    std::filesystem::remove_all(folder);
}

}  // namespace
