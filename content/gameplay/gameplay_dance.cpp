// The effects of a level scene (the confetti over a parked car and the sparks of a crash) and
// the dance celebration of the level-based scenes: a stage with three figures in front of the
// camera (each answers the flags Dance0, Dance1 and Dance2 with its own moves) and its skip
// button.

#include "content/gameplay/gameplay_scene_parts.h"
#include "content/scenes/ui_builder.h"
#include "engine/anim/animator.h"
#include "engine/core/engine.h"
#include "engine/core/strings.h"
#include "engine/render/light.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/shapes.h"
#include "game/gameplay/GameManager.h"

namespace content::gameplay {
namespace {

using engine::MotionDef;
using engine::MotionKind;
using engine::Vec3;
using engine::Vec4;

void addMesh(engine::Entity& e, engine::Mesh mesh, const Vec4& colour) {
    e.addComponent<engine::MeshRenderer>(std::make_shared<const engine::Mesh>(std::move(mesh)),
                                         std::make_shared<engine::Material>("Standard", colour));
}

engine::Entity& part(GameplayScene& g, engine::Entity& parent, const std::string& name,
                     const Vec3& at) {
    engine::Entity& e = g.scene.createEntity(name, &parent);
    e.transform().setLocalPosition(at);
    return e;
}

// A dancer: body, head and arms; its animator plays one move per flag.
engine::Animator& figure(GameplayScene& g, engine::Entity& stage, int i, const Vec4& colour) {
    engine::Entity& root =
        part(g, stage, engine::cat("girl", i + 1), {static_cast<float>(i - 1) * 1.4f, 0.4f, 0.f});
    addMesh(part(g, root, "Body", {0.f, 0.65f, 0.f}), engine::shapes::cylinder(0.22f, 0.9f),
            colour);
    addMesh(part(g, root, "Skirt", {0.f, 0.3f, 0.f}), engine::shapes::cone(0.38f, 0.5f), colour);
    addMesh(part(g, root, "Head", {0.f, 1.3f, 0.f}), engine::shapes::sphere(0.2f),
            {0.95f, 0.8f, 0.66f, 1.f});
    for (float side : {-1.f, 1.f}) {
        engine::Entity& arm =
            part(g, root, side < 0 ? "ArmLeft" : "ArmRight", {side * 0.3f, 0.85f, 0.f});
        arm.transform().setLocalEulerAngles({0.f, 0.f, side * 40.f});
        addMesh(arm, engine::shapes::cylinder(0.06f, 0.6f), {0.95f, 0.8f, 0.66f, 1.f});
    }
    auto& animator = root.addComponent<engine::Animator>();
    animator.applyRootMotion = false;
    animator.addState(
        {"Dance0", "Dance0", MotionDef{.kind = MotionKind::Dance, .frequency = 2.f}, {}});
    animator.addState(
        {"Dance1", "Dance1", MotionDef{.kind = MotionKind::Spin, .speed = 240.f}, {}});
    animator.addState({"Dance2",
                       "Dance2",
                       MotionDef{.kind = MotionKind::Bob, .amplitude = 0.25f, .frequency = 2.5f},
                       {}});
    animator.addState({"Idle", "", MotionDef{.kind = MotionKind::Sway, .amplitude = 4.f}, {}});
    return animator;
}

engine::Blueprint effect(const std::string& name, engine::ParticleSettings settings) {
    settings.playOnAwake = true;
    return {name, [settings](engine::Entity& root) {
                root.addComponent<engine::ParticleSystem>().settings = settings;
                // The effect removes itself once its particles have flown.
                root.scene().engine().destroy(root,
                                              settings.lifetime + settings.lifetimeJitter + 0.5f);
            }};
}

}  // namespace

DanceStage buildDanceStage(GameplayScene& g) {
    // The stage rides in front of the main camera, so it is in view wherever the car stopped.
    engine::Entity* camera = g.scene.findPath("/Main Camera");
    if (!camera) return {};
    engine::Entity& stage = g.scene.createEntity("DanceObj", camera);
    stage.transform().setLocalPosition({0.f, -1.6f, 6.f});
    stage.transform().setLocalEulerAngles({0.f, 180.f, 0.f});
    addMesh(part(g, stage, "Stage", {0.f, 0.2f, 0.f}), engine::shapes::box({5.f, 0.4f, 2.2f}),
            {0.28f, 0.12f, 0.42f, 1.f});
    engine::Entity& spot = part(g, stage, "Spotlight", {0.f, 3.f, -1.5f});
    auto& light = spot.addComponent<engine::Light>();
    light.type = engine::LightType::Point;
    light.color = {1.f, 0.75f, 0.95f, 1.f};
    light.intensity = 2.f;
    light.range = 8.f;
    const Vec4 colours[] = {
        {0.95f, 0.3f, 0.5f, 1.f}, {0.3f, 0.7f, 0.95f, 1.f}, {0.98f, 0.78f, 0.2f, 1.f}};
    DanceStage out;
    out.stage = &stage;
    for (int i = 0; i < 3; ++i)
        out.figures[static_cast<std::size_t>(i)] = &figure(g, stage, i, colours[i]);
    stage.setActive(false);
    return out;
}

void buildDance(GameplayScene& g, game::GameManager& m) {
    const DanceStage dance = buildDanceStage(g);
    if (!dance.stage) return;
    m.girl1 = engine::Ref<engine::Animator>(dance.figures[0]);
    m.girl2 = engine::Ref<engine::Animator>(dance.figures[1]);
    m.girl3 = engine::Ref<engine::Animator>(dance.figures[2]);
    m.DanceObj = engine::Ref<engine::Entity>(dance.stage);

    engine::Button& skip =
        managerOp(g, g.canvas, "SkipButton", "SKIP", "StopCouroutineComplete",
                  {.anchor = {1.f, 0.f}, .size = {260, 100}, .position = {-170, 300}});
    skip.entity().setActive(false);
    m.SkipButton = engine::Ref<engine::Entity>(skip.entity());
}

void buildEffects(GameplayScene& g) {
    engine::Entity* camera = g.scene.findPath("/Main Camera");
    if (!camera) return;
    // Where the confetti goes off: a little above the road in front of the camera.
    g.celebrationPoint = &part(g, *camera, "FireworkPos", {0.f, -0.5f, 7.f});
    engine::ParticleSettings confetti;
    confetti.burstCount = 160;
    confetti.speedMin = 5.f;
    confetti.speedMax = 10.f;
    confetti.coneAngle = 40.f;
    g.celebrationEffect = effect("Celebration", confetti);
    engine::ParticleSettings sparks;
    sparks.burstCount = 50;
    sparks.lifetime = 0.7f;
    sparks.lifetimeJitter = 0.2f;
    sparks.size = 0.08f;
    sparks.coneAngle = 70.f;
    sparks.colors = {{1.f, 0.85f, 0.3f, 1.f}, {1.f, 0.55f, 0.15f, 1.f}, {0.9f, 0.9f, 0.9f, 1.f}};
    g.crashEffect = effect("CrashSparks", sparks);
}

}  // namespace content::gameplay
