#pragma once
// Whether a lamp's light can fall on anything inside a bounding sphere: within its range
// and, for a spot, inside its cone. Surfaces it cannot reach are shaded without it.

#include "engine/render/render_frame.h"
#include "engine/render/view_frustum.h"

namespace engine {

/// False only when no point of the sphere is within the lamp's range (and cone).
bool lightReaches(const LightItem& lamp, const BoundingSphere& s);

}  // namespace engine
