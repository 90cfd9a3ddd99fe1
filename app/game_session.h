#pragma once
// One run of the game: the engine, the player's data folder and preferences, the modules,
// the scenes and the console, set up from the command line.

#include <memory>
#include <optional>
#include <string>

#include "app/app_options.h"
#include "engine/console/console.h"
#include "engine/core/engine.h"
#include "engine/platform/data_folder_lock.h"
#include "engine/prefs/pref_store.h"

namespace app {

class GameSession {
  public:
    explicit GameSession(AppOptions options);
    ~GameSession();
    GameSession(const GameSession&) = delete;
    GameSession& operator=(const GameSession&) = delete;

    /// Why the game cannot run (another copy holds the data folder); empty when it can.
    const std::string& startError() const { return startError_; }

    /// Runs headless: the script if one was given, else for --seconds or until quit.
    /// Returns the process exit code.
    int runHeadless();

    engine::Engine& engine() { return *engine_; }
    engine::Console& console() { return console_; }
    const AppOptions& options() const { return options_; }
    const engine::PrefStore& prefs() const { return prefs_; }
    /// The simulated clock (headless runs and screenshots); null on real time.
    std::shared_ptr<engine::SimulatedClock> simulatedClock() const { return simClock_; }
    /// Loads --scene, else the splash scene.
    void startFirstScene();

  private:
    void setUpDataFolder();
    bool lockDataFolder();
    void setUpPrefs();
    void setUpEngine(std::shared_ptr<engine::Clock> clock);
    void buildConsole();
    void addEngineModules();
    void shutDown();

    AppOptions options_;
    std::string tempDataDir_;  // removed at the end of the run
    std::optional<engine::DataFolderLock> dataFolderLock_;
    std::string startError_;
    std::shared_ptr<engine::SimulatedClock> simClock_;
    engine::PrefStore prefs_;
    std::unique_ptr<engine::Engine> engine_;
    engine::Console console_;
};

}  // namespace app
