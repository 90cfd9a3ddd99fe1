/*
 * Turns level data into entities: ground and grass, obstacles, bays with their win triggers, and
 * merged meshes for paint and decoration. buildModeLevels calls buildLevel for each number of a
 * mode; that loads the file through the catalog, then calls buildLevelRoot and buildStartPoint. A
 * refused level still adds one root and one start point, so a child's place in its container keeps
 * matching the level number. buildLevelRoot knows only the file, so buildLevel fills in the mode
 * and number afterwards.
 */
#include "content/levels/level_builder.h"

#include <cmath>

#include "content/cars/car_builder.h"
#include "content/levels/level_catalog.h"
#include "content/levels/level_kinds.h"
#include "content/levels/level_loader.h"
#include "content/levels/level_looks.h"
#include "content/levels/level_root.h"
#include "engine/core/entity.h"
#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/physics/box_collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/shapes.h"

namespace content {
namespace {

using engine::Entity;
using engine::Scene;
using engine::Vec3;

constexpr float kTargetHeight = 1.2f;  // the win trigger reaches this high above the bay
constexpr float kSlab = 0.3f;          // thickness of floors and ramps

Entity& child(Scene& s, const std::string& name, Entity& parent, const Vec3& at,
              float heading = 0.f, float pitch = 0.f) {
    Entity& e = s.createEntity(name, &parent);
    e.transform().setLocalPosition(at);
    e.transform().setLocalEulerAngles({pitch, heading, 0.f});
    return e;
}

// Paint and ground lie on what carries them: their shadows would fall within a centimetre of
// them, hidden, and drawing them into the sun's shadow map would fill it for nothing.
void addLook(Entity& e, std::shared_ptr<engine::Mesh> mesh, bool castsShadows = true) {
    // A null mesh adds no renderer, and the entity simply stays without a look.
    if (mesh)
        e.addComponent<engine::MeshRenderer>(std::move(mesh), levelMaterial()).castShadows =
            castsShadows;
}

// Level files place things on a flat plan whose second coordinate is the world's z, with the
// height kept apart: position (3, 7) with y = 2.5 becomes (3, 2.5, 7).
Vec3 placeOf(const LevelPose& p) {
    return {p.position.x, p.y, p.position.y};
}

void addBox(Entity& e, const Vec3& size, const Vec3& centre, bool trigger = false) {
    e.addComponent<engine::BoxCollider>(
        engine::BoxColliderDef{.size = size, .center = centre, .isTrigger = trigger});
}

// The grass around the level, as four strips that end at the ground's edges: none of it lies
// under the ground, where every pixel of it would be shaded and then painted over.
void buildGrass(Scene& s, Entity& ground, const LevelData& level) {
    // The end strips run the full width, corners included, and the side strips only the ground's
    // length, so no two overlap. For a 40 x 60 ground the grass reaches 240 across; each end strip
    // is 90 long and centred at z = 75, covering 30 to 120, and each side strip is 100 wide and
    // centred at x = 70, covering 20 to 120.
    const float around = std::max(level.size.x, level.size.y) * 4.f;
    const float width = level.size.x, length = level.size.y;
    const float endLength = (around - length) / 2.f, sideWidth = (around - width) / 2.f;
    struct Strip {
        const char* name;
        float width, length, x, z;
    };
    const Strip strips[] = {
        {.name = "Far",
         .width = around,
         .length = endLength,
         .x = 0.f,
         .z = (length + endLength) / 2.f},
        {.name = "Near",
         .width = around,
         .length = endLength,
         .x = 0.f,
         .z = -(length + endLength) / 2.f},
        {.name = "Right",
         .width = sideWidth,
         .length = length,
         .x = (width + sideWidth) / 2.f,
         .z = 0.f},
        {.name = "Left",
         .width = sideWidth,
         .length = length,
         .x = -(width + sideWidth) / 2.f,
         .z = 0.f},
    };
    // The ground entity sits at -0.5, so 0.47 puts the grass 3 cm below the ground's surface.
    Entity& grass = child(s, "Grass", ground, {0.f, 0.47f, 0.f});
    for (const Strip& strip : strips) {
        Entity& e = child(s, strip.name, grass, {strip.x, 0.f, strip.z});
        e.addComponent<engine::MeshRenderer>(std::make_shared<engine::Mesh>(engine::shapes::plane(
                                                 strip.width, strip.length, 1.f, 6)),
                                             grassMaterial())
            .castShadows = false;
    }
}

void buildGround(Scene& s, Entity& root, const LevelData& level) {
    // The collider is 1 thick and centred half a unit down, which puts its top at y = 0. The
    // surface mesh is raised by the same half to lie on that top.
    Entity& ground = child(s, "Ground", root, {0.f, -0.5f, 0.f});
    ground.setTag("Ground");
    addBox(ground, {level.size.x, 1.f, level.size.y}, Vec3(0.f));
    Entity& surface = child(s, "Surface", ground, {0.f, 0.5f, 0.f});
    surface
        .addComponent<engine::MeshRenderer>(std::make_shared<engine::Mesh>(engine::shapes::plane(
                                                level.size.x, level.size.y, 1.f, 8)),
                                            groundMaterial(level.ground))
        .castShadows = false;
    buildGrass(s, ground, level);
}

// A floor's y is the top it is driven on; a ramp rises by its height from its -z end.
void buildSlab(Scene& s, Entity& e, const Obstacle& o) {
    const ObstacleKindInfo& info = obstacleKindInfo(o.kind);
    // An alpha of 0 means that the level gives no colour of its own, and the kind's default is
    // used.
    const engine::Vec4 colour = o.color.a > 0.f ? o.color : info.color;
    Vec3 size{o.size.x, kSlab, o.size.z};
    // The size gives a ramp's run along z and its rise along y, so the slab must be as long as the
    // slope. A run of 4 and a rise of 3 give a length of 5, a tilt of about 36.9 degrees and a
    // centre lifted by 1.5, so the top goes from 0 to 3. The negative pitch raises the +z end.
    // This replaces the pose that the caller gave the entity.
    if (o.kind == ObstacleKind::Ramp) {
        size.z = std::hypot(o.size.z, o.size.y);
        e.transform().setLocalPosition(placeOf(o.pose) + Vec3(0.f, o.size.y * 0.5f, 0.f));
        e.transform().setLocalEulerAngles(
            {-glm::degrees(std::atan2(o.size.y, o.size.z)), o.pose.heading, 0.f});
    }
    // The box hangs half its thickness below the origin, so the entity's own plane is the driven
    // surface and a ramp tilts about the middle of it. Collider and mesh use the same box and must
    // stay in step.
    addBox(e, size, {0.f, -kSlab * 0.5f, 0.f});
    engine::MeshBuilder b;
    b.add(engine::shapes::box(size), {0.f, -kSlab * 0.5f, 0.f}, Vec3(0.f), Vec3(1.f), colour);
    // Each strip is 0.012 high and centred at 0.006, so it rests on the driven surface. On a ramp
    // 4 wide the strips are centred 1.85 to either side, which leaves 7.5 cm between strip and
    // edge. They have no collider.
    if (o.kind == ObstacleKind::Ramp)  // yellow edges along the ramp's sides
        for (const float side : {-0.5f, 0.5f})
            b.add(engine::shapes::box({0.15f, 0.012f, size.z}),
                  {side * (size.x - 0.3f), 0.006f, 0.f}, Vec3(0.f), Vec3(1.f),
                  {0.98f, 0.78f, 0.1f, 1.f});
    addLook(e, b.build());
    (void)s;
}

void buildParkedCar(Scene& s, Entity& e, const Obstacle& o) {
    const CarRoster& roster = bundledCarRoster();
    CarSpec spec;
    // A model number outside the roster, negative ones included, leaves the default CarSpec, which
    // still takes the obstacle's size and colour below.
    if (o.model >= 0 && o.model < static_cast<int>(roster.cars.size()))
        spec = roster.cars[static_cast<std::size_t>(o.model)];
    // This must come before the size is overwritten, since it needs the roster car's own length. A
    // car 4 long with a wheelbase of 2.5, placed as 4.8 long, gets 2.5 x 1.2 = 3. The test keeps a
    // zero length from being divided by.
    if (spec.size.z > 0.f) spec.wheelbase *= o.size.z / spec.size.z;  // the same proportions
    spec.size = o.size;
    if (o.color.a > 0.f) spec.bodyColor = o.color;
    // This is the overload that takes a CarSpec, not a call back into this function. The model
    // becomes a child of the obstacle, whose own box serves as the collider.
    buildParkedCar(s, spec, "Model", &e);
}

void buildObstacle(Scene& s, Entity& parent, const Obstacle& o, std::size_t index) {
    // The index counts from 0, as in the checker's "obstacles[i]" messages, so an object can be
    // traced back to its entry in the file.
    Entity& e = child(s, engine::cat(obstacleKindName(o.kind), " ", index), parent, placeOf(o.pose),
                      o.pose.heading);
    e.setTag(o.tag);
    // Floors and ramps hang below their height, while other obstacles stand on it. They therefore
    // return here, before the box that is raised by half its height is added.
    if (isDrivingSurface(o.kind)) {
        buildSlab(s, e, o);
        return;
    }
    addBox(e, o.size, {0.f, o.size.y * 0.5f, 0.f});
    if (o.kind == ObstacleKind::Car)
        buildParkedCar(s, e, o);
    else
        addLook(e, obstacleMesh(o));
}

void buildBay(Scene& s, Entity& root, const ParkingBay& bay, const std::string& name) {
    Entity& e = child(s, name, root, placeOf(bay.pose), bay.pose.heading);
    engine::MeshBuilder paint;
    addBayPaint(paint, bay);
    addLook(e, paint.build(), false);
    // The trigger starts 5 cm above the bay and is centred at half its height, so it covers 0.05
    // to 1.25. Its plan size comes from bay.target, not from the painted outline.
    Entity& target = child(s, "Target", e, {0.f, 0.05f, 0.f});
    target.setTag("Comple");
    addBox(target, {bay.target.x, kTargetHeight, bay.target.y}, {0.f, kTargetHeight * 0.5f, 0.f},
           true);
}

template <class Items, class Add>
void buildPainted(Scene& s, Entity& root, const char* name, const Items& items, Add add,
                  bool castsShadows) {
    // An empty list creates no child at all, so code that looks for "Markings" or "Decoration" by
    // name must cope with finding none. Otherwise all items share one mesh at the root's origin,
    // and each has to be added in level coordinates.
    if (items.empty()) return;
    engine::MeshBuilder b;
    // Each item is a piece of its own: its shadow and its reflection are reckoned apart.
    for (const auto& item : items) {
        add(b, item);
        b.endPiece();
    }
    addLook(child(s, name, root, Vec3(0.f)), b.build(), castsShadows);
}

Entity& refusedRoot(Scene& s, Entity* parent, const std::string& name, const std::string& mode,
                    int number, const std::string& file, const std::string& problem) {
    Entity& root = s.createEntity(name, parent);
    auto& info = root.addComponent<LevelRoot>();
    info.mode = mode;
    info.number = number;
    info.file = file;
    // A blank reason is replaced, so a refused root's problem text is never empty.
    info.problem = problem.empty() ? "the level cannot be played" : problem;
    engine::Log::error(engine::cat("Level ", mode, " ", number, " is refused: ", info.problem));
    return root;
}

}  // namespace

Entity& buildLevelRoot(Scene& s, const LevelData& level, Entity* parent, const std::string& name) {
    Entity& root = s.createEntity(name, parent);
    root.addComponent<LevelRoot>().file = level.file;
    buildGround(s, root, level);
    Entity& obstacles = child(s, "Obstacles", root, Vec3(0.f));
    for (std::size_t i = 0; i < level.obstacles.size(); ++i)
        buildObstacle(s, obstacles, level.obstacles[i], i);
    buildBay(s, root, level.bay, "ParkingBay");
    // The main bay counts as the first, so bays[0] is named "ParkingBay 2".
    for (std::size_t i = 0; i < level.bays.size(); ++i)
        buildBay(s, root, level.bays[i], engine::cat("ParkingBay ", i + 2));
    buildPainted(s, root, "Markings", level.markings, addMarking, false);
    buildPainted(s, root, "Decoration", level.decoration, addDecoration, true);
    return root;
}

Entity& buildStartPoint(Scene& s, const LevelData& level, Entity* parent, const std::string& name) {
    Entity& start = s.createEntity(name, parent);
    start.transform().setLocalPosition(placeOf(level.start));
    start.transform().setLocalEulerAngles({0.f, level.start.heading, 0.f});
    return start;
}

BuiltLevel buildLevel(Scene& s, const std::string& mode, int number, Entity* levelParent,
                      Entity* startParent) {
    const std::string rootName = engine::cat("Level ", number);
    const std::string startName = engine::cat("Start ", number);
    const std::string file = levelFileName(mode, number);
    // An unknown mode has a level count of 0, so any number is refused here before a file is
    // touched.
    if (number < 1 || number > levelCount(mode)) {
        Entity& root = refusedRoot(s, levelParent, rootName, mode, number, file,
                                   engine::cat("there is no level ", number, " in mode ", mode));
        return {&root, &s.createEntity(startName, startParent), false};
    }
    const LevelLoad load = loadBundledLevel(mode, number);
    if (!load.ok()) {
        Entity& root = refusedRoot(s, levelParent, rootName, mode, number, file, load.firstError());
        return {&root, &s.createEntity(startName, startParent), false};
    }
    Entity& root = buildLevelRoot(s, *load.level, levelParent, rootName);
    // buildLevelRoot has just added this component, so the pointer is not null.
    auto* info = root.getComponent<LevelRoot>();
    info->mode = mode;
    info->number = number;
    return {&root, &buildStartPoint(s, *load.level, startParent, startName), true};
}

int buildModeLevels(Scene& s, const std::string& mode, Entity& levelParent, Entity& startParent) {
    int refused = 0;
    for (int n = 1; n <= levelCount(mode); ++n)
        if (!buildLevel(s, mode, n, &levelParent, &startParent).playable) ++refused;
    return refused;
}

}  // namespace content
