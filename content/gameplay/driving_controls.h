#pragma once
// The driving display's controls, shared by every scene the player drives in: the seven
// movable controls, their fourteen places (left- and right-hand layouts), the two control
// groups, the steering wheel and the camera buttons. The level scenes hand these to their
// manager's fields; the test drive uses them as they are.
//
//   DrivingControls            stretched over its parent
//     Places                   fourteen empty rects: leftRace … rightLeftbtnController
//     Racebtn                  accelerator pedal (gas)
//     gasebtn                  brake pedal
//     gearbtn                  gear lever, D N R
//     controllerbtn            handbrake
//     buttoncontrl             group shown for the steering-wheel method
//       steeringbtn            the wheel's place holder …
//         SteeringWheel        … and the wheel itself, scaled by the size setting
//     Steeringcontrl           group shown for the left-right buttons method
//       leftcontrollerbtn, rightControllerbtn
//     CameraButton             next camera angle
//     OrbitButton              orbit view on and off
//
// The controls start in the right-hand layout: pedals and gear on the right, the wheel on
// the left; the left-hand layout mirrors it.

#include <array>

#include "engine/core/scene.h"
#include "engine/ui/rect_transform.h"

namespace game {
class LevelManagerCore;
}

namespace content {

struct DrivingControls {
    engine::Entity* root = nullptr;
    /// The seven movable controls, in the order Racebtn, gasebtn, steeringbtn, gearbtn,
    /// controllerbtn, rightControllerbtn, leftcontrollerbtn; and their places.
    std::array<engine::RectTransform*, 7> controls{};
    std::array<engine::RectTransform*, 7> leftPlaces{};
    std::array<engine::RectTransform*, 7> rightPlaces{};
    engine::Entity* buttoncontrl = nullptr;
    engine::Entity* Steeringcontrl = nullptr;
    engine::Entity* SteeringWheel = nullptr;
    engine::Entity* cameraButton = nullptr;
    engine::Entity* orbitButton = nullptr;
};

/// Builds the controls under a UI parent (a canvas or a panel stretched over it). Call
/// inside an engine build scope.
DrivingControls buildDrivingControls(engine::Scene& scene, engine::Entity& parent);

/// Hands the controls, their places, the groups and the wheel to the manager's scene fields.
void fillDrivingControlFields(game::LevelManagerCore& manager, const DrivingControls& controls);

}  // namespace content
