// The cameras of a level scene: the gameplay camera rig (the chase camera with its five
// angles, and the orbit view) and the camera shown with the level-complete panel, which rides
// on the chase camera a little higher, looking down on the parked car.

#include "content/gameplay/camera_rig.h"
#include "content/gameplay/gameplay_scene_parts.h"
#include "engine/render/camera.h"
#include "vehicle/chase_camera.h"

namespace content::gameplay {

void buildCameras(GameplayScene& g) {
    // The five angles and the orbit view; the orbit learns the wheel from the driving display.
    const CameraRig rig = buildCameraRig(g.scene, nullptr, nullptr);
    auto* chase = rig.mainCamera->getComponent<vehicle::ChaseCamera>();
    chase->distance = 7.5f;
    chase->height = 3.4f;
    g.orbit = rig.move;

    engine::Entity& complete = g.scene.createEntity("LevelCompleteCamera", rig.mainCamera);
    complete.transform().setLocalPosition({0.f, 2.5f, 1.5f});
    complete.transform().setLocalEulerAngles({22.f, 0.f, 0.f});
    engine::Camera& camera = complete.addComponent<engine::Camera>();
    camera.fieldOfView = 55.f;
    camera.depth = 1.f;
    complete.setActive(false);
    g.manager.LevelCompleteCamera = engine::Ref<engine::Entity>(complete);
}

}  // namespace content::gameplay
