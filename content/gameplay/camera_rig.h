#pragma once
// The gameplay camera rig, shared by the level scenes and the test drive:
//
//   Main Camera    the package's chase camera with CameraAngles (five angles, one button)
//   OrbitCamera    CameraMove, drawn instead of the main camera while its orbit mode is on
//                  (follow mode keeps it trailing the car meanwhile, out of sight)
//
// CameraViewSwitch keeps the two cameras' drawing in step with the orbit mode.

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/scene.h"

namespace engine {
class Camera;
}

namespace game {
class CameraAngles;
class CameraMove;
}  // namespace game

namespace content {

class CameraViewSwitch : public engine::Component {
  public:
    engine::Ref<game::CameraMove> orbit;
    engine::Ref<engine::Camera> mainCamera;
    engine::Ref<engine::Camera> orbitCamera;

  protected:
    void onLateUpdate() override;
};

struct CameraRig {
    engine::Entity* mainCamera = nullptr;
    engine::Entity* orbitCamera = nullptr;
    game::CameraAngles* angles = nullptr;
    game::CameraMove* move = nullptr;
};

/// Builds both cameras behind the car; `steeringWheel` is the on-screen wheel whose input
/// the orbit reads. Call inside an engine build scope.
CameraRig buildCameraRig(engine::Scene& scene, engine::Entity* car, engine::Entity* steeringWheel);

}  // namespace content
