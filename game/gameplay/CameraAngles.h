#pragma once
// CameraAngles: cycles the gameplay camera through five angles with one button. The main
// angle is the car package's chase camera; the other four are fixed offsets around the car
// (high behind, low in front, left side, right side) that the camera eases toward every
// frame. From the second visit of the main angle on, a lower rear ease (`Mainback`) runs
// beside the chase camera until the next press.

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace vehicle {
class ChaseCamera;
}

namespace game {

class CameraAngles : public engine::Component {
  public:
    engine::Ref<engine::Entity> player;  // the car; replaced every frame by the "Player" object
    float distanceDamp = 1.f;            // position easing rate, per second
    float rotationDamp = 1.f;            // rotation easing rate, per second
    engine::Ref<engine::Entity> myT;     // this camera, taken when first activated
    int camCounter = 1;                  // current angle, 1 (main) to 5
    bool main = false;
    bool back = false;
    bool front = false;
    bool left = false;
    bool right = false;
    bool Mainback = false;

    // Offsets in the car's frame (x right, y up, z forward), metres.
    static constexpr engine::Vec3 kBack{0.f, 8.f, -6.f};
    static constexpr engine::Vec3 kMainback{0.f, 6.f, -6.f};
    static constexpr engine::Vec3 kFront{0.f, 2.f, 3.f};
    static constexpr engine::Vec3 kLeft{-2.f, 1.f, 0.f};
    static constexpr engine::Vec3 kRight{2.f, 1.f, 0.f};

    /// Button action: the next angle.
    void CamSwitching();

    static void registerClass();

  protected:
    void onEnable() override;
    void onStart() override;
    void onUpdate() override;

  private:
    void easeToward(const engine::Vec3& offset, float dt);
    void setChaseCamera(bool on);
    void only(bool& angle);
};

}  // namespace game
