#include "content/multilevel/car_park.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "content/levels/level_geometry.h"
#include "content/levels/level_looks.h"
#include "engine/core/entity.h"
#include "engine/physics/box_collider.h"
#include "engine/render/light.h"
#include "engine/render/material.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/shapes.h"

namespace content {
namespace {

using engine::Entity;
using engine::MeshBuilder;
using engine::Vec2;
using engine::Vec3;
using engine::Vec4;
namespace shapes = engine::shapes;

constexpr float kSlab = 0.3f;        // a deck's thickness, as the level builder makes it
constexpr float kBeamDepth = 0.35f;  // downstand beams under the decks
constexpr float kParapet = 1.1f;     // the decks' parapet walls of the level files
constexpr float kEdgeWall = 1.f;     // the walls along the ground's edges
constexpr float kOutside = 0.25f;    // they stand this far outside the ground
constexpr float kStep = 2.f;         // the façade's bay width
constexpr float kEntrance = 3.5f;    // half the gap left at the entrance behind the start

constexpr Vec4 kBeam{0.56f, 0.56f, 0.55f, 1.f};
constexpr Vec4 kFacade{0.72f, 0.71f, 0.68f, 1.f};
constexpr Vec4 kBand{0.16f, 0.36f, 0.78f, 1.f};  // the car park's blue
constexpr Vec4 kYellow{0.98f, 0.78f, 0.1f, 1.f};
constexpr Vec4 kBlack{0.1f, 0.1f, 0.11f, 1.f};
constexpr Vec4 kRed{0.85f, 0.15f, 0.12f, 1.f};
constexpr Vec4 kWhite{0.95f, 0.95f, 0.93f, 1.f};
constexpr Vec4 kGlass{0.2f, 0.26f, 0.34f, 1.f};
constexpr Vec4 kMetal{0.42f, 0.44f, 0.47f, 1.f};
constexpr Vec4 kGlow{1.f, 0.97f, 0.86f, 1.f};
constexpr Vec4 kLamp{1.f, 0.92f, 0.78f, 1.f};

// A deck of the level: its plan and the height of its top.
struct Deck {
    Footprint plan;
    float top = 0.f;
};

// The pieces as they are made: the lit structure, the glowing panels, the lamps and the
// colliders, all in the level's space.
struct CarParkParts {
    MeshBuilder structure, glow;
    std::vector<Vec3> lamps;
    std::vector<Footprint> walls;  // colliders standing on the ground, kEdgeWall high
};

Vec3 at(Vec2 plan, float y) {
    return {plan.x, y, plan.y};
}

// A point of a footprint's own space (x across, z along) on the plan.
Vec2 onPlan(const Footprint& f, Vec2 local) {
    const Vec2 along = headingVector(f.heading);
    const Vec2 across{along.y, -along.x};
    return f.centre + across * local.x + along * local.y;
}

void box(MeshBuilder& b, Vec3 size, Vec3 centre, Vec4 tint, float heading = 0.f) {
    b.add(shapes::box(size), centre, {0.f, heading, 0.f}, Vec3(1.f), tint);
}

std::vector<Deck> decksOf(const LevelData& level) {
    std::vector<Deck> decks;
    for (const Obstacle& o : level.obstacles)
        if (o.kind == ObstacleKind::Floor) decks.push_back({footprintOf(o), o.pose.y});
    return decks;
}

// The tops of the decks over a plan point, lowest first.
std::vector<float> decksOver(const std::vector<Deck>& decks, Vec2 p) {
    std::vector<float> tops;
    for (const Deck& d : decks)
        if (d.plan.contains(p)) tops.push_back(d.top);
    std::sort(tops.begin(), tops.end());
    return tops;
}

bool coveredAbove(const std::vector<Deck>& decks, Vec2 p, float top) {
    for (const Deck& d : decks)
        if (d.top > top + 0.5f && d.plan.contains(p)) return true;
    return false;
}

// --- Under the decks -----------------------------------------------------------------------

// Downstand beams across the deck every 6 m and edge beams all round; light panels between
// the beams, and three lamps along the middle.
void addDeckUnderside(CarParkParts& parts, const Deck& d) {
    const float under = d.top - kSlab;
    const float beamY = under - kBeamDepth * 0.5f;
    const Vec2 h = d.plan.half;
    const float heading = d.plan.heading;
    for (float z = -h.y + 3.f; z < h.y - 1.f; z += 6.f)
        box(parts.structure, {h.x * 2.f, kBeamDepth, 0.3f}, at(onPlan(d.plan, {0.f, z}), beamY),
            kBeam, heading);
    for (const float side : {-1.f, 1.f}) {
        box(parts.structure, {h.x * 2.f, kBeamDepth, 0.3f},
            at(onPlan(d.plan, {0.f, side * (h.y - 0.15f)}), beamY), kBeam, heading);
        box(parts.structure, {0.3f, kBeamDepth, h.y * 2.f},
            at(onPlan(d.plan, {side * (h.x - 0.15f), 0.f}), beamY), kBeam, heading);
    }
    for (float z = -h.y + 6.f; z < h.y - 2.f; z += 6.f)
        for (float x = -h.x + 3.f; x < h.x - 1.f; x += 5.f)
            box(parts.glow, {1.4f, 0.05f, 0.3f}, at(onPlan(d.plan, {x, z}), under - 0.03f), kGlow,
                heading);
    for (const float x : {-h.x * 0.6f, 0.f, h.x * 0.6f})
        parts.lamps.push_back(at(onPlan(d.plan, {x, 0.f}), under - 0.6f));
}

// --- Along the ground's edges --------------------------------------------------------------

// One edge of the ground: from `from` along `along` for `length`, `out` pointing outside.
struct GroundEdge {
    Vec2 from, along, out;
    float length = 0.f;
};

std::vector<GroundEdge> groundEdges(const LevelData& level) {
    const Vec2 h = level.size * 0.5f;
    return {{{-h.x, -h.y}, {1.f, 0.f}, {0.f, -1.f}, level.size.x},
            {{h.x, -h.y}, {0.f, 1.f}, {1.f, 0.f}, level.size.y},
            {{h.x, h.y}, {-1.f, 0.f}, {0.f, 1.f}, level.size.x},
            {{-h.x, h.y}, {0.f, -1.f}, {-1.f, 0.f}, level.size.y}};
}

// The edge behind the car's start, which the car came in through.
std::size_t entranceEdge(const std::vector<GroundEdge>& edges, const LevelPose& start) {
    const Vec2 back = -headingVector(start.heading);
    std::size_t best = 0;
    for (std::size_t i = 1; i < edges.size(); ++i)
        if (glm::dot(edges[i].out, back) > glm::dot(edges[best].out, back)) best = i;
    return best;
}

float headingOf(Vec2 along) {
    return glm::degrees(std::atan2(along.x, along.y));
}

// One bay of the façade: the low wall, then for each storey above it the fins between the
// floors and the deck's edge panel with the blue band.
void addFacadeBay(CarParkParts& parts, Vec2 centre, float heading, const std::vector<float>& tops) {
    box(parts.structure, {kStep, kEdgeWall + 0.05f, 0.3f}, at(centre, kEdgeWall * 0.5f - 0.025f),
        kFacade, heading);
    if (tops.empty()) {  // open ground: a barrier with a yellow top
        box(parts.structure, {kStep, 0.06f, 0.32f}, at(centre, kEdgeWall + 0.02f), kYellow,
            heading);
        return;
    }
    float floor = kEdgeWall;
    for (const float top : tops) {
        const float panelBottom = top - kSlab - kBeamDepth;
        const float finHeight = panelBottom - floor;
        if (finHeight > 0.2f)
            box(parts.structure, {0.3f, finHeight, 0.45f}, at(centre, floor + finHeight * 0.5f),
                kFacade, heading);
        const float panel = top + kParapet - panelBottom;
        box(parts.structure, {kStep, panel, 0.3f}, at(centre, panelBottom + panel * 0.5f), kFacade,
            heading);
        box(parts.structure, {kStep, 0.25f, 0.32f}, at(centre, top + 0.35f), kBand, heading);
        floor = top + kParapet;
    }
}

// Walks each edge in façade bays: under a deck the façade, on open ground a low barrier wall,
// with a gap at the entrance. Consecutive walls share one collider.
void addGroundEdges(CarParkParts& parts, const LevelData& level, const std::vector<Deck>& decks) {
    const std::vector<GroundEdge> edges = groundEdges(level);
    const std::size_t entrance = entranceEdge(edges, level.start);
    for (std::size_t e = 0; e < edges.size(); ++e) {
        const GroundEdge& edge = edges[e];
        const float heading = headingOf(edge.out);
        const float startAt = glm::dot(level.start.position - edge.from, edge.along);
        float runFrom = -1.f;
        auto closeRun = [&](float to) {
            if (runFrom < 0.f) return;
            const Vec2 mid = edge.from + edge.along * ((runFrom + to) * 0.5f) + edge.out * kOutside;
            parts.walls.push_back({mid, {(to - runFrom) * 0.5f, 0.15f}, heading});
            runFrom = -1.f;
        };
        const int bays = static_cast<int>(std::floor(edge.length / kStep));
        for (int i = 0; i < bays; ++i) {
            const float t = (static_cast<float>(i) + 0.5f) * kStep;
            const Vec2 onEdge = edge.from + edge.along * t;
            const std::vector<float> tops = decksOver(decks, onEdge - edge.out * 0.6f);
            if (e == entrance && tops.empty() && std::abs(t - startAt) < kEntrance) {
                closeRun(t - kStep * 0.5f);
                continue;
            }
            if (runFrom < 0.f) runFrom = t - kStep * 0.5f;
            addFacadeBay(parts, onEdge + edge.out * kOutside, heading, tops);
        }
        closeRun(static_cast<float>(bays) * kStep);
    }
}

// --- On the open decks ---------------------------------------------------------------------

bool onParapet(const LevelData& level, Vec2 p, float top) {
    for (const Obstacle& o : level.obstacles)
        if (o.kind == ObstacleKind::Wall && std::abs(o.pose.y - top) < 0.05f &&
            footprintOf(o).contains(p))
            return true;
    return false;
}

// Lamp posts on the parapets of the decks open to the sky, about every 11 m.
void addDeckLamps(CarParkParts& parts, const LevelData& level, const std::vector<Deck>& decks,
                  const Deck& d) {
    const Vec2 h = d.plan.half;
    const int across = std::max(1, static_cast<int>(h.x * 2.f / 11.f));
    const float arm = 0.9f;
    for (const float side : {-1.f, 1.f})
        for (int i = 0; i <= across; ++i) {
            const float x = -h.x + 0.2f +
                            (h.x * 2.f - 0.4f) * static_cast<float>(i) / static_cast<float>(across);
            const Vec2 post = onPlan(d.plan, {x, side * (h.y - 0.2f)});
            if (!onParapet(level, post, d.top) || coveredAbove(decks, post, d.top)) continue;
            const float base = d.top + kParapet, height = 4.2f;
            box(parts.structure, {0.14f, height, 0.14f}, at(post, base + height * 0.5f), kMetal);
            const Vec2 head = onPlan(d.plan, {x, side * (h.y - 0.2f - arm)});
            box(parts.structure, {0.1f, 0.1f, arm + 0.1f},
                at((post + head) * 0.5f, base + height - 0.05f), kMetal, d.plan.heading);
            box(parts.glow, {0.35f, 0.08f, 0.6f}, at(head, base + height - 0.14f), kGlow,
                d.plan.heading);
            parts.lamps.push_back(at(head, base + height - 0.4f));
        }
}

// The pillars standing on an open deck carry a lamp head: they light the deck.
void addPillarLamps(CarParkParts& parts, const LevelData& level, const std::vector<Deck>& decks) {
    for (const Obstacle& o : level.obstacles) {
        if (o.kind != ObstacleKind::Pillar || o.pose.y < 0.5f) continue;
        if (coveredAbove(decks, o.pose.position, o.pose.y)) continue;
        const float top = o.pose.y + o.size.y;
        box(parts.structure, {o.size.x + 0.3f, 0.12f, o.size.z + 0.3f},
            at(o.pose.position, top + 0.06f), kMetal, o.pose.heading);
        box(parts.glow, {o.size.x + 0.2f, 0.05f, o.size.z + 0.2f}, at(o.pose.position, top - 0.01f),
            kGlow, o.pose.heading);
        parts.lamps.push_back(at(o.pose.position, top - 0.3f));
    }
}

// --- Ramps and the entrance ----------------------------------------------------------------

// A height bar over the ramp's foot, striped, on posts inside the ramp's side walls.
void addHeightBar(CarParkParts& parts, const Obstacle& ramp) {
    const Footprint f = footprintOf(ramp);
    const float foot = -f.half.y + 0.1f, base = ramp.pose.y;
    const float reach = f.half.x + 0.3f, barY = base + 2.35f;
    for (const float side : {-1.f, 1.f})
        box(parts.structure, {0.16f, barY - base + 0.1f, 0.16f},
            at(onPlan(f, {side * reach, foot}), base + (barY - base + 0.1f) * 0.5f), kMetal,
            f.heading);
    const int stripes = static_cast<int>(std::ceil(reach * 2.f / 0.5f));
    const float width = reach * 2.f / static_cast<float>(stripes);
    for (int i = 0; i < stripes; ++i) {
        const float x = -reach + width * (static_cast<float>(i) + 0.5f);
        box(parts.structure, {width, 0.18f, 0.12f}, at(onPlan(f, {x, foot}), barY),
            i % 2 == 0 ? kYellow : kBlack, f.heading);
    }
}

bool placeIsClear(const LevelData& level, const Footprint& place) {
    const Vec2 h = level.size * 0.5f - Vec2(0.3f);
    for (const Vec2& c : place.corners())
        if (std::abs(c.x) > h.x || std::abs(c.y) > h.y) return false;
    for (const Obstacle& o : level.obstacles)
        if (!isDrivingSurface(o.kind) && overlaps(place, footprintOf(o))) return false;
    const Footprint start{level.start.position, {1.6f, 3.5f}, level.start.heading};
    return !overlaps(place, start);
}

// The pay booth beside the start lane (left of it, else right of it, else none), with the
// barrier arm raised on its lane side. Returns the booth's footprint for its collider.
std::optional<Footprint> addEntrance(CarParkParts& parts, const LevelData& level) {
    const LevelPose& s = level.start;
    const Vec2 along = headingVector(s.heading);
    const Vec2 right{along.y, -along.x};
    for (const float side : {-1.f, 1.f}) {
        const Footprint booth{
            s.position + right * (side * 3.9f) + along * 1.5f, {1.15f, 1.1f}, s.heading};
        if (!placeIsClear(level, booth)) continue;
        const float heading = s.heading;
        box(parts.structure, {1.8f, 2.3f, 2.2f}, at(booth.centre, 1.15f), kFacade, heading);
        box(parts.structure, {1.84f, 0.75f, 2.24f}, at(booth.centre, 1.5f), kGlass, heading);
        box(parts.structure, {2.3f, 0.16f, 2.7f}, at(booth.centre, 2.38f), kBand, heading);
        const Vec2 post = booth.centre - right * (side * 1.25f) + along * 0.6f;
        box(parts.structure, {0.3f, 1.f, 0.3f}, at(post, 0.5f), kYellow, heading);
        for (int i = 0; i < 7; ++i)  // the raised arm, red and white
            box(parts.structure, {0.1f, 0.5f, 0.1f}, at(post, 1.f + 0.25f + 0.5f * i),
                i % 2 == 0 ? kRed : kWhite, heading);
        parts.glow.add(shapes::box({0.4f, 0.12f, 0.4f}), at(booth.centre, 2.28f),
                       {0.f, heading, 0.f}, Vec3(1.f), kGlow);
        return booth;
    }
    return std::nullopt;
}

// --- Putting it together -------------------------------------------------------------------

void addCollider(engine::Scene& s, Entity& parent, const Footprint& f, float height) {
    Entity& e = s.createEntity("Wall", &parent);
    e.setTag("isfailed");
    e.transform().setLocalPosition(at(f.centre, 0.f));
    e.transform().setLocalEulerAngles({0.f, f.heading, 0.f});
    e.addComponent<engine::BoxCollider>(engine::BoxColliderDef{
        .size = {f.half.x * 2.f, height, f.half.y * 2.f}, .center = {0.f, height * 0.5f, 0.f}});
}

void addLamp(engine::Scene& s, Entity& parent, const Vec3& position) {
    Entity& e = s.createEntity("Lamp", &parent);
    e.transform().setLocalPosition(position);
    auto& light = e.addComponent<engine::Light>();
    light.type = engine::LightType::Point;
    light.color = kLamp;
    light.intensity = 1.4f;
    light.range = 13.f;
}

}  // namespace

void buildCarPark(engine::Scene& scene, Entity& levelRoot, const LevelData& level) {
    CarParkParts parts;
    const std::vector<Deck> decks = decksOf(level);
    for (const Deck& d : decks) {
        addDeckUnderside(parts, d);
        addDeckLamps(parts, level, decks, d);
    }
    addPillarLamps(parts, level, decks);
    addGroundEdges(parts, level, decks);
    for (const Obstacle& o : level.obstacles)
        if (o.kind == ObstacleKind::Ramp) addHeightBar(parts, o);
    const std::optional<Footprint> booth = addEntrance(parts, level);

    Entity& root = scene.createEntity("CarPark", &levelRoot);
    Entity& structure = scene.createEntity("Structure", &root);
    structure.addComponent<engine::MeshRenderer>(parts.structure.build(), levelMaterial());
    for (const Footprint& wall : parts.walls) addCollider(scene, structure, wall, kEdgeWall);
    Entity& lights = scene.createEntity("Lights", &root);
    if (!parts.glow.empty())
        lights.addComponent<engine::MeshRenderer>(
            parts.glow.build(), std::make_shared<engine::Material>("Unlit", kGlow));
    for (const Vec3& lamp : parts.lamps) addLamp(scene, lights, lamp);
    if (booth) {
        Entity& entrance = scene.createEntity("Entrance", &root);
        addCollider(scene, entrance, *booth, 2.3f);
    }
}

}  // namespace content
