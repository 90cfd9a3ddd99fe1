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

namespace {

// How far a metre reaches along each axis of an orthographic view-projection.
Vec3 unitsPerMetre(const Mat4& m) {
    auto row = [&](int r) { return Vec3(m[0][r], m[1][r], m[2][r]); };
    return {glm::length(row(0)), glm::length(row(1)), glm::length(row(2))};
}

}  // namespace

ShadowFootprint::ShadowFootprint(const Bounds& local, const Mat4& model,
                                 const Mat4& shadowViewProj) {
    const Mat4 m = shadowViewProj * model;
    lo_ = Vec2(1e30f);
    hi_ = Vec2(-1e30f);
    nearest_ = 1e30f;
    for (int i = 0; i < 8; ++i) {
        const Vec3 p(m * Vec4(local.corner(i), 1.f));
        lo_ = glm::min(lo_, Vec2(p));
        hi_ = glm::max(hi_, Vec2(p));
        nearest_ = std::min(nearest_, p.z);
    }
}

bool ShadowFootprint::mayShadow(const BoundingSphere& receiver, const Mat4& shadowViewProj,
                                float margin) const {
    const Vec3 c(shadowViewProj * Vec4(receiver.center, 1.f));
    const Vec3 units = unitsPerMetre(shadowViewProj);
    const Vec3 r = units * receiver.radius;
    const Vec2 widen = Vec2(units) * margin;
    // Depth grows away from the sun: a receiver wholly nearer the sun than the caster is lit.
    return c.x + r.x >= lo_.x - widen.x && c.x - r.x <= hi_.x + widen.x &&
           c.y + r.y >= lo_.y - widen.y && c.y - r.y <= hi_.y + widen.y &&
           c.z + r.z >= nearest_ - units.z * margin;
}

}  // namespace engine
