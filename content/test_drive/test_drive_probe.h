#pragma once
// TestDriveProbe: on the test-drive car, logs and counts every trigger entry and collision,
// so scripts can check them ("TestDrive: trigger entered ParkingSpot (Comple)").

#include <string>

#include "engine/core/component.h"

namespace content {

class TestDriveProbe : public engine::Component {
  public:
    int triggerEnters = 0;
    int collisionEnters = 0;
    std::string lastTrigger;    // name of the last trigger entered
    std::string lastCollision;  // name of the last object hit

    /// Makes the probe's fields readable from the console (TestDriveProbe.triggerEnters).
    static void registerClass();

  protected:
    void onTriggerEnter(engine::Collider& other) override;
    void onCollisionEnter(const engine::Collision& collision) override;
};

}  // namespace content
