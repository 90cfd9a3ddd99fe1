#pragma once
// CameraMove: a second pair of views for the gameplay camera. Follow mode trails the car's
// heading smoothly; orbit mode turns about the car as the player drags one finger across
// the screen while not touching the steering wheel (yaw unbounded, pitch held between the
// limits). It runs after every other per-frame step.

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace game {

class CameraMove : public engine::Component {
  public:
    engine::Ref<engine::Entity> target;  // the car, the "Player" object at scene start
    float distance = 10.f;               // metres from the target, both modes
    float height = 5.f;                  // follow: metres above the target
    float heightDamping = 2.f;           // follow: per second
    float rotationDamping = 3.f;         // follow: per second
    float cameraSpeed = 5.f;             // orbit: share of the way per frame, clamped to 0..1
    float x = 0.f;                       // orbit: yaw, degrees
    float xSpeed = 175.f;                // orbit: yaw per pixel of finger travel, × 0.02
    float ySpeed = 75.f;                 // orbit: pitch per pixel of finger travel, × 0.02
    int yMinLimit = 10;                  // orbit: pitch limits, degrees
    int yMaxLimit = 80;
    float yOffset = 0.f;                  // orbit: height of the orbit centre above the target
    engine::Ref<engine::Entity> mySteer;  // the on-screen steering wheel
    bool canDrag = false;                 // true: orbit mode; false: follow mode
    int camCounter = 1;                   // 1 in follow mode, 0 in orbit mode

    /// Orbit pitch, degrees.
    float pitch() const { return y_; }
    void setPitch(float degrees) { y_ = degrees; }

    // Button actions.
    void ChangeCam();
    void reverseCam();
    void forWardCam();
    /// Shows the on-screen driving buttons again (reached from scene content only).
    void Test();

    /// The pitch brought into range as the orbit does it: one turn off either way, then
    /// clamped to the limits.
    static float clampPitch(float y, int minLimit, int maxLimit);

    static void registerClass();

  protected:
    void onStart() override;
    void onLateUpdate() override;

  private:
    float steeringInput() const;
    void orbit();
    void follow(float dt);

    float y_ = 0.f;
};

}  // namespace game
