#include "engine/render/light_reach.h"

#include <algorithm>
#include <cmath>

namespace engine {

bool lightReaches(const LightItem& lamp, const BoundingSphere& s) {
    const Vec3 v = s.center - lamp.position;
    const float distSq = glm::dot(v, v);
    const float reach = lamp.range + s.radius;
    if (distSq > reach * reach) return false;
    if (lamp.type != LightType::Spot || distSq <= s.radius * s.radius) return true;
    // The sphere against the cone: along the axis, and its distance from the cone's side
    // (the side's normal in the plane of the axis and the centre).
    const Vec3 axis = glm::normalize(lamp.direction);
    const float along = glm::dot(v, axis);
    if (along < -s.radius) return false;  // behind the lamp
    const float cosHalf = std::clamp(lamp.spotCosine, -1.f, 1.f);
    const float sinHalf = std::sqrt(std::max(0.f, 1.f - cosHalf * cosHalf));
    const float across = std::sqrt(std::max(0.f, distSq - along * along));
    return cosHalf * across - sinHalf * along <= s.radius;
}

}  // namespace engine
