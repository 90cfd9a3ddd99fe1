/*
 * Builds a stage where two karts run down parallel lanes and the clean one wins a dance on the
 * podium. Ground, lanes, podium and camera are built in turn; the clean lane's player is passed on
 * to the podium, which gives it the dancer, spawn point and camera, and to the fly-through, whose
 * chase camera targets its entity. At run time LaneRunner moves each kart and watches its confetti
 * entity, whose active flag is the signal that leads to the dance. Positions are tied together by
 * a few shared lane and podium constants, so moving one part usually means checking its
 * neighbours.
 */
#include "content/celebration/celebration_scene.h"

#include <memory>
#include <string>

#include "content/celebration/lane_runner.h"
#include "content/scenes/prop_meshes.h"
#include "engine/anim/animator.h"
#include "engine/core/engine.h"
#include "engine/core/entity.h"
#include "engine/core/strings.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/physics_module.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/shapes.h"
#include "game/gameplay/RootMotionOff.h"
#include "game/gameplay/VectorLerp.h"
#include "game/gameplay/player.h"
#include "game/gameplay/roa.h"
#include "game/gameplay/rot.h"
#include "vehicle/chase_camera.h"

namespace content {
namespace {

using engine::Entity;
using engine::MotionDef;
using engine::MotionKind;
using engine::Vec3;
using engine::Vec4;
namespace shapes = engine::shapes;

// Runners start at z = -6 and the pads are centred at z = 8, a run of 14 m between centres. The
// stripes, pads and confetti are all placed from these two values.
constexpr float kLaneStart = -6.f, kPadZ = 8.f;
constexpr Vec3 kPodium{0.f, 0.f, 13.f};

// Makes a new material on each call, so changing the paint of one part later does not recolour
// another.
std::shared_ptr<engine::Material> paint(const Vec4& color, float specular = 0.15f) {
    auto m = std::make_shared<engine::Material>("Standard", color);
    m->setFloat("_Specular", specular);
    return m;
}

Entity& placed(engine::Scene& s, const std::string& name, Entity* parent, const Vec3& at) {
    Entity& e = s.createEntity(name, parent);
    e.transform().setLocalPosition(at);
    return e;
}

// The definition sets a size and no offset, so callers lift the entity by half its height to rest
// it on the ground: the 1.2 m crate sits at y = 0.6.
void solid(Entity& e, const Vec3& size, bool trigger = false) {
    e.addComponent<engine::BoxCollider>(engine::BoxColliderDef{.size = size, .isTrigger = trigger});
}

void buildGround(engine::Scene& s) {
    Entity& ground = placed(s, "Ground", nullptr, {0.f, -0.5f, 0.f});
    ground.setTag("Ground");
    solid(ground, {60.f, 1.f, 60.f});
    engine::MeshBuilder floor;
    // The ground entity is at y = -0.5 with a collider 1 m thick, so its top is at world y = 0.
    // Mesh parts are in the entity's own frame, where that top is y = 0.5; the plane goes there,
    // and the markings slightly higher so they do not flicker against it.
    floor.add(shapes::plane(60.f, 60.f, 1.f, 6), Vec3(0.f, 0.5f, 0.f), Vec3(0.f), Vec3(1.f),
              {0.3f, 0.31f, 0.34f, 1.f});
    // Two running lanes edged in white, each ending on a chequered finish pad.
    for (const float x : {-2.5f, 2.5f}) {
        // Each stripe is 8 - (-6) + 2 = 16 m long and centred at z = 1, so it runs from z = -7 to
        // 9, one metre past both the start and the pad's centre.
        for (const float side : {-1.2f, 1.2f})
            floor.add(shapes::box({0.1f, 0.01f, kPadZ - kLaneStart + 2.f}),
                      Vec3(x + side, 0.51f, (kPadZ + kLaneStart) * 0.5f), Vec3(0.f), Vec3(1.f),
                      {0.93f, 0.93f, 0.9f, 1.f});
        // Sixteen half-metre tiles make a 2 m square: i % 4 is the column and i / 4 the row.
        // Adding the row to i shifts the pattern by one tile per row; tile 0 gives 0 and is dark,
        // while tile 4, next to it in the following row, gives 5 and is white.
        for (int i = 0; i < 16; ++i)
            floor.add(
                shapes::box({0.5f, 0.01f, 0.5f}),
                Vec3(x - 0.75f + 0.5f * static_cast<float>(i % 4), 0.515f,
                     kPadZ - 0.75f + 0.5f * static_cast<float>(i / 4)),
                Vec3(0.f), Vec3(1.f),
                (i + i / 4) % 2 ? Vec4(0.95f, 0.95f, 0.95f, 1.f) : Vec4(0.1f, 0.1f, 0.12f, 1.f));
    }
    ground.addComponent<engine::MeshRenderer>(floor.build(), paint(Vec4(1.f), 0.04f));
    Entity& sun = s.createEntity("Sun");
    sun.transform().setEulerAngles({50.f, 30.f, 0.f});
    sun.addComponent<engine::Light>().intensity = 1.1f;
}

// A go-kart with its driver, running along +z; the confetti waits over its finish pad.
game::player& buildLane(engine::Scene& s, const char* name, float x, const Vec4& colour,
                        bool blocked) {
    // The lane entity is not moved, so x is applied to each child instead.
    Entity& lane = s.createEntity(name);
    if (blocked) {
        // The crate is wider than the kart and centred on its path. With half lengths of 0.6 and
        // 0.65, they meet when the kart's centre reaches z = 1 - 0.6 - 0.65 = -0.25, well short of
        // the pad.
        Entity& crate = placed(s, "Crate", &lane, {x, 0.6f, 1.f});
        crate.setTag("obstacles");
        solid(crate, Vec3(1.2f));
        drawable(s, &crate, "Look", share(shapes::box(Vec3(1.2f))),
                 paint({0.72f, 0.5f, 0.26f, 1.f}), Vec3(0.f));
    }
    // A trigger, so the kart can enter it instead of bumping into it. It spans z = 7 to 9, and the
    // kart's nose reaches it when its centre is at z = 6.35.
    Entity& pad = placed(s, "Finish", &lane, {x, 1.f, kPadZ});
    pad.setTag("Comple");
    solid(pad, {2.f, 2.f, 2.f}, true);
    Entity& confetti = placed(s, "Confetti", &lane, {x, 0.4f, kPadZ + 0.6f});
    auto& burst = confetti.addComponent<engine::ParticleSystem>();
    burst.settings.burstCount = 160;
    burst.settings.speedMin = 4.f;
    burst.settings.speedMax = 8.f;
    burst.settings.coneAngle = 30.f;
    burst.settings.playOnAwake = true;
    // Must start inactive: LaneRunner takes an active confetti entity to mean that its runner has
    // finished, and would otherwise begin counting toward the dance at once.
    confetti.setActive(false);

    Entity& runner = placed(s, "Runner", &lane, {x, 0.6f, kLaneStart});
    // At y = 0.6 this collider spans y = 0.2 to 1.0, clear of the ground's top at 0. With gravity
    // off the kart holds that height and does not drag along the floor.
    solid(runner, {0.9f, 0.8f, 1.3f});
    runner.addComponent<engine::Rigidbody>(engine::RigidbodyDef{.mass = 20.f, .useGravity = false});
    engine::MeshBuilder kart;
    kart.add(shapes::box({0.9f, 0.35f, 1.3f}), Vec3(0.f, -0.15f, 0.f), Vec3(0.f), Vec3(1.f),
             colour);
    kart.add(shapes::box({0.7f, 0.12f, 0.3f}), Vec3(0.f, -0.05f, 0.7f), Vec3(0.f), Vec3(1.f),
             {0.15f, 0.15f, 0.17f, 1.f});
    // Turning each cylinder 90 degrees about z lays its axis across the kart, as an axle needs.
    for (const float wx : {-0.5f, 0.5f})
        for (const float wz : {-0.45f, 0.45f})
            kart.add(shapes::cylinder(0.2f, 0.16f, 12), Vec3(wx, -0.2f, wz), Vec3(0.f, 0.f, 90.f),
                     Vec3(1.f), {0.08f, 0.08f, 0.09f, 1.f});
    kart.add(shapes::sphere(0.22f), Vec3(0.f, 0.3f, -0.15f), Vec3(0.f), Vec3(1.f),
             {0.95f, 0.95f, 0.97f, 1.f});
    runner.addComponent<engine::MeshRenderer>(kart.build(), paint(Vec4(1.f), 0.3f));
    auto& p = runner.addComponent<game::player>();
    p.myConfetti = engine::Ref<Entity>(confetti);
    // LaneRunner looks up the Rigidbody and the player on its own entity, so the three components
    // have to stay together here.
    runner.addComponent<LaneRunner>();
    return p;
}

// The dancer: a figure whose animator answers Dance1 … Dance6 with a move each, in place.
engine::Blueprint dancer() {
    // The blueprint holds a recipe, not a finished figure. The lambda captures nothing, so it
    // stays valid after this function returns.
    return {"Dancer", [](Entity& root) {
                engine::Scene& s = root.scene();
                const Vec4 skin{0.95f, 0.8f, 0.66f, 1.f}, suit{0.85f, 0.2f, 0.45f, 1.f};
                drawable(s, &root, "Body", share(shapes::cylinder(0.24f, 0.9f)), paint(suit),
                         {0.f, 0.75f, 0.f});
                drawable(s, &root, "Skirt", share(shapes::cone(0.42f, 0.5f)), paint(suit),
                         {0.f, 0.4f, 0.f});
                drawable(s, &root, "Head", share(shapes::sphere(0.22f)), paint(skin),
                         {0.f, 1.42f, 0.f});
                for (const float side : {-1.f, 1.f}) {
                    Entity& arm = drawable(s, &root, side < 0 ? "ArmLeft" : "ArmRight",
                                           share(shapes::cylinder(0.06f, 0.65f)), paint(skin),
                                           {side * 0.33f, 0.95f, 0.f});
                    arm.transform().setLocalEulerAngles({0.f, 0.f, side * 50.f});
                }
                auto& animator = root.addComponent<engine::Animator>();
                const MotionDef moves[] = {
                    {.kind = MotionKind::Dance, .frequency = 2.f},
                    {.kind = MotionKind::Spin, .speed = 240.f},
                    {.kind = MotionKind::Bob, .amplitude = 0.3f, .frequency = 2.5f},
                    {.kind = MotionKind::Sway, .amplitude = 18.f, .frequency = 1.5f},
                    {.kind = MotionKind::Dance, .frequency = 3.2f},
                    {.kind = MotionKind::Spin, .speed = -120.f}};
                // The loop bound must match the length of moves. State and flag share one name, so
                // k = 0 gives "Dance1" with the first move and k = 5 gives "Dance6" with the last;
                // each state gets a RootMotionOff of its own.
                for (int k = 0; k < 6; ++k) {
                    const std::string flag = engine::cat("Dance", k + 1);
                    animator.addState(
                        {flag, flag, moves[k], {std::make_shared<game::RootMotionOff>()}});
                }
                animator.addState({"Idle", "", {.kind = MotionKind::Sway, .amplitude = 4.f}, {}});
            }};
}

// The podium the dancer appears on, turning slowly, with a trophy on a turntable either side
// and a spinning sign.
void buildPodium(engine::Scene& s, game::player& winner) {
    Entity& podium = placed(s, "Podium", nullptr, kPodium);
    // The disc is 0.5 m high and centred at y = 0.25, so its top is at 0.5, the height of
    // DancerSpawn below. Only the disc turns, not the podium entity, so the spawn point and dance
    // camera stay still.
    Entity& disc = drawable(s, &podium, "Disc", share(shapes::cylinder(2.2f, 0.5f, 32)),
                            paint({0.3f, 0.16f, 0.5f, 1.f}, 0.4f), {0.f, 0.25f, 0.f});
    disc.addComponent<game::roa>().speed = 20.f;
    for (const float side : {-1.f, 1.f}) {
        Entity& stand = drawable(s, &podium, side < 0 ? "TurntableLeft" : "TurntableRight",
                                 share(shapes::cylinder(0.7f, 0.3f, 24)),
                                 paint({0.55f, 0.57f, 0.62f, 1.f}), {side * 4.f, 0.15f, 0.f});
        engine::MeshBuilder cup;
        // The stand is 0.3 m high about its own origin, so its top is at 0.15, where the 0.5 m
        // stem centred at 0.4 begins. The cone is turned over to open upward as the bowl.
        cup.add(shapes::cylinder(0.12f, 0.5f, 12), Vec3(0.f, 0.4f, 0.f), Vec3(0.f), Vec3(1.f));
        cup.add(shapes::cone(0.35f, 0.5f), Vec3(0.f, 0.85f, 0.f), Vec3(180.f, 0.f, 0.f), Vec3(1.f));
        cup.add(shapes::box({0.2f, 0.5f, 0.2f}), Vec3(0.42f, 0.9f, 0.f), Vec3(0.f), Vec3(1.f));
        cup.add(shapes::box({0.2f, 0.5f, 0.2f}), Vec3(-0.42f, 0.9f, 0.f), Vec3(0.f), Vec3(1.f));
        stand.addComponent<engine::MeshRenderer>(cup.build(),
                                                 paint({0.95f, 0.78f, 0.2f, 1.f}, 0.8f));
        // The side's sign makes the two turntables spin in opposite directions, at 45 and -45.
        stand.addComponent<game::roa>().speed = side * 45.f;
    }
    Entity& pole = drawable(s, &podium, "SignPole", share(shapes::cylinder(0.06f, 3.f, 10)),
                            paint({0.6f, 0.62f, 0.65f, 1.f}), {-6.f, 1.5f, 0.f});
    // Measured from the pole's centre at y = 1.5, the sign sits at 3.3 and its lower edge at 3.05,
    // just above the pole's top at 3. As the child, it can spin without turning the pole.
    Entity& sign = drawable(s, &pole, "Sign", share(shapes::box({1.4f, 0.5f, 0.08f})),
                            paint({0.98f, 0.78f, 0.1f, 1.f}), {0.f, 1.8f, 0.f});
    sign.addComponent<game::rot>();

    Entity& spawn = placed(s, "DancerSpawn", &podium, {0.f, 0.5f, 0.f});
    // Half a turn faces the dancer back along -z, toward the dance camera 6 m in front. That
    // camera tilts down 10 degrees, which over 6 m lowers its centre line from 2.4 to about 1.3,
    // near the middle of the figure.
    spawn.transform().setLocalEulerAngles({0.f, 180.f, 0.f});
    Entity& watch = placed(s, "DanceCamera", &podium, {0.f, 2.4f, -6.f});
    watch.transform().setLocalEulerAngles({10.f, 0.f, 0.f});
    Entity& light = placed(s, "Spotlight", &podium, {0.f, 4.f, -1.5f});
    auto& spot = light.addComponent<engine::Light>();
    spot.type = engine::LightType::Point;
    spot.color = {1.f, 0.8f, 0.95f, 1.f};
    spot.intensity = 1.6f;
    spot.range = 9.f;
    winner.playerObj = dancer();
    winner.playerSpawnPoint = engine::Ref<Entity>(spawn);
    winner.CameraSpawnPosition = engine::Ref<Entity>(watch);
}

// The opening fly-through: from high over the podium down toward the start line, then the
// chase camera behind the clean runner takes over.
void buildFlyCamera(engine::Scene& s, game::player& clean) {
    Entity& cam = placed(s, "FlyCamera", nullptr, {0.f, 9.f, -16.f});
    cam.setTag("MainCamera");
    cam.transform().setEulerAngles({24.f, 0.f, 0.f});
    cam.addComponent<engine::Camera>().fieldOfView = 60.f;
    auto& follow = cam.addComponent<vehicle::ChaseCamera>();
    follow.target = engine::Ref<Entity>(clean.entity());
    follow.distance = 5.f;
    follow.height = 2.f;
    follow.lookAtHeight = 0.3f;
    // Kept off during the fly-through, because two components steering one transform would fight
    // over it. VectorLerp receives the reference below for the handover.
    follow.setEnabled(false);
    auto& fly = cam.addComponent<game::VectorLerp>();
    fly.lerpTime = 3.f;
    // The last point is on the clean lane, 6 m behind the runner's start and 2 m above it. That is
    // close to the chase settings of 5 back and 2 up, which keeps the jump at the handover small.
    fly.MyPositions = {{6.f, 6.f, -12.f}, {-5.f, 4.f, -11.f}, {-2.5f, 2.6f, -12.f}};
    fly.followCamera = engine::Ref<engine::Component>(follow);
}

}  // namespace

void buildCelebration(engine::Scene& scene) {
    engine::PhysicsModule::install(scene.engine());
    LaneRunner::registerClass();
    // A named object, so the build scope lasts until the function returns; an unnamed temporary
    // would end on this very line.
    engine::Engine::BuildScope building(scene.engine());
    buildGround(scene);
    // The lanes come before the podium and camera because both need this player. The blocked
    // lane's player is not kept, so it gets no dancer, spawn point or dance camera.
    game::player& clean = buildLane(scene, "CleanLane", -2.5f, {0.2f, 0.55f, 0.95f, 1.f}, false);
    buildLane(scene, "BlockedLane", 2.5f, {0.95f, 0.45f, 0.15f, 1.f}, true);
    buildPodium(scene, clean);
    buildFlyCamera(scene, clean);
}

engine::SceneEntry celebrationSceneEntry() {
    return {-1, "Celebration", buildCelebration};
}

}  // namespace content
