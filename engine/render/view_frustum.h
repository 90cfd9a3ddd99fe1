#pragma once
// The volume a camera (or the sun's shadow box) sees, as six planes taken from its
// view-projection matrix, and a test of a bounding sphere against it: what lies wholly
// outside is not sent to the driver.

#include <array>

#include "engine/core/math.h"
#include "engine/render/mesh.h"

namespace engine {

/// A bounding sphere in world space.
struct BoundingSphere {
    Vec3 center{0.f};
    float radius = 0.f;

    /// The sphere around a mesh's box placed by model (scale, turn and move).
    static BoundingSphere around(const Bounds& local, const Mat4& model);
};

class ViewFrustum {
  public:
    /// The frustum of a view-projection matrix (perspective or orthographic, mirrored or not).
    explicit ViewFrustum(const Mat4& viewProjection);

    /// False only when the sphere lies wholly outside one of the planes.
    bool mayContain(const BoundingSphere& s) const;

  private:
    std::array<Vec4, 6> planes_{};  // xyz: inward normal (unit), w: offset
};

}  // namespace engine
