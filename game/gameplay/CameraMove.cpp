/*
 * Places the camera in late update in one of two ways picked by canDrag: a touch-driven orbit
 * around the target, or a damped follow behind it. While there is a target, either way ends by
 * aiming at it. The button actions switch between the two by setting canDrag and camCounter
 * together. The follow reads yaw and height back from the camera's own transform, so it continues
 * from the values the orbit left there.
 */
#include "game/gameplay/CameraMove.h"

#include <algorithm>
#include <cmath>

#include "engine/core/class_registry.h"
#include "engine/core/engine.h"
#include "engine/core/entity.h"
#include "engine/core/scene.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "game/gameplay/GoCr.h"
#include "vehicle/steering_wheel_control.h"

namespace game {
namespace {

// Heading in degrees from -180 to 180: 0 faces +z and 90 faces +x.
float yawOf(const engine::Transform& t) {
    const engine::Vec3 f = t.forward();
    return glm::degrees(std::atan2(f.x, f.z));
}

// From `from` toward `to` by the shorter arc, by share t.
float towardAngle(float from, float to, float t) {
    // From 350 to 10 the difference is -340, which becomes 20, so half way gives 360. The result
    // may leave the 0 to 360 range, which is harmless to the sine and cosine it feeds.
    float d = std::fmod(to - from, 360.f);
    if (d < 0.f) d += 360.f;
    if (d > 180.f) d -= 360.f;
    return from + d * t;
}

}  // namespace

void CameraMove::registerClass() {
    engine::registerClass<CameraMove>("CameraMove")
        .op("ChangeCam", &CameraMove::ChangeCam)
        .op("reverseCam", &CameraMove::reverseCam)
        .op("forWardCam", &CameraMove::forWardCam)
        .op("Test", &CameraMove::Test)
        .field("target", &CameraMove::target)
        .field("distance", &CameraMove::distance)
        .field("height", &CameraMove::height)
        .field("heightDamping", &CameraMove::heightDamping)
        .field("rotationDamping", &CameraMove::rotationDamping)
        .field("cameraSpeed", &CameraMove::cameraSpeed)
        .field("x", &CameraMove::x)
        .field("y", &CameraMove::y_)
        .field("xSpeed", &CameraMove::xSpeed)
        .field("ySpeed", &CameraMove::ySpeed)
        .field("yMinLimit", &CameraMove::yMinLimit)
        .field("yMaxLimit", &CameraMove::yMaxLimit)
        .field("yOffset", &CameraMove::yOffset)
        .field("mySteer", &CameraMove::mySteer)
        .field("canDrag", &CameraMove::canDrag)
        .field("camCounter", &CameraMove::camCounter);
}

// Begins in follow mode whatever the fields held before, and looks the target up once, not every
// frame.
void CameraMove::onStart() {
    canDrag = false;
    camCounter = 1;
    target = entity().scene().engine().findWithTag("Player");
}

// Takes off at most one full turn before limiting, so 370 counts as 10. std::clamp requires that
// minLimit is not above maxLimit.
float CameraMove::clampPitch(float y, int minLimit, int maxLimit) {
    if (y < -360.f) y += 360.f;
    if (y > 360.f) y -= 360.f;
    return std::clamp(y, static_cast<float>(minLimit), static_cast<float>(maxLimit));
}

// A missing wheel reads as 0, the same as one at rest, so the view can still be dragged without
// it.
float CameraMove::steeringInput() const {
    auto* wheel = mySteer ? mySteer->getComponent<vehicle::SteeringWheelControl>() : nullptr;
    return wheel ? wheel->input() : 0.f;
}

void CameraMove::onLateUpdate() {
    // In drag mode without a camera component nothing moves the camera; it only keeps aiming at
    // the target.
    if (canDrag && target && entity().getComponent<engine::Camera>()) orbit();
    if (!target) return;
    if (!canDrag) follow(entity().scene().engine().time().deltaTime);
    // Comes after the move because it aims from the new position. It replaces the rotation set by
    // orbit, and the yaw it leaves is where the next follow step starts.
    transform().lookAt(target->transform().position());
}

void CameraMove::orbit() {
    // One finger moving, and the wheel not in use: the finger turns the view.
    if (engine::Input::touchCount() == 1) {
        const engine::Touch touch = engine::Input::getTouch(0);
        if (touch.phase == engine::TouchPhase::Moved && steeringInput() == 0.f) {
            const float rightward = touch.deltaPosition.x;
            const float upward = -touch.deltaPosition.y;  // touch pixels count downward
            x += rightward * xSpeed * 0.02f;
            // The two minus signs cancel, so dragging down raises the pitch: with ySpeed 50, 10
            // pixels down makes upward -10 and adds 10 degrees.
            y_ -= upward * ySpeed * 0.02f;
        }
    }
    y_ = clampPitch(y_, yMinLimit, yMaxLimit);
    const engine::Quat rotation = engine::quatFromEulerDegrees({y_, x, 0.f});
    // Backs off by distance along the view direction from a point yOffset above the target.
    const engine::Vec3 wanted = target->transform().position() + engine::Vec3(0.f, yOffset, 0.f) +
                                rotation * engine::Vec3(0.f, 0.f, -distance);
    // cameraSpeed is a share per frame, not per second: 0.1 closes a tenth of the gap, and 1 or
    // more jumps straight there.
    transform().setPosition(
        glm::mix(transform().position(), wanted, std::clamp(cameraSpeed, 0.f, 1.f)));
    transform().setRotation(rotation);
}

void CameraMove::follow(float dt) {
    const engine::Transform& car = target->transform();
    const float yaw =
        towardAngle(yawOf(transform()), yawOf(car), std::clamp(rotationDamping * dt, 0.f, 1.f));
    const float wantHeight = car.position().y + height;
    const float nowHeight = transform().position().y;
    const float newHeight =
        nowHeight + (wantHeight - nowHeight) * std::clamp(heightDamping * dt, 0.f, 1.f);
    const float r = glm::radians(yaw);
    // Only yaw and height are eased; the horizontal distance is exact every frame. With yaw 90 and
    // distance 6 the camera sits 6 units toward -x from the car.
    engine::Vec3 p = car.position() - engine::Vec3(std::sin(r), 0.f, std::cos(r)) * distance;
    p.y = newHeight;
    transform().setPosition(p);
}

// Decides by camCounter, not canDrag: 1 means follow and switches to dragging, while any other
// value returns to follow.
void CameraMove::ChangeCam() {
    if (camCounter == 1) {
        canDrag = true;
        camCounter = 0;
    } else {
        canDrag = false;
        camCounter = 1;
    }
}

void CameraMove::reverseCam() {
    canDrag = true;
    camCounter = 0;
}

void CameraMove::forWardCam() {
    canDrag = false;
    camCounter = 1;
}

void CameraMove::Test() {
    // Does nothing unless both the instance and its uibut entity exist.
    if (GoCr* go = GoCr::_Instance)
        if (engine::Entity* buttons = go->uibut.get()) buttons->setActive(true);
}

}  // namespace game
