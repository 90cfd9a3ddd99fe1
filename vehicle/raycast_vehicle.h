#pragma once
// RaycastVehicle: Bullet's raycast vehicle, run as a physics step action (before the world
// advances). It rests while its chassis is kinematic (a frozen car has no mass for the
// suspension and tyres to work against), and remembers which wheels touched the ground.

#include <BulletDynamics/Vehicle/btRaycastVehicle.h>

#include <vector>

namespace vehicle {

class RaycastVehicle : public btRaycastVehicle {
  public:
    using btRaycastVehicle::btRaycastVehicle;

    void updateAction(btCollisionWorld* world, btScalar step) override;
    /// Whether the wheel's ray found ground in the last update.
    bool grounded(int wheel) const;

  private:
    std::vector<bool> grounded_;
};

}  // namespace vehicle
