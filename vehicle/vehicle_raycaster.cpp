/*
 * Answers Bullet's wheel rays through the engine's own raycast, so that suspension follows the
 * engine's collision layers. castRay converts the ray, filters it by the chassis, and translates
 * the hit back into Bullet's result.
 */
#include "vehicle/vehicle_raycaster.h"

#include "engine/core/entity.h"
#include "engine/physics/bullet_math.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"

namespace vehicle {

VehicleRaycaster::VehicleRaycaster(engine::PhysicsWorld& world, const engine::Rigidbody& chassis)
    : world_(world), chassis_(chassis) {}

void* VehicleRaycaster::castRay(const btVector3& from, const btVector3& to,
                                btVehicleRaycasterResult& result) {
    const engine::Vec3 a = engine::toVec3(from);
    const engine::Vec3 ray = engine::toVec3(to) - a;
    const float length = glm::length(ray);
    engine::RaycastOptions options;
    options.layerMask = engine::PhysicsLayers::maskFor(chassis_.entity().layer());
    options.ignoreBody = &chassis_;
    auto hit = world_.raycast(a, ray, length, options);
    if (!hit || !hit->collider) return nullptr;
    result.m_hitPointInWorld = engine::toBt(hit->point);
    result.m_hitNormalInWorld = engine::toBt(hit->normal);
    // Bullet wants the hit as a share of the ray: 0.28 m along a 0.56 m ray gives 0.5.
    result.m_distFraction = hit->distance / length;
    // Bullet reads a non-null pointer as ground contact.
    return hit->collider;
}

}  // namespace vehicle
