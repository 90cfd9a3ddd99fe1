/*
 * Eases the camera's bearing around the car and its height toward their resting values each late
 * update, then sets position and aim in place(). The two eased values are read back from the
 * camera's own position, so no smoothing state is stored and a camera moved by other code eases on
 * from there. Distance is not eased. place() uses target unchecked, so resolveTarget() must have
 * returned a car first, as both callers ensure.
 */
#include "vehicle/chase_camera.h"

#include <cmath>

#include "engine/core/engine.h"
#include "engine/core/entity.h"
#include "engine/core/scene.h"

namespace vehicle {
namespace {

// Share of the way to go this frame for an easing rate per second (frame-rate independent).
float ease(float rate, float dt) {
    // With rate 3 and a step of 0.02 s this is 1 - e^-0.06, about 0.058; a negative rate counts as
    // 0 and holds the camera still.
    return 1.f - std::exp(-std::max(0.f, rate) * dt);
}

float yawOf(const engine::Vec3& forward) {
    return glm::degrees(std::atan2(forward.x, forward.z));
}

float towardAngle(float from, float to, float t) {
    // Wraps the difference so the turn takes the short way: from 170 to -170 is -340, plus 540 is
    // 200, minus 180 is +20. Both yaws come from atan2, so the sum stays positive and fmod behaves
    // as a true modulo.
    const float d = std::fmod(to - from + 540.f, 360.f) - 180.f;
    return from + d * t;
}

}  // namespace

engine::Entity* ChaseCamera::resolveTarget() {
    if (!target) target = entity().scene().engine().findWithTag("Player");
    return target.get();
}

void ChaseCamera::snapToTarget() {
    engine::Entity* car = resolveTarget();
    if (!car) return;
    place(yawOf(car->transform().forward()), car->transform().position().y + height);
}

void ChaseCamera::onLateUpdate() {
    engine::Entity* car = resolveTarget();
    if (!car) return;
    const float dt = entity().scene().engine().time().deltaTime;
    const float carYaw = yawOf(car->transform().forward());
    const engine::Vec3 toCamera = transform().position() - car->transform().position();
    // Negated to point from the camera to the car, so a camera straight behind has the car's own
    // yaw.
    const float camYaw = yawOf(-toCamera);
    const float yaw = towardAngle(camYaw, carYaw, ease(rotationDamping, dt));
    const float wantY = car->transform().position().y + height;
    const float y =
        transform().position().y + (wantY - transform().position().y) * ease(heightDamping, dt);
    place(yaw, y);
}

void ChaseCamera::place(float yawDegrees, float y) {
    engine::Entity* car = target.get();
    const float r = glm::radians(yawDegrees);
    const engine::Vec3 behind(-std::sin(r) * distance, 0.f, -std::cos(r) * distance);
    engine::Vec3 p = car->transform().position() + behind;
    p.y = y;
    transform().setPosition(p);
    transform().lookAt(car->transform().position() + engine::Vec3(0.f, lookAtHeight, 0.f));
}

}  // namespace vehicle
