#pragma once
// Whether a lamp's light can fall on anything inside a bounding sphere: within its range
// and, for a spot, inside its cone; and whether a caster's shadow can. Surfaces they cannot
// reach are shaded without them.

#include "engine/render/render_frame.h"
#include "engine/render/view_frustum.h"

namespace engine {

/// False only when no point of the sphere is within the lamp's range (and cone).
bool lightReaches(const LightItem& lamp, const BoundingSphere& s);

/// Where a shadow caster lies in the sun's shadow box (an orthographic view-projection): the
/// rectangle it covers across the sunlight, and its depth nearest the sun. Its shadow falls
/// only within that rectangle and beyond that depth.
class ShadowFootprint {
  public:
    ShadowFootprint(const Bounds& local, const Mat4& model, const Mat4& shadowViewProj);

    /// False only when the caster's shadow, widened by margin metres, cannot touch the sphere.
    bool mayShadow(const BoundingSphere& receiver, const Mat4& shadowViewProj, float margin) const;

  private:
    Vec2 lo_{0.f}, hi_{0.f};
    float nearest_ = 0.f;
};

}  // namespace engine
