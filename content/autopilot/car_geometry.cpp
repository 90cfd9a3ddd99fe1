#include "content/autopilot/car_geometry.h"

#include <algorithm>
#include <cmath>

namespace content {

float CarGeometry::planRadius() const {
    // The wheels take a moment to reach full lock and slip a little at it: plan on 80 %.
    const float steer = glm::radians(std::max(10.f, maxSteer * 0.8f));
    return wheelbase / std::tan(steer);
}

CarGeometry carGeometryOf(const CarDefinition& def) {
    CarGeometry g;
    g.width = def.bodySize.x;
    g.length = def.bodySize.z;
    float front = -1e9f, rear = 1e9f;
    for (const vehicle::WheelDef& w : def.vehicle.wheels) {
        front = std::max(front, w.position.z);
        rear = std::min(rear, w.position.z);
    }
    if (front > rear) {
        g.wheelbase = front - rear;
        g.rearAxleToCentre = def.bodyCenter.z - rear;
    }
    g.maxSteer = def.vehicle.steerAngle;
    return g;
}

}  // namespace content
