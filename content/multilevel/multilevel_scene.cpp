// The multi-level scene: the level scenes' parts around GameManagerMultiLevel, the car park
// around each level, and what only this manager has (its level containers, the four level
// number texts, its failed pop-up field, the headlights' handler).

#include "content/multilevel/multilevel_scene.h"

#include "content/gameplay/gameplay_scene_parts.h"
#include "content/levels/level_catalog.h"
#include "content/levels/level_loader.h"
#include "content/menu/menu_links.h"
#include "content/multilevel/car_park.h"
#include "content/scenes/ui_builder.h"
#include "engine/core/engine.h"
#include "engine/physics/physics_module.h"
#include "game/ads/AdsCalling.h"
#include "game/gameplay/GameManagerMultiLevel.h"
#include "game/gameplay/HeadLightHandler.h"

namespace content {
namespace {

using engine::Ref;
using gameplay::GameplayScene;

constexpr const char* kMode = "multiLevel";

// Each playable level's root gets its car park.
void buildCarParks(GameplayScene& g) {
    if (!g.levels) return;
    const auto& roots = g.levels->children();
    for (std::size_t i = 0; i < roots.size(); ++i) {
        const LevelLoad load = loadBundledLevel(kMode, static_cast<int>(i) + 1);
        if (load.ok()) buildCarPark(g.scene, *roots[i], *load.level);
    }
}

// "LEVEL" and the number on a panel card, where the level scenes show their mode.
engine::Text& levelNumberOn(GameplayScene& g, engine::Entity& card) {
    engine::Text& label =
        uiText(g.scene, "LevelLabel", card, "LEVEL", {0.5f, 0.81f}, {300, 60}, {-160, 0}, 36.f);
    label.color = gameplay::kInk;
    label.alignment = engine::TextAlign::MiddleRight;
    engine::Text& number =
        uiText(g.scene, "LevelNumber", card, "1", {0.5f, 0.81f}, {300, 60}, {160, 0}, 44.f);
    number.color = gameplay::kAccent;
    number.bold = true;
    number.alignment = engine::TextAlign::MiddleLeft;
    return number;
}

// "LEVEL" and the number head the level's goal, where the level scenes name their mode.
engine::Text* levelNumberInPlay(GameplayScene& g) {
    engine::Text* heading = g.goalHeading;
    if (!heading) return nullptr;
    heading->text = "LEVEL";
    heading->alignment = engine::TextAlign::MiddleRight;
    auto* rect = heading->entity().getComponent<engine::RectTransform>();
    engine::Entity* goal = heading->entity().parent();
    if (!rect || !goal) return nullptr;
    const engine::Vec2 at = rect->anchoredPosition();
    rect->setAnchoredPosition({at.x - 75.f, at.y});
    rect->setSizeDelta({130.f, rect->sizeDelta().y});
    engine::Text& number =
        uiText(g.scene, "levelNoText", *goal, "1", {0.5f, 0.74f}, {130, 44}, {75, 0}, 32.f);
    number.color = heading->color;
    number.bold = true;
    number.alignment = engine::TextAlign::MiddleLeft;
    return &number;
}

void fillMultiLevelFields(GameplayScene& g, game::GameManagerMultiLevel& m) {
    m.levels = Ref<engine::Entity>(g.levels);
    m.LevelPosition = Ref<engine::Entity>(g.levelPositions);
    m.levelNoText = Ref<engine::Text>(levelNumberInPlay(g));
    Ref<engine::Text>* numbers[] = {&m.LevelCompleteLevelNumber, &m.LevelFailedLevelNumber,
                                    &m.LevelPausedLevelNumber};
    for (std::size_t i = 0; i < g.panelCards.size(); ++i)
        if (g.panelCards[i]) *numbers[i] = Ref<engine::Text>(levelNumberOn(g, *g.panelCards[i]));
    m.LevelFailedPopUpscr = Ref<engine::Entity>(g.failedPopUp);
}

}  // namespace

void buildMultiLevel(engine::Scene& scene) {
    engine::PhysicsModule::install(scene.engine());
    engine::Engine::BuildScope building(scene.engine());
    engine::Entity& controller = scene.createEntity("GameManagerMultiLevel");
    controller.addComponent<engine::AudioSource>().playOnAwake = false;
    auto& manager = controller.addComponent<game::GameManagerMultiLevel>();
    manager.links = bundledMenuLinks().links;
    manager.GameManagerpanels.resize(6);
    engine::Entity& canvas = makeCanvas(scene, "GameCanvas");
    GameplayScene g{.scene = scene,
                    .canvas = canvas,
                    .manager = manager,
                    .managerClass = "GameManagerMultiLevel",
                    .mode = kMode};
    gameplay::buildWorld(g);
    gameplay::buildLevels(g);
    buildCarParks(g);
    gameplay::buildCameras(g);
    gameplay::buildAudio(g);
    gameplay::buildEffects(g);
    gameplay::buildPlayerCars(g);
    gameplay::buildHud(g);
    gameplay::buildEndPanels(g);
    gameplay::buildOverlays(g);
    fillMultiLevelFields(g, manager);
    // The car park is lit: the car's low beams stay off.
    scene.createEntity("HeadLightHandler").addComponent<game::HeadLightHandler>();
    // Starts the gameplay banner when the level opens online.
    scene.createEntity("AdsCalling").addComponent<game::AdsCalling>();
}

}  // namespace content
