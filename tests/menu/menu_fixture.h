#pragma once
// A headless engine on a simulated clock with the real "MainMenu" scene, an in-memory
// preference store, a remote-configuration manager whose flags the test sets, captured log
// lines, analytics events and opened links.

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "content/menu/main_menu_scene.h"
#include "engine/core/engine.h"
#include "engine/core/event_journal.h"
#include "engine/core/log.h"
#include "engine/core/paths.h"
#include "engine/platform/link_opener.h"
#include "engine/platform/platform.h"
#include "engine/prefs/prefs.h"
#include "engine/ui/button.h"
#include "game/menu/MainMenu.h"
#include "game/menu/MenuManager.h"
#include "game/register_game.h"
#include "game/services/FirebaseManager.h"
#include "sdk/analytics/analytics.h"

namespace menutest {

/// The remote flags as a test sets them: a manager that is not part of any scene.
inline std::shared_ptr<game::FirebaseManager> makeRemote() {
    return std::make_shared<game::FirebaseManager>();
}

class MenuFixture : public ::testing::Test {
  public:
    std::shared_ptr<engine::SimulatedClock> clock = std::make_shared<engine::SimulatedClock>();
    engine::PrefStore store;
    engine::LogCapture log;
    std::vector<std::string> opened;  // links handed to the desktop
    std::shared_ptr<game::FirebaseManager> remote = makeRemote();
    std::unique_ptr<engine::Engine> engine;
    std::filesystem::path dataDir;

    void SetUp() override {
        dataDir = std::filesystem::temp_directory_path() /
                  ("parkade-menu-test-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dataDir);
        engine::Paths::setDataDir(dataDir.string());
        sdk::analytics::Analytics::SetOutputFile((dataDir / "analytics.jsonl").string());
        engine::Prefs::use(&store);
        engine::LinkOpener::setLauncher([this](const std::vector<std::string>& argv) {
            opened.push_back(argv.back());
            return true;
        });
        engine::EventJournal::clear();
        resetMenuStatics();
        game::FirebaseManager::Instance = remote.get();
        game::FirebaseManager::isInitialized = false;
        engine = std::make_unique<engine::Engine>(engine::EngineConfig{clock, 0.02f});
        game::registerGameClasses();
        engine->setBuildList({{0, "Splash", [](engine::Scene&) {}},
                              {1, "MainMenu", content::buildMainMenu},
                              {2, "Gameplay", [](engine::Scene&) {}},
                              {3, "GameplayCity", [](engine::Scene&) {}},
                              {4, "multiLevel", [](engine::Scene&) {}}});
    }

    void TearDown() override {
        engine.reset();
        game::FirebaseManager::Instance = nullptr;
        game::FirebaseManager::isInitialized = false;
        engine::LinkOpener::setLauncher({});
        engine::Platform::setQualityLevel(2);
        engine::Prefs::use(nullptr);
        store.open("");  // saves nothing into the folder removed below
        sdk::analytics::Analytics::Flush(5);
        std::error_code ec;
        std::filesystem::remove_all(dataDir, ec);
    }

    static void resetMenuStatics() {
        game::MenuManager::AdCount = 0;
        game::MenuManager::levelselectionnumber = 0;
        game::MenuManager::multilevelselectionnumber = 0;
        game::MenuManager::currentMusicIndex = 0;
        game::MenuManager::rewardedVideoPanel = false;
    }

    /// Loads the menu and runs its first frame (scene start).
    game::MenuManager& startMenu() {
        engine->loadSceneNow("MainMenu");
        frame();
        game::MenuManager* menu = game::MenuManager::_instance;
        EXPECT_NE(menu, nullptr);
        return *menu;
    }

    void frame(double dt = 1.0 / 30) {
        clock->advance(dt);
        engine->runFrame();
    }
    void runFor(double seconds, double dt = 1.0 / 30) {
        const int n = static_cast<int>(seconds / dt + 0.5);
        for (int i = 0; i < n; ++i) frame(dt);
    }

    /// Clicks the active, interactable button bound to MenuManager.MainMenubtn(name).
    void press(const std::string& name) { pressOp("MenuManager", "MainMenubtn", name); }
    void pressOp(const std::string& cls, const std::string& op, const std::string& arg = {}) {
        for (engine::Button* b : engine->findComponents<engine::Button>()) {
            if (b->boundTo(cls, op, arg) && b->pressable()) {
                b->click();
                return;
            }
        }
        ADD_FAILURE() << "no pressable button is bound to " << cls << "." << op << " " << arg;
    }

    static bool shown(const engine::Ref<engine::Entity>& e) { return e && e->activeInHierarchy(); }
    static bool shownSelf(const engine::Ref<engine::Entity>& e) { return e && e->activeSelf(); }

    /// Runs the clock through a delayed show: e stays hidden until just before delay seconds
    /// have passed and is shown just after.
    ::testing::AssertionResult shownAfter(const engine::Ref<engine::Entity>& e, double delay) {
        if (shownSelf(e)) return ::testing::AssertionFailure() << "shown at once";
        runFor(delay - 0.1);
        if (shownSelf(e)) return ::testing::AssertionFailure() << "shown before " << delay << " s";
        runFor(0.2);
        if (!shown(e)) return ::testing::AssertionFailure() << "not shown after " << delay << " s";
        return ::testing::AssertionSuccess();
    }

    bool logged(const std::string& text) const { return log.contains(text); }
    static std::vector<std::string> events() { return engine::EventJournal::events(); }
    static bool hasEvent(const std::string& name) {
        auto all = events();
        return std::find(all.begin(), all.end(), name) != all.end();
    }
};

}  // namespace menutest
