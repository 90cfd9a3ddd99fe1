// The level scenes: the manager, the world, then the parts in drawing order (the driving
// display, the end panels, the overlays over everything).

#include "content/gameplay/gameplay_scene.h"

#include "content/gameplay/gameplay_scene_parts.h"
#include "content/menu/menu_links.h"
#include "content/scenes/ui_builder.h"
#include "engine/core/engine.h"
#include "engine/physics/physics_module.h"
#include "engine/render/light.h"
#include "game/ads/AdsCalling.h"

namespace content {
namespace gameplay {

engine::Button& managerButton(GameplayScene& g, engine::Entity& parent, const std::string& name,
                              const std::string& label, engine::Vec2 anchor, engine::Vec2 size,
                              engine::Vec2 position) {
    return uiButton(g.scene, name, parent, label, anchor, size, position, "GameManager",
                    "gamemanagerbtn", name);
}

engine::Button& managerOp(GameplayScene& g, engine::Entity& parent, const std::string& name,
                          const std::string& label, const std::string& operation,
                          engine::Vec2 anchor, engine::Vec2 size, engine::Vec2 position,
                          const std::string& argument) {
    return uiButton(g.scene, name, parent, label, anchor, size, position, "GameManager", operation,
                    argument);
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

// The sun (the night look dims it); each level root brings its own ground.
void buildWorld(GameplayScene& g) {
    engine::Entity& sun = g.scene.createEntity("Directional Light");
    sun.transform().setEulerAngles({50.f, -30.f, 0.f});
    sun.addComponent<engine::Light>().intensity = 1.15f;
    g.manager.directionalLight = engine::Ref<engine::Entity>(sun);
}

}  // namespace gameplay

namespace {

void buildLevelScene(engine::Scene& scene, const char* mode) {
    engine::PhysicsModule::install(scene.engine());
    engine::Engine::BuildScope building(scene.engine());
    engine::Entity& controller = scene.createEntity("GameManager");
    controller.addComponent<engine::AudioSource>().playOnAwake = false;
    game::GameManager& manager = controller.addComponent<game::GameManager>();
    manager.links = bundledMenuLinks().links;
    manager.GameManagerpanels.resize(6);
    engine::Entity& canvas = makeCanvas(scene, "GameCanvas");
    gameplay::GameplayScene g{scene, canvas, manager, mode, {}, {}, {}, {}, {}};
    gameplay::buildWorld(g);
    gameplay::buildLevels(g);
    gameplay::buildCameras(g);
    gameplay::buildAudio(g);
    gameplay::buildDance(g);
    gameplay::buildPlayerCars(g);
    gameplay::buildHud(g);
    gameplay::buildEndPanels(g);
    gameplay::buildOverlays(g);
    gameplay::buildAmbience(g);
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
