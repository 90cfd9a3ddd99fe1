#include "engine/render/view_frustum.h"

#include <cmath>

namespace engine {

BoundingSphere BoundingSphere::around(const Bounds& local, const Mat4& model) {
    return {Vec3(model * Vec4(local.center(), 1.f)),
            0.5f * glm::length(local.size() * scaleOf(model))};
}

ViewFrustum::ViewFrustum(const Mat4& m) {
    // A point is seen when -w <= x, y, z <= w in clip space; each inequality is a plane in
    // world space made of the matrix's rows (GLM stores columns: m[column][row]).
    auto row = [&](int r) { return Vec4(m[0][r], m[1][r], m[2][r], m[3][r]); };
    const Vec4 w = row(3);
    for (int axis = 0; axis < 3; ++axis) {
        planes_[static_cast<std::size_t>(axis * 2)] = w + row(axis);
        planes_[static_cast<std::size_t>(axis * 2 + 1)] = w - row(axis);
    }
    for (Vec4& p : planes_) {
        const float len = glm::length(Vec3(p));
        if (len > 0.f) p /= len;
    }
}

bool ViewFrustum::mayContain(const BoundingSphere& s) const {
    for (const Vec4& p : planes_)
        if (glm::dot(Vec3(p), s.center) + p.w < -s.radius) return false;
    return true;
}

}  // namespace engine
