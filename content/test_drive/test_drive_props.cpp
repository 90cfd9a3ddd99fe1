// The test drive's props: a barrier that lifts the first time the car drives into its zone,
// a turntable bay that holds the car in place for 3 s while it turns, and a spinning sign.

#include "content/test_drive/test_drive_props.h"

#include "content/scenes/prop_meshes.h"
#include "engine/anim/animator.h"
#include "engine/core/entity.h"
#include "engine/physics/box_collider.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/shapes.h"
#include "game/gameplay/animationControl.h"
#include "game/gameplay/playMyAnim.h"
#include "game/gameplay/rot.h"

namespace content {
namespace {

using engine::Entity;
using engine::Vec3;
using engine::Vec4;

std::shared_ptr<engine::Material> paint(const Vec4& color) {
    auto m = std::make_shared<engine::Material>("Standard", color);
    m->setFloat("_Specular", 0.2f);
    return m;
}

// Makes an invisible trigger volume whose tag equals its name, so code can recognise it by either.
// A probe on the car counts entries into these zones as well as into the parking spot.
Entity& zone(engine::Scene& s, const char* name, const Vec3& at, const Vec3& size) {
    Entity& e = s.createEntity(name);
    e.setTag(name);
    e.transform().setPosition(at);
    e.addComponent<engine::BoxCollider>(engine::BoxColliderDef{.size = size, .isTrigger = true});
    return e;
}

// A post with a red-and-white arm that swings up about its hinge.
void barrier(engine::Scene& s) {
    Entity& post = s.createEntity("BarrierPost");
    post.transform().setPosition({-20.f, 0.f, 22.f});
    // Half the post's 1.1 height as offset puts its foot on the ground.
    drawable(s, &post, "Post", share(engine::shapes::box({0.3f, 1.1f, 0.3f})),
             paint({0.2f, 0.22f, 0.25f, 1.f}), {0.f, 0.55f, 0.f});
    Entity& arm = s.createEntity("BarrierArm", &post);
    // The arm's origin is the hinge, 1 unit up the post.
    arm.transform().setLocalPosition({0.f, 1.f, 0.f});
    engine::MeshBuilder stripes;
    // Segment centres run from 0.3 to 3.3, so the arm spans 0 to 3.6 along +X with the hinge at
    // its end, not its middle. Even segments are red and odd ones white; the white material below
    // lets those tints show.
    for (int i = 0; i < 6; ++i)
        stripes.add(engine::shapes::box({0.6f, 0.12f, 0.1f}), {0.3f + 0.6f * i, 0.f, 0.f},
                    Vec3(0.f), Vec3(1.f),
                    i % 2 ? Vec4(0.95f, 0.95f, 0.95f, 1.f) : Vec4(0.85f, 0.1f, 0.1f, 1.f));
    arm.addComponent<engine::MeshRenderer>(stripes.build(), paint(Vec4(1.f)));
    auto& lift = arm.addComponent<engine::Animator>();
    // The arm lies along X, so turning about Z raises it. With no parameter to wait for, this is
    // the state the animator falls back on as soon as it is enabled.
    lift.addState(
        {"Lift", "", {engine::MotionKind::Swing, {0.f, 0.f, 1.f}, 0.f, 80.f, 1.f, 1.5f}, {}});
    // While disabled the arm keeps its pose; enabling the animator takes that pose as rest and
    // starts the lift from time zero.
    lift.setEnabled(false);
    // Centred 1 up with a height of 2, the zone reaches down to the ground. It covers x from -19.9
    // to -16.5, lying beneath the lowered arm.
    Entity& z = zone(s, "BarrierZone", {-18.2f, 1.f, 22.f}, {3.4f, 2.f, 3.f});
    z.addComponent<game::animationControl>().AnimObj = engine::Ref<Entity>(arm);
}

// A round bay that turns once a car is on it.
void turntableBay(engine::Scene& s) {
    Entity& bay = zone(s, "LiftZone", {19.f, 1.f, 22.f}, {4.f, 2.f, 5.5f});
    // The bay's origin is 1 above ground, so the disc's centre ends at 0.02, half its thickness,
    // and its underside rests on y = 0. It casts no shadow.
    drawable(s, &bay, "Disc", share(engine::shapes::cylinder(2.9f, 0.04f, 28)),
             paint({0.45f, 0.47f, 0.52f, 1.f}), {0.f, -0.98f, 0.f}, false);
    auto& turn = bay.addComponent<engine::Animator>();
    // With root motion off the animator adds no travel, so the bay turns on the spot.
    turn.applyRootMotion = false;
    turn.addState({"Turn", "", {engine::MotionKind::Spin, {0.f, 1.f, 0.f}, 30.f}, {}});
    turn.setEnabled(false);
    bay.addComponent<game::playMyAnim>();
}

void spinningSign(engine::Scene& s) {
    Entity& pole = s.createEntity("SignPole");
    pole.transform().setPosition({-26.f, 0.f, 27.f});
    drawable(s, &pole, "Pole", share(engine::shapes::cylinder(0.06f, 2.6f, 10)),
             paint({0.6f, 0.62f, 0.65f, 1.f}), {0.f, 1.3f, 0.f});
    Entity& sign = s.createEntity("Sign", &pole);
    sign.transform().setLocalPosition({0.f, 2.9f, 0.f});
    engine::MeshBuilder face;
    // The cylinder is tipped 90 degrees about X so that its round faces look along Z.
    face.add(engine::shapes::cylinder(0.55f, 0.06f, 24), Vec3(0.f), {90.f, 0.f, 0.f}, Vec3(1.f),
             {0.16f, 0.4f, 0.85f, 1.f});
    // An upright, two bars and a short right side form a P. The boxes are 0.08 deep against the
    // disc's 0.06, so the letter stands out 0.01 on both faces.
    face.add(engine::shapes::box({0.12f, 0.6f, 0.08f}), {-0.1f, 0.f, 0.f}, Vec3(0.f), Vec3(1.f));
    face.add(engine::shapes::box({0.3f, 0.12f, 0.08f}), {0.02f, 0.24f, 0.f}, Vec3(0.f), Vec3(1.f));
    face.add(engine::shapes::box({0.3f, 0.12f, 0.08f}), {0.02f, 0.02f, 0.f}, Vec3(0.f), Vec3(1.f));
    face.add(engine::shapes::box({0.1f, 0.3f, 0.08f}), {0.16f, 0.13f, 0.f}, Vec3(0.f), Vec3(1.f));
    sign.addComponent<engine::MeshRenderer>(face.build(), paint(Vec4(1.f)));
    sign.addComponent<game::rot>();
}

}  // namespace

void buildTestDriveProps(engine::Scene& scene) {
    barrier(scene);
    turntableBay(scene);
    spinningSign(scene);
}

}  // namespace content
