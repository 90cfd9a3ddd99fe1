#pragma once
// Drag: the per-step velocity damping of a rigid body.
//
// Each physics step of dt seconds multiplies the velocity by 1 / (1 + drag * dt), so drag 0
// keeps the velocity and a larger drag stops a coasting body sooner. The same law applies
// to angular velocity with the angular drag.

#include <algorithm>
#include <cmath>

namespace engine {

/// The factor one step applies to the velocity.
inline float dragFactorPerStep(float drag, float dt) {
    return 1.f / (1.f + std::max(0.f, drag) * dt);
}

/// Bullet's damping coefficient d (velocity *= (1 - d)^dt) that gives the drag law above
/// for steps of dt.
inline float bulletDamping(float drag, float dt) {
    if (drag <= 0.f || dt <= 0.f) return 0.f;
    const double d = 1.0 - std::pow(1.0 + double(drag) * dt, -1.0 / dt);
    return static_cast<float>(std::clamp(d, 0.0, 1.0));
}

}  // namespace engine
