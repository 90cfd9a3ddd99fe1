#include "content/levels/level_map_scene.h"

#include <algorithm>
#include <cmath>

#include "content/levels/level_builder.h"
#include "content/levels/level_catalog.h"
#include "content/levels/level_loader.h"
#include "engine/core/engine.h"
#include "engine/core/entity.h"
#include "engine/physics/physics_module.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"

namespace content {
namespace {

using engine::Entity;
using engine::Vec3;

constexpr float kTile = 90.f;  // metres between level centres on a sheet

struct Grid {
    int columns = 1, rows = 1;
};

Grid gridFor(int levels) {
    Grid g;
    g.columns = std::max(1, static_cast<int>(std::ceil(std::sqrt(levels * 16.f / 9.f))));
    g.rows = (levels + g.columns - 1) / g.columns;
    return g;
}

void addSun(engine::Scene& s) {
    Entity& sun = s.createEntity("Sun");
    sun.transform().setEulerAngles({60.f, 30.f, 0.f});
    auto& light = sun.addComponent<engine::Light>();
    light.color = {1.f, 0.97f, 0.9f, 1.f};
    light.intensity = 1.1f;
}

// A camera straight above centre, +x to the right and +z up the picture, seeing a width by
// height area.
void addCamera(engine::Scene& s, Vec3 centre, float width, float height) {
    Entity& e = s.createEntity("Main Camera");
    e.setTag("MainCamera");
    e.transform().setPosition(centre + Vec3(0.f, 70.f, 0.f));
    e.transform().setEulerAngles({90.f, 0.f, 0.f});
    auto& cam = e.addComponent<engine::Camera>();
    cam.orthographic = true;
    cam.orthographicSize = std::max(height, width * 9.f / 16.f) * 0.5f + 2.f;
    cam.farClipPlane = 150.f;
    cam.clearFlags = engine::CameraClear::SolidColor;
    cam.backgroundColor = {0.3f, 0.5f, 0.25f, 1.f};
}

void buildMap(engine::Scene& s) {
    engine::PhysicsModule::install(s.engine());
    engine::Engine::BuildScope building(s.engine());
    const LevelMapRequest& req = LevelMapRequest::instance();
    const int count = levelCount(req.mode);
    const int first = req.number > 0 ? req.number : 1;
    const int last = req.number > 0 ? std::min(req.number, count) : count;
    const Grid grid = gridFor(last - first + 1);
    Entity& starts = s.createEntity("Start points");
    Vec3 lo(1e9f), hi(-1e9f);
    for (int n = first; n <= last; ++n) {
        const int i = n - first;
        Entity& tile = s.createEntity("Tile " + std::to_string(n));
        const Vec3 at{(i % grid.columns) * kTile, 0.f, -(i / grid.columns) * kTile};
        tile.transform().setPosition(at);
        buildLevel(s, req.mode, n, &tile, &starts);
        const LevelLoad load = loadBundledLevel(req.mode, n);
        const float w = load.ok() ? load.level->size.x : 40.f;
        const float l = load.ok() ? load.level->size.y : 40.f;
        lo = glm::min(lo, at - Vec3(w, 0.f, l) * 0.5f);
        hi = glm::max(hi, at + Vec3(w, 0.f, l) * 0.5f);
    }
    addSun(s);
    addCamera(s, (lo + hi) * 0.5f, hi.x - lo.x, hi.z - lo.z);
}

}  // namespace

LevelMapRequest& LevelMapRequest::instance() {
    static LevelMapRequest request;
    return request;
}

engine::SceneEntry levelMapSceneEntry() {
    return {-1, "LevelMap", buildMap};
}

}  // namespace content
