#pragma once
// VectorLerp: a camera fly-through over a loop of points. It eases the object toward the
// current point and moves on to the next one when its own step count t passes 0.9; after
// lerpTime seconds it switches itself off and the follow camera on the same object on.

#include <cstdint>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace game {

class VectorLerp : public engine::Component {
  public:
    float lerpTime = 2.f;                   // 0..4: easing per second, and the seconds it flies
    std::vector<engine::Vec3> MyPositions;  // the points, in order
    engine::Ref<engine::Component> followCamera;  // switched on at the end (scene content)
    std::int32_t PosIndex = 0;                    // state
    std::int32_t Length = 0;                      // state
    float t = 0.f;                                // state

    void Disable_script();

    static void registerClass();

  protected:
    void onStart() override;
    void onUpdate() override;
};

}  // namespace game
