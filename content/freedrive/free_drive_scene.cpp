// The free-drive scene: the manager, the map from its file, then the level scenes' parts,
// then what only this scene has (its bays, captions, stage and start).

#include "content/freedrive/free_drive_scene.h"

#include "content/gameplay/gameplay_scene_parts.h"
#include "content/gameplay/level_start_cue.h"
#include "content/levels/level_builder.h"
#include "content/levels/level_catalog.h"
#include "content/levels/level_loader.h"
#include "content/menu/menu_links.h"
#include "content/scenes/ui_builder.h"
#include "engine/anim/animator.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/physics/physics_module.h"
#include "engine/ui/graphic.h"
#include "game/gameplay/FreeDriveBay.h"
#include "game/gameplay/FreeModeManager.h"

namespace content {
namespace {

using engine::Entity;
using engine::Ref;
using gameplay::GameplayScene;

constexpr const char* kManagerClass = "FreeModeManager";

// The map's root (its ground, streets, buildings and bays) and its start point. Every bay's
// trigger gets a FreeDriveBay. A map that does not load leaves a bare start at the origin,
// with the fault in the log.
void buildMap(GameplayScene& g, game::FreeModeManager& m) {
    Entity& maps = g.scene.createEntity("FreeDriveMap");
    g.levels = &maps;
    const LevelLoad load = loadFreeDriveMap();
    if (!load.ok()) {
        for (const std::string& fault : load.errors) engine::Log::error(fault);
        m.FreeModeLevelPosition = Ref<Entity>(g.scene.createEntity("FreeModeLevelPosition"));
        return;
    }
    Entity& root = buildLevelRoot(g.scene, *load.level, &maps, "Map");
    for (const auto& child : root.children())
        if (child->name().rfind("ParkingBay", 0) == 0)
            if (Entity* target = child->findPath("Target"))
                target->addComponent<game::FreeDriveBay>();
    m.FreeModeLevelPosition =
        Ref<Entity>(buildStartPoint(g.scene, *load.level, nullptr, "FreeModeLevelPosition"));
}

// "FREE DRIVE" on the complete, failed and pause panels, in both captions lists (the
// manager shows the stored mode's).
void addCaptions(GameplayScene& g, game::FreeModeManager& m) {
    for (Entity* card : g.panelCards) {
        if (!card) continue;
        m.ModernModeNameText.push_back(
            Ref<Entity>(gameplay::panelCaption(g, *card, "FREE DRIVE").entity()));
        m.CityModeNameText.push_back(
            Ref<Entity>(gameplay::panelCaption(g, *card, "FREE DRIVE").entity()));
    }
}

// The failed panel's time and balance.
void addFailedRows(GameplayScene& g, game::FreeModeManager& m) {
    Entity* card = g.panelCards[game::LevelManagerCore::kFailedPanel];
    if (!card) return;
    if (Entity* reason = card->findPath("Reason"))
        if (auto* text = reason->getComponent<engine::Text>()) text->text = "The drive is over.";
    auto row = [&](const char* label, float y) -> engine::Text& {
        uiText(g.scene, label, *card, label, {0.3f, y}, {300, 60}, {}, 38.f).color = gameplay::kInk;
        engine::Text& value = uiText(g.scene, std::string(label) + "Value", *card, "", {0.7f, y},
                                     {300, 60}, {}, 44.f);
        value.color = gameplay::kCoin;
        value.bold = true;
        return value;
    };
    m.failedTimeText = Ref<engine::Text>(row("TIME", 0.46f));
    m.failedTotalReward = Ref<engine::Text>(row("TOTAL", 0.38f));
}

// The complete panel's coins say what a free-drive win pays; the goal card says what to do.
void adaptTexts(GameplayScene& g, game::FreeModeManager& m) {
    if (auto* coins = m.completeCoins.get()) coins->text = "300";
    if (g.goalHeading) g.goalHeading->text = "FREE DRIVE";
    if (Entity* goal = g.playPanel ? g.playPanel->findPath("GoalPanel/Label") : nullptr)
        if (auto* text = goal->getComponent<engine::Text>()) text->text = "FIND A BLUE BAY";
    if (Entity* popUp = g.failedPopUp ? g.failedPopUp->findPath("Title") : nullptr)
        if (auto* text = popUp->getComponent<engine::Text>()) text->text = "DRIVE OVER";
}

// The celebration stage shown for the 20 s before the complete panel: its figures dance from
// the moment it shows.
void buildStage(GameplayScene& g, game::FreeModeManager& m) {
    const gameplay::DanceStage dance = gameplay::buildDanceStage(g);
    if (!dance.stage) return;
    for (engine::Animator* figure : dance.figures)
        if (figure) figure->setBool("Dance0", true);
    m.DanceObj = Ref<Entity>(dance.stage);
}

// The settings panel shows the rectangle at the top right, over the driving display's corner
// (this manager shows it with the panel): behind the panel the screen is covered, so no
// control of the driving display lies under the ad while it is open.
void coverBehindSettings(GameplayScene& g, game::FreeModeManager& m) {
    Entity* panel = m.settingsPanel.get();
    if (!panel) return;
    Entity& screen = uiPanel(g.scene, "SettingsScreen", g.canvas, {0.05f, 0.06f, 0.09f, 1.f});
    panel->setParent(&screen, false);
    panel->setActive(true);
    screen.setActive(false);
    m.settingsPanel = Ref<Entity>(screen);
}

// At the start the car goes onto the start point and the stored steering method and hand
// side are applied.
void buildStart(GameplayScene& g, game::FreeModeManager& m) {
    auto& cue = g.scene.createEntity("FreeDriveStart").addComponent<LevelStartCue>();
    cue.actions.push_back({kManagerClass, "alltextofPanel", {}, Ref<engine::Component>(&m)});
    cue.actions.push_back({kManagerClass, "setControllers", {}, Ref<engine::Component>(&m)});
}

}  // namespace

void buildFreeDrive(engine::Scene& scene) {
    engine::PhysicsModule::install(scene.engine());
    engine::Engine::BuildScope building(scene.engine());
    Entity& controller = scene.createEntity(kManagerClass);
    controller.addComponent<engine::AudioSource>().playOnAwake = false;
    auto& manager = controller.addComponent<game::FreeModeManager>();
    manager.links = bundledMenuLinks().links;
    manager.GameManagerpanels.resize(6);
    Entity& canvas = makeCanvas(scene, "GameCanvas");
    GameplayScene g{.scene = scene,
                    .canvas = canvas,
                    .manager = manager,
                    .managerClass = kManagerClass,
                    .mode = "FreeDrive",
                    .crashesCount = false,
                    .skipButton = false,
                    .musicAndWheelSize = false};
    gameplay::buildWorld(g);
    buildMap(g, manager);
    gameplay::buildCameras(g);
    gameplay::buildPlayerCars(g);
    gameplay::buildHud(g);
    gameplay::buildEndPanels(g);
    gameplay::buildOverlays(g);
    buildStage(g, manager);
    addCaptions(g, manager);
    addFailedRows(g, manager);
    adaptTexts(g, manager);
    coverBehindSettings(g, manager);
    manager.LevelFailedPopUp = Ref<Entity>(g.failedPopUp);
    buildStart(g, manager);
}

}  // namespace content
