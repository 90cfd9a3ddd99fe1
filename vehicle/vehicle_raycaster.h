#pragma once
// VehicleRaycaster: the wheel rays of a car. They skip the car's own body, triggers and the
// layers the car's layer does not collide with.

#include <BulletDynamics/Vehicle/btVehicleRaycaster.h>

namespace engine {
class PhysicsWorld;
class Rigidbody;
}  // namespace engine

namespace vehicle {

class VehicleRaycaster : public btVehicleRaycaster {
  public:
    VehicleRaycaster(engine::PhysicsWorld& world, const engine::Rigidbody& chassis);

    void* castRay(const btVector3& from, const btVector3& to,
                  btVehicleRaycasterResult& result) override;

  private:
    engine::PhysicsWorld& world_;
    const engine::Rigidbody& chassis_;
};

}  // namespace vehicle
