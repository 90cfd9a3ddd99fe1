// The level scenes of the level-based modes: the manager, the world, then the parts in
// drawing order (the driving display, the end panels, the overlays over everything), and
// what only GameManager has (the level containers per mode, the mode captions, the mode
// text, the dance, the sun).

#include "content/gameplay/gameplay_scene.h"

#include <cctype>

#include "content/gameplay/gameplay_scene_parts.h"
#include "content/menu/menu_links.h"
#include "content/scenes/ui_builder.h"
#include "engine/core/engine.h"
#include "engine/physics/physics_module.h"
#include "engine/render/light.h"
#include "game/ads/AdsCalling.h"
#include "game/gameplay/GameManager.h"

namespace content {
namespace gameplay {

engine::Button& managerButton(GameplayScene& g, engine::Entity& parent, const std::string& name,
                              const std::string& label, const UiPlace& place) {
    return managerOp(g, parent, name, label, "gamemanagerbtn", place, name);
}

engine::Button& managerOp(GameplayScene& g, engine::Entity& parent, const std::string& name,
                          const std::string& label, const std::string& operation,
                          const UiPlace& place, const std::string& argument) {
    return uiButton(g.scene, name, parent,
                    {.label = label,
                     .anchor = place.anchor,
                     .size = place.size,
                     .position = place.position,
                     .className = g.managerClass,
                     .operation = operation,
                     .argument = argument});
}

engine::Entity& card(GameplayScene& g, engine::Entity& parent, const std::string& name,
                     engine::Vec2 anchor, engine::Vec2 size, bool shown) {
    engine::Image& image = uiImage(g.scene, name, parent, anchor, size, kCard);
    image.sprite = "Rounded";
    image.entity().setActive(shown);
    return image.entity();
}

engine::Text& title(GameplayScene& g, engine::Entity& parent, const std::string& text,
                    engine::Vec2 anchor, float size) {
    engine::Text& t = uiText(g.scene, "Title", parent, text, anchor, {900, size * 1.4f}, {}, size);
    t.color = kAccent;
    t.bold = true;
    return t;
}

engine::Text& panelCaption(GameplayScene& g, engine::Entity& card, const std::string& text,
                           bool shown) {
    engine::Text& t = uiText(g.scene, "ModeName", card, text, {0.5f, 0.81f}, {700, 60}, {}, 36.f);
    t.color = kInk;
    t.entity().setActive(shown);
    return t;
}

// The sun (the night look dims it); each level root brings its own ground.
void buildWorld(GameplayScene& g) {
    engine::Entity& sun = g.scene.createEntity("Directional Light");
    sun.transform().setEulerAngles({50.f, -30.f, 0.f});
    sun.addComponent<engine::Light>().intensity = 1.15f;
    g.sun = &sun;
}

}  // namespace gameplay

namespace {

using engine::Ref;

std::string upper(std::string text) {
    for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

// The mode's caption on the complete, failed and pause panels: element 0 is shown on a win,
// 1 on a failure, 2 on pause.
void addModeCaptions(gameplay::GameplayScene& g, game::GameManager& m) {
    auto& list = g.mode == "Modern" ? m.ModernModeNameText : m.CityModeNameText;
    for (engine::Entity* card : g.panelCards) {
        if (!card) continue;
        engine::Text& caption = gameplay::panelCaption(g, *card, upper(g.mode) + " MODE");
        list.push_back(Ref<engine::Entity>(caption.entity()));
    }
}

// What only GameManager holds: the mode's containers, the sun, the music volume, the dance,
// the mode captions and text, the failed pop-up.
void fillGameManagerFields(gameplay::GameplayScene& g, game::GameManager& m) {
    const bool modern = g.mode == "Modern";
    (modern ? m.modernlevels : m.citylevels) = Ref<engine::Entity>(g.levels);
    (modern ? m.modernLevelPosition : m.cityLevelPosition) = Ref<engine::Entity>(g.levelPositions);
    m.directionalLight = Ref<engine::Entity>(g.sun);
    m.Volume = 0.55f;
    addModeCaptions(g, m);
    m.modeText = Ref<engine::Text>(g.goalHeading);  // the mode's name heads the goal
    m.LevelFailedPopUp = Ref<engine::Entity>(g.failedPopUp);
}

void buildLevelScene(engine::Scene& scene, const char* mode) {
    engine::PhysicsModule::install(scene.engine());
    engine::Engine::BuildScope building(scene.engine());
    engine::Entity& controller = scene.createEntity("GameManager");
    controller.addComponent<engine::AudioSource>().playOnAwake = false;
    game::GameManager& manager = controller.addComponent<game::GameManager>();
    manager.links = bundledMenuLinks().links;
    manager.GameManagerpanels.resize(6);
    engine::Entity& canvas = makeCanvas(scene, "GameCanvas");
    gameplay::GameplayScene g{.scene = scene,
                              .canvas = canvas,
                              .manager = manager,
                              .managerClass = "GameManager",
                              .mode = mode};
    gameplay::buildWorld(g);
    gameplay::buildLevels(g);
    gameplay::buildCameras(g);
    gameplay::buildAudio(g);
    gameplay::buildEffects(g);
    gameplay::buildDance(g, manager);
    gameplay::buildPlayerCars(g);
    gameplay::buildHud(g);
    gameplay::buildEndPanels(g);
    gameplay::buildOverlays(g);
    gameplay::buildAmbience(g);
    fillGameManagerFields(g, manager);
    // Starts the gameplay banner when the level opens online.
    scene.createEntity("AdsCalling").addComponent<game::AdsCalling>();
}

}  // namespace

void buildGameplay(engine::Scene& scene) {
    buildLevelScene(scene, "Modern");
}

void buildGameplayCity(engine::Scene& scene) {
    buildLevelScene(scene, "City");
}

}  // namespace content
