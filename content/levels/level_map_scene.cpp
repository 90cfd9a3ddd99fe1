/*
 * Lays one level, or a whole mode as a sheet of tiles, under a camera looking straight down. The
 * shared request says which, and has to be filled in before the scene is built, because buildMap
 * reads it then. The wanted levels are loaded first, since the largest sets the tile size and with
 * it the grid. Each tile then gets its level, its route if asked for and, on a sheet, its number,
 * and widens the bounds the camera is finally fitted to.
 */
#include "content/levels/level_map_scene.h"

#include <algorithm>
#include <cmath>

#include "content/autopilot/car_geometry.h"
#include "content/autopilot/route_planner.h"
#include "content/cars/car_builder.h"
#include "content/levels/level_builder.h"
#include "content/levels/level_catalog.h"
#include "content/levels/level_loader.h"
#include "content/levels/level_looks.h"
#include "engine/core/engine.h"
#include "engine/core/entity.h"
#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/physics/physics_module.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_settings.h"
#include "engine/render/shapes.h"

namespace content {
namespace {

using engine::Entity;
using engine::Vec3;

constexpr float kGap = 6.f;           // metres between levels on a sheet
constexpr float kNumberHeight = 8.f;  // metres above each level for its number

struct Grid {
    int columns = 1, rows = 1;
};

// Columns and rows of tiles that fill a 16:9 picture best.
Grid gridFor(int levels, engine::Vec2 tile) {
    Grid g;
    // For c columns of w by h tiles to fill 16:9, c * w over (levels / c) * h must be 16/9; solved
    // for c, that is this root. Twenty tiles of 46 by 54 give 6.46, so 6 columns, and the division
    // rounded up makes 4 rows.
    const float columns = std::sqrt(levels * 16.f / 9.f * tile.y / tile.x);
    g.columns = std::clamp(static_cast<int>(std::round(columns)), 1, levels);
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
    // The size is half the height seen, so the width is first turned into the height a 16:9
    // picture needs to hold it. For 276 by 216 the width needs only 155.25, so the height decides:
    // 108 plus the 2 metre margin is 110.
    cam.orthographicSize = std::max(height, width * 9.f / 16.f) * 0.5f + 2.f;
    cam.farClipPlane = 150.f;
    cam.clearFlags = engine::CameraClear::SolidColor;
    cam.backgroundColor = {0.3f, 0.5f, 0.25f, 1.f};
}

// The planned route over the level: a strip along each move, green ahead, red in reverse.
void drawRoute(engine::Scene& s, Entity& cell, const LevelData& level) {
    const CarRoster& roster = bundledCarRoster();
    if (roster.cars.empty()) return;
    const CarGeometry car = carGeometryOf(carDefinitionFor(roster.cars.front()));
    const Route route = planRoute(level, car);
    if (!route.found()) {
        engine::Log::warning(
            engine::cat("LevelMap: no route in ", level.file, ": ", route.failure));
        return;
    }
    engine::MeshBuilder b;
    for (const RouteMove& m : route.moves) {
        const engine::Vec4 colour = m.direction > 0 ? engine::Vec4(0.1f, 0.9f, 0.2f, 1.f)
                                                    : engine::Vec4(0.95f, 0.15f, 0.1f, 1.f);
        for (std::size_t i = 1; i < m.poses.size(); ++i) {
            const engine::Vec2 a = m.poses[i - 1].position, c = m.poses[i].position;
            const engine::Vec2 mid = (a + c) * 0.5f;
            const float len = glm::length(c - a);
            // Two poses on the same spot give no direction to lay a strip along.
            if (len < 1e-3f) continue;
            // The 2D y is the world's z and a heading of 0 points along +z, hence x before y: a
            // step of (1, 0) gives 90 degrees. The strip is 0.05 longer than the step, so
            // neighbours overlap instead of leaving gaps.
            const float heading = glm::degrees(std::atan2(c.x - a.x, c.y - a.y));
            b.add(engine::shapes::box({0.25f, 0.02f, len + 0.05f}), {mid.x, m.y + 0.08f, mid.y},
                  {0.f, heading, 0.f}, Vec3(1.f), colour);
        }
    }
    Entity& e = s.createEntity("Route", &cell);
    e.addComponent<engine::MeshRenderer>(b.build(), levelMaterial()).castShadows = false;
    engine::Log::info(engine::cat("LevelMap: ", level.file, ": route of ", route.length(), " m, ",
                                  route.moves.size(), " moves"));
}

// The level's number in big painted digits (seven segments each) with their lower left
// corner at `at`, for the contact sheets.
void drawNumber(engine::Scene& s, Entity& cell, int number, engine::Vec2 at) {
    // Segments a..g: top, top right, bottom right, bottom, bottom left, top left, middle.
    static const int kDigits[10] = {0x3f, 0x06, 0x5b, 0x4f, 0x66, 0x6d, 0x7d, 0x07, 0x7f, 0x6f};
    const float w = 3.f, h = 6.f, t = 0.7f;
    struct Segment {
        float x, z, sx, sz;
    };
    const Segment segments[7] = {{w / 2, h, w, t},           {w, h * 0.75f, t, h / 2},
                                 {w, h * 0.25f, t, h / 2},   {w / 2, 0.f, w, t},
                                 {0.f, h * 0.25f, t, h / 2}, {0.f, h * 0.75f, t, h / 2},
                                 {w / 2, h / 2, w, t}};
    const std::string digits = std::to_string(number);
    engine::MeshBuilder b;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // Bit k lights segments[k], so both tables must keep the same order: 1 is 0x06, bits 1 and
        // 2, the two right-hand strokes. The number must not be negative, as a minus sign would
        // index outside the table.
        const int mask = kDigits[digits[i] - '0'];
        const float x0 = at.x + static_cast<float>(i) * (w + 1.5f);
        for (int k = 0; k < 7; ++k)
            if (mask & (1 << k))
                b.add(engine::shapes::box({segments[k].sx, 0.05f, segments[k].sz}),
                      {x0 + segments[k].x, 0.05f, at.y + segments[k].z}, Vec3(0.f), Vec3(1.f),
                      engine::Vec4(1.f));
    }
    Entity& e = s.createEntity("Number", &cell);
    e.addComponent<engine::MeshRenderer>(b.build(), levelMaterial()).castShadows = false;
}

void buildMap(engine::Scene& s) {
    engine::PhysicsModule::install(s.engine());
    engine::Engine::BuildScope building(s.engine());
    const LevelMapRequest& req = LevelMapRequest::instance();
    const int count = levelCount(req.mode);
    const int first = req.number > 0 ? req.number : 1;
    const int last = req.number > 0 ? std::min(req.number, count) : count;
    // Seen from straight above, far levels must not fade into the sky.
    engine::RenderSettings::get().fog = false;
    std::vector<LevelLoad> loads;
    // The smallest tile, and the room kept for a level that fails to load. Width and length grow
    // separately, so the tile may match no single level.
    engine::Vec2 tile(40.f);
    for (int n = first; n <= last; ++n) {
        loads.push_back(loadBundledLevel(req.mode, n));
        if (loads.back().ok()) tile = glm::max(tile, loads.back().level->size);
    }
    const bool sheet = last > first;
    tile += engine::Vec2(kGap, sheet ? kGap + kNumberHeight : kGap);
    const Grid grid = gridFor(last - first + 1, tile);
    Entity& starts = s.createEntity("Start points");
    // Inside out at first, so the first tile's corners replace both.
    Vec3 lo(1e9f), hi(-1e9f);
    for (int n = first; n <= last; ++n) {
        const int i = n - first;
        const LevelLoad& load = loads[static_cast<std::size_t>(i)];
        Entity& cell = s.createEntity("Tile " + std::to_string(n));
        // Rows go towards -z, down the picture. With 6 columns, i = 7 lands in column 1 of row 1:
        // one tile right, one down.
        const Vec3 at{(i % grid.columns) * tile.x, 0.f, -(i / grid.columns) * tile.y};
        cell.transform().setPosition(at);
        buildLevel(s, req.mode, n, &cell, &starts);
        if (load.ok() && req.drawRoutes) drawRoute(s, cell, *load.level);
        const float w = load.ok() ? load.level->size.x : 40.f;
        // The number's height is added at both ends because the bounds are symmetrical about the
        // tile's centre. For a 40 metre level l is 56, and the digits start at 28 - 8 + 1 = 21,
        // one metre past the edge.
        const float l =
            (load.ok() ? load.level->size.y : 40.f) + (sheet ? 2.f * kNumberHeight : 0.f);
        if (sheet) drawNumber(s, cell, n, {-w * 0.5f, l * 0.5f - kNumberHeight + 1.f});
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
