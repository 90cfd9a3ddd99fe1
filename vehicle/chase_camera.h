#pragma once
// ChaseCamera: puts its entity (the camera) behind the car and above it, following the car's
// heading smoothly, looking at the car. It runs after every other per-frame step; switch it
// off and on with setEnabled. With no target set it follows the object tagged "Player".

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace vehicle {

class ChaseCamera : public engine::Component {
  public:
    engine::Ref<engine::Entity> target;
    float distance = 6.5f;        // metres behind the car
    float height = 2.4f;          // metres above the car's origin
    float lookAtHeight = 0.8f;    // metres above the car's origin the camera looks at
    float heightDamping = 2.f;    // per second
    float rotationDamping = 3.f;  // per second

    /// Jumps to the resting place behind the target (scene start, after a teleport).
    void snapToTarget();

  protected:
    void onLateUpdate() override;

  private:
    engine::Entity* resolveTarget();
    void place(float yawDegrees, float y);
};

}  // namespace vehicle
