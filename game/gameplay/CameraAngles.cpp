/*
 * Moves the camera among angles chosen by a set of flags. A button press advances camCounter and
 * sets the flags; each frame the update reads them, easing toward the offset of a set flag and
 * keeping the chase camera enabled while main is set.
 */
#include "game/gameplay/CameraAngles.h"

#include <algorithm>

#include "engine/core/class_registry.h"
#include "engine/core/engine.h"
#include "engine/core/entity.h"
#include "engine/core/scene.h"
#include "vehicle/chase_camera.h"

namespace game {

void CameraAngles::registerClass() {
    engine::registerClass<CameraAngles>("CameraAngles")
        .op("CamSwitching", &CameraAngles::CamSwitching)
        .field("player", &CameraAngles::player)
        .field("distanceDamp", &CameraAngles::distanceDamp)
        .field("rotationDamp", &CameraAngles::rotationDamp)
        .field("camCounter", &CameraAngles::camCounter)
        .field("main", &CameraAngles::main)
        .field("back", &CameraAngles::back)
        .field("front", &CameraAngles::front)
        .field("left", &CameraAngles::left)
        .field("right", &CameraAngles::right)
        .field("Mainback", &CameraAngles::Mainback);
}

void CameraAngles::onEnable() {
    if (!myT) myT = &entity();
}

void CameraAngles::onStart() {
    entity().scene().engine().time().timeScale = 1.f;
    main = true;
    back = front = left = right = false;
    setChaseCamera(true);
}

void CameraAngles::onUpdate() {
    // Looked up again each frame, since the car may be gone or replaced; easeToward uses player
    // unchecked, so the eases run only when one is found.
    player = entity().scene().engine().findWithTag("Player");
    const float dt = entity().scene().engine().time().deltaTime;
    if (player) {
        if (back) easeToward(kBack, dt);
        if (Mainback) easeToward(kMainback, dt);
        if (front) easeToward(kFront, dt);
        if (left) easeToward(kLeft, dt);
        if (right) easeToward(kRight, dt);
    }
    // This is what turns the chase camera back on after a full cycle; CamSwitching only ever turns
    // it off.
    if (main) setChaseCamera(true);
}

void CameraAngles::easeToward(const engine::Vec3& offset, float dt) {
    engine::Transform& car = player->transform();
    engine::Transform& cam = myT ? myT->transform() : transform();
    // The offset turns with the car: for an upright car at the origin facing +x, kBack (0, 8, -6)
    // gives (-6, 8, 0).
    const engine::Vec3 wanted = car.position() + car.rotation() * offset;
    // Share of the remaining gap closed this frame: rate 1 at dt 0.02 closes 2 percent. The clamp
    // keeps a long frame from overshooting.
    const float tPos = std::clamp(distanceDamp * dt, 0.f, 1.f);
    cam.setPosition(glm::mix(cam.position(), wanted, tPos));
    const engine::Vec3 look = car.position() - cam.position();
    // Closer than about 0.0001 there is no usable direction to normalize, so the old rotation
    // stays.
    if (glm::dot(look, look) < 1e-8f) return;
    const engine::Quat wantedRotation = glm::quatLookAtLH(glm::normalize(look), car.up());
    const float tRot = std::clamp(rotationDamp * dt, 0.f, 1.f);
    cam.setRotation(glm::slerp(cam.rotation(), wantedRotation, tRot));
}

void CameraAngles::setChaseCamera(bool on) {
    if (auto* chase = entity().getComponent<vehicle::ChaseCamera>()) chase->setEnabled(on);
}

void CameraAngles::only(bool& angle) {
    // Clear first, set second: angle refers to one of these same members.
    main = back = front = left = right = Mainback = false;
    angle = true;
}

void CameraAngles::CamSwitching() {
    ++camCounter;
    switch (camCounter) {
        case 2:
            only(back);
            // The next three angles follow this one and rely on the chase camera already being
            // off.
            setChaseCamera(false);
            break;
        case 3:
            only(front);
            break;
        case 4:
            only(left);
            break;
        case 5:
            only(right);
            break;
        case 6:
            only(main);
            // Must come after only(), which clears Mainback. With the counter back at 1, the next
            // press goes to case 2.
            Mainback = true;
            camCounter = 1;
            break;
        default:
            break;
    }
}

}  // namespace game
