/*
 * Creates a chase camera and an orbit camera, then wires them to a switch component that runs
 * every late update. The switch reads the orbit's drag state and enables one camera while
 * disabling the other. Callers get pointers to the parts, so they can fill in what was not known
 * at build time.
 */
#include "content/gameplay/camera_rig.h"

#include "engine/core/entity.h"
#include "engine/render/camera.h"
#include "game/gameplay/CameraAngles.h"
#include "game/gameplay/CameraMove.h"
#include "vehicle/chase_camera.h"

namespace content {

void CameraViewSwitch::onLateUpdate() {
    game::CameraMove* move = orbit.get();
    engine::Camera* main = mainCamera.get();
    engine::Camera* other = orbitCamera.get();
    if (!move || !main || !other) return;
    const bool orbiting = move->canDrag && move->isActiveAndEnabled();
    // Runs only on the update that starts orbiting; enabling the camera first would make this test
    // fail and skip the copy.
    if (orbiting && !other->enabled()) other->copyFrom(*main);
    if (other->enabled() != orbiting) other->setEnabled(orbiting);
    if (main->enabled() == orbiting) main->setEnabled(!orbiting);
}

namespace {

engine::Camera& camera(engine::Entity& e) {
    // A camera already on the entity keeps its own settings.
    auto* c = e.getComponent<engine::Camera>();
    if (!c) {
        c = &e.addComponent<engine::Camera>();
        c->fieldOfView = 60.f;
        c->farClipPlane = 400.f;
    }
    return *c;
}

}  // namespace

CameraRig buildCameraRig(engine::Scene& scene, engine::Entity* car, engine::Entity* steeringWheel) {
    CameraRig rig;
    engine::Entity& main = scene.createEntity("Main Camera");
    main.setTag("MainCamera");
    engine::Camera& mainCam = camera(main);
    auto& chase = main.addComponent<vehicle::ChaseCamera>();
    chase.target = car;
    // Must precede the orbit camera's placement below, which reads this position.
    if (car) chase.snapToTarget();
    rig.angles = &main.addComponent<game::CameraAngles>();
    rig.mainCamera = &main;

    engine::Entity& orbit = scene.createEntity("OrbitCamera");
    engine::Camera& orbitCam = camera(orbit);
    orbitCam.depth = 1.f;
    orbitCam.setEnabled(false);
    rig.move = &orbit.addComponent<game::CameraMove>();
    rig.move->mySteer = steeringWheel;
    if (car) orbit.transform().setPosition(main.transform().position());
    rig.orbitCamera = &orbit;

    auto& view = orbit.addComponent<CameraViewSwitch>();
    view.orbit = rig.move;
    view.mainCamera = &mainCam;
    view.orbitCamera = &orbitCam;
    return rig;
}

}  // namespace content
