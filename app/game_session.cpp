#include "app/game_session.h"

#include <cstdlib>
#include <filesystem>
#include <iostream>

#include "app/device_axes_feed.h"
#include "app/headless_context.h"
#include "app/prefs_autosave.h"
#include "app/temporary_data_folder.h"
#include "content/build_list.h"
#include "content/test_drive/scene_looks.h"
#include "engine/audio/audio_module.h"
#include "engine/console/core_commands.h"
#include "engine/console/script_runner.h"
#include "engine/core/log.h"
#include "engine/core/paths.h"
#include "engine/core/random.h"
#include "engine/core/strings.h"
#include "engine/input/input_module.h"
#include "engine/physics/physics_module.h"
#include "engine/platform/data_folder_lock.h"
#include "engine/platform/http_fetch.h"
#include "engine/platform/link_opener.h"
#include "engine/platform/reachability.h"
#include "engine/platform/web_image.h"
#include "engine/prefs/prefs.h"
#include "engine/render/render_module.h"
#include "game/register_game.h"
#include "sdk/console/sdk_console.h"
#include "sdk/remoteconfig/remote_config.h"
#include "sdk/services/service_options.h"
#include "sdk/services/services_module.h"
#include "vehicle/vehicle_console.h"

namespace app {
namespace {

// What a cancelled transfer's callbacks still get to finish before the engine goes.
constexpr double kCancelledWorkSeconds = 0.25;

}  // namespace

GameSession::GameSession(AppOptions options) : options_(std::move(options)) {
    engine::Random::setSeed(options_.seed);
    setUpDataFolder();
    if (!lockDataFolder()) return;  // startError() says why; nothing else is set up
    engine::Log::openFile(engine::Paths::dataFile("parkade.log"));
    setUpPrefs();
    // A window plays on real time; headless runs, screenshots and benchmarks on simulated
    // time.
    if (options_.headless || !options_.screenshot.empty() || options_.simulatedTime) {
        simClock_ = std::make_shared<engine::SimulatedClock>();
        setUpEngine(simClock_);
    } else {
        setUpEngine(std::make_shared<engine::RealClock>());
    }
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
    const bool designerRun = (options_.autopilot && options_.headless) || options_.map;
    if (options_.script.empty() && !designerRun) return;
    // A script, the headless autopilot and the level map start from a fresh, empty folder of
    // their own, removed however the run ends.
    tempDataDir_ = TemporaryDataFolder::make();
    if (!tempDataDir_.empty()) engine::Paths::setDataDir(tempDataDir_);
}

// Two copies on one folder would each save over the other's progress: the second one stops.
// A folder that cannot be locked at all (read only) is no reason not to play.
bool GameSession::lockDataFolder() {
    std::string why;
    bool heldElsewhere = false;
    dataFolderLock_ = engine::DataFolderLock::take(engine::Paths::dataDir(), why, heldElsewhere);
    if (dataFolderLock_) return true;
    if (!heldElsewhere) {
        engine::Log::warning("Data folder not locked: " + why);
        return true;
    }
    startError_ = why + "; close it first, or give this one another --data-dir";
    return false;
}

void GameSession::setUpPrefs() {
    prefs_.open(engine::Paths::dataFile("prefs.txt"));
    engine::Prefs::use(&prefs_);
}

void GameSession::setUpEngine(std::shared_ptr<engine::Clock> clock) {
    engine_ = std::make_unique<engine::Engine>(engine::EngineConfig{std::move(clock)});
    engine_->addModule(std::make_unique<PrefsAutosave>(prefs_));
    addEngineModules();
    engine_->setBuildList(content::buildList());
    content::registerContentClasses();
    game::registerGameClasses();
}

// Input, drawing and sound, headless as they are: no window, no GL, no device. A window
// session gives them an SDL source, the GL backend and an audio device.
void GameSession::addEngineModules() {
    engine_->addModule(std::make_unique<engine::InputModule>(*engine_));
    // The keys and the controller drive the car, except where the autopilot does.
    if (!(options_.headless && options_.autopilot))
        engine_->addModule(std::make_unique<DeviceAxesFeed>());
    engine_->addModule(std::make_unique<engine::RenderModule>());
    engine_->addModule(std::make_unique<engine::AudioModule>());
    engine_->addModule(std::make_unique<content::SceneLooks>());
    // The service clients: headless runs wait for their work each frame, so that results
    // arrive at the same frame every time.
    engine::PhysicsModule::install(*engine_);
    sdk::applyServiceOptions(options_.passThrough);
    if (options_.headless) {
        // Headless runs behave the same on any machine: online unless --offline says not,
        // and links are logged instead of handed to a desktop.
        if (!engine::Reachability::override()) engine::Reachability::setOverride(true);
        engine::LinkOpener::setLauncher(engine::LinkOpener::logOnly());
    }
    engine_->addModule(
        std::make_unique<sdk::ServicesModule>(sdk::ServicesModuleDef{options_.headless}));
}

void GameSession::buildConsole() {
    engine::addCoreCommands(console_);
    sdk::addServiceCommands(console_);
    vehicle::addVehicleCommands(console_);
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
        // A script starts before any scene, so it can set the stage (preferences, network,
        // remote values) first; its first `scene` command starts the game. --scene starts one.
        if (!options_.scene.empty()) startFirstScene();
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
    // Transfers still in flight (a server that does not answer) end now: quitting never
    // waits for their time-outs.
    if (engine_) {
        engine::HttpFetch::cancelAll();
        sdk::remoteconfig::RemoteConfig::WaitIdle(kCancelledWorkSeconds);
        engine::WebImage::waitIdle(kCancelledWorkSeconds);
    }
    engine_.reset();
    // Saves what is unsaved, waits for the writer and detaches the file, so nothing writes
    // into the folder after this.
    prefs_.open("");
    engine::Prefs::use(nullptr);
    engine::Log::openFile("");
    if (!tempDataDir_.empty()) {
        std::error_code ec;
        std::filesystem::remove_all(tempDataDir_, ec);
    }
}

}  // namespace app
