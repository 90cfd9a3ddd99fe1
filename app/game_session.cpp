#include "app/game_session.h"

#include <cstdlib>
#include <filesystem>
#include <iostream>

#include "app/headless_context.h"
#include "app/prefs_autosave.h"
#include "content/build_list.h"
#include "engine/console/core_commands.h"
#include "engine/console/script_runner.h"
#include "engine/core/log.h"
#include "engine/core/paths.h"
#include "engine/core/random.h"
#include "engine/core/strings.h"
#include "engine/prefs/prefs.h"

namespace app {

GameSession::GameSession(AppOptions options) : options_(std::move(options)) {
    engine::Random::setSeed(options_.seed);
    setUpDataFolder();
    engine::Log::openFile(engine::Paths::dataFile("parkade.log"));
    setUpPrefs();
    simClock_ = std::make_shared<engine::SimulatedClock>();
    setUpEngine(simClock_);
    buildConsole();
}

GameSession::~GameSession() {
    shutDown();
}

void GameSession::setUpDataFolder() {
    if (!options_.dataDir.empty()) {
        engine::Paths::setDataDir(options_.dataDir);
        return;
    }
    if (options_.script.empty()) return;  // the player's own folder
    // A script starts from a fresh, empty folder of its own.
    std::string pattern =
        (std::filesystem::temp_directory_path() / "parkade-script-XXXXXX").string();
    if (char* made = mkdtemp(pattern.data())) {
        tempDataDir_ = made;
        engine::Paths::setDataDir(tempDataDir_);
    } else {
        engine::Log::warning("Could not make a temporary data folder; using the default one");
    }
}

void GameSession::setUpPrefs() {
    prefs_.open(engine::Paths::dataFile("prefs.txt"));
    engine::Prefs::use(&prefs_);
}

void GameSession::setUpEngine(std::shared_ptr<engine::Clock> clock) {
    engine_ = std::make_unique<engine::Engine>(engine::EngineConfig{std::move(clock)});
    engine_->addModule(std::make_unique<PrefsAutosave>(prefs_));
    engine_->setBuildList(content::buildList());
    content::registerContentClasses();
}

void GameSession::buildConsole() {
    engine::addCoreCommands(console_);
    console_.addCommand("help", "help  - list the commands",
                        [this](engine::ConsoleContext&, const engine::CommandArgs&) {
                            std::string text;
                            for (auto& line : console_.help()) text += line + "\n";
                            return engine::CommandResult::success(text);
                        });
}

void GameSession::startFirstScene() {
    const std::string first = options_.scene.empty() ? "0" : options_.scene;
    if (!engine_->loadSceneNow(first)) engine::Log::error("Cannot start: no scene " + first);
}

int GameSession::runHeadless() {
    HeadlessContext ctx(*engine_, simClock_, options_.fps);
    if (!options_.script.empty()) {
        startFirstScene();
        engine::ScriptReport report =
            engine::runScriptFile(console_, ctx, options_.script, std::cout);
        return report.ok() ? 0 : 1;
    }
    startFirstScene();
    std::cout << "Running headless on simulated time"
              << (options_.seconds > 0 ? engine::cat(" for ", options_.seconds, " s")
                                       : std::string())
              << std::endl;
    while (!engine_->quitRequested()) {
        ctx.runFrames(1);
        if (options_.seconds > 0 && engine_->time().unscaledTime >= options_.seconds - 1e-9) break;
    }
    std::cout << "Stopped after " << engine_->time().frameCount << " frames ("
              << engine_->time().unscaledTime << " s of game time)" << std::endl;
    return 0;
}

void GameSession::shutDown() {
    engine_.reset();
    prefs_.flush();
    prefs_.open("");  // detach the file, so nothing writes into the folder after this
    engine::Prefs::use(nullptr);
    engine::Log::openFile("");
    if (!tempDataDir_.empty()) {
        std::error_code ec;
        std::filesystem::remove_all(tempDataDir_, ec);
    }
}

}  // namespace app
