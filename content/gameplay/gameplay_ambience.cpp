// The ambience of a level scene: the day or night look (DayAndNightHandler), and the planar
// reflection of the car park's floor (PlanerReflectionManager on the main camera, the
// levels' asphalt drawn with the reflective floor material).

#include <functional>
#include <map>

#include "content/gameplay/gameplay_scene_parts.h"
#include "engine/render/mesh_renderer.h"
#include "game/gameplay/DayAndNightHandler.h"
#include "game/gameplay/PlanerReflectionManager.h"

namespace content::gameplay {
namespace {

// The first entity of the scene, depth first, that the test accepts.
engine::Entity* findEntity(engine::Entity& e, const std::function<bool(engine::Entity&)>& test) {
    if (test(e)) return &e;
    for (const auto& child : e.children())
        if (engine::Entity* found = findEntity(*child, test)) return found;
    return nullptr;
}

engine::Entity* findEntity(engine::Scene& scene, const std::function<bool(engine::Entity&)>& test) {
    for (const auto& root : scene.roots())
        if (engine::Entity* found = findEntity(*root, test)) return found;
    return nullptr;
}

// The levels' floors take the reflection: each ground surface gets a reflective copy of its
// asphalt (one copy per asphalt, so the other scenes keep theirs).
std::shared_ptr<engine::Material> makeFloorsReflective(GameplayScene& g) {
    std::map<const engine::Material*, std::shared_ptr<engine::Material>> copies;
    std::shared_ptr<engine::Material> any;
    if (!g.levels) return any;
    for (const auto& level : g.levels->children()) {
        engine::Entity* surface = level->findPath("Ground/Surface");
        auto* renderer = surface ? surface->getComponent<engine::MeshRenderer>() : nullptr;
        if (!renderer || !renderer->sharedMaterial) continue;
        auto& copy = copies[renderer->sharedMaterial.get()];
        if (!copy) {
            copy = renderer->sharedMaterial->clone();
            copy->shader = "ReflectiveFloor";
        }
        renderer->sharedMaterial = copy;
        any = copy;
    }
    return any;
}

}  // namespace

void buildAmbience(GameplayScene& g) {
    g.scene.createEntity("DayAndNight").addComponent<game::DayAndNightHandler>();
    engine::Entity* camera =
        findEntity(g.scene, [](engine::Entity& e) { return e.tag() == "MainCamera"; });
    std::shared_ptr<engine::Material> floor = makeFloorsReflective(g);
    if (!camera || !floor) return;
    engine::Entity& plane = g.scene.createEntity("ReflectionPlane");  // the floor, y = 0
    auto& mirror = camera->addComponent<game::PlanerReflectionManager>();
    mirror.m_ReflectionPlane = engine::Ref<engine::Entity>(plane);
    mirror.m_FloorMaterial = floor;
    mirror.m_RefelctionFactor = 0.32f;
}

}  // namespace content::gameplay
