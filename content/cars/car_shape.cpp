/*
 * Describes a car body as functions of z, computed on each call from a copied spec and the profile
 * of its body style. Profile values are fractions of length or height, scaled here to metres. The
 * functions build on each other: the profile's top line and the sill give the shoulder and waist,
 * and the door edges are fitted between the wheel arches and under the shoulder.
 */
#include "content/cars/car_shape.h"

#include <algorithm>
#include <cmath>

namespace content {
namespace {

float smooth(float edge0, float edge1, float x) {
    const float t = std::clamp((x - edge0) / (edge1 - edge0), 0.f, 1.f);
    return t * t * (3.f - 2.f * t);
}

}  // namespace

// The roof height reads the profile, so profile_ must stay declared before roof_ in the class.
CarShape::CarShape(const CarSpec& car)
    : car_(car), profile_(bodyProfile(car.body)), roof_(car.size.y * profile_.roofHeight) {}

float CarShape::top(float z) const {
    const float f = std::clamp(fAt(z), 0.f, 1.f);
    const auto& pts = profile_.top;
    if (pts.empty()) return height() * 0.5f;
    if (f <= pts.front().x) return pts.front().y * height();
    // Interpolates linearly between neighbouring points, which must be sorted from nose to tail.
    // Beyond either end the end point's height holds.
    for (std::size_t i = 1; i < pts.size(); ++i)
        if (f <= pts[i].x) {
            const float t = (f - pts[i - 1].x) / std::max(pts[i].x - pts[i - 1].x, 1e-5f);
            return (pts[i - 1].y + (pts[i].y - pts[i - 1].y) * t) * height();
        }
    return pts.back().y * height();
}

// The arch is a circle about the wheel centre with 1.16 times its radius. A 0.34 m wheel gives
// 0.394 m, so right over the axle the edge rises to 0.734 m. The final cap keeps it 6% of the
// height below the top.
float CarShape::bottom(float z) const {
    float y = profile_.sill * height();
    const float r = car_.wheelRadius;
    const float arch = r * 1.16f;
    for (const float axle : {car_.wheelbase * 0.5f, -car_.wheelbase * 0.5f}) {
        const float dz = z - axle;
        if (std::abs(dz) < arch) y = std::max(y, r + std::sqrt(arch * arch - dz * dz));
    }
    return std::min(y, top(z) - height() * 0.06f);
}

float CarShape::sideX(float z) const {
    const float f = fAt(z);
    // The width factor is 0.92 at the nose, 1 from 8% to 93% of the length, and 0.95 at the tail.
    const float taper = 0.92f + 0.08f * smooth(0.f, 0.08f, f) - 0.05f * smooth(0.93f, 1.f, f);
    return halfWidth() * taper;
}

float CarShape::shoulder(float z) const {
    return std::max(top(z) - height() * 0.07f, bottom(z));
}

float CarShape::waist(float z) const {
    const float a = screenFootZ(), d = rearFootZ();
    const float ya = top(a), yd = top(d);
    if (a - d < 1e-4f) return ya;
    const float t = std::clamp((a - z) / (a - d), 0.f, 1.f);
    return ya + (yd - ya) * t;
}

float CarShape::cabinX(float y, float z) const {
    const float base = sideX(z) * 0.93f;
    const float roofX = halfWidth() * profile_.roofWidth;
    const float w = waist(z);
    const float t = roof_ - w > 1e-4f ? std::clamp((y - w) / (roof_ - w), 0.f, 1.f) : 0.f;
    return base + (roofX - base) * t;
}

float CarShape::doorFrontZ() const {
    // Just behind the front wheel arch or at the windscreen foot, whichever is further back.
    const float archRear = car_.wheelbase * 0.5f - car_.wheelRadius * 1.2f;
    return std::min(screenFootZ() + 0.04f, archRear);
}

float CarShape::doorRearZ() const {
    const float span = std::clamp((doorFrontZ() - roofRearZ()) * 0.55f, 0.7f, 1.15f);
    const float archFront = -car_.wheelbase * 0.5f + car_.wheelRadius * 1.2f;
    // The rear arch has the last word, so the door can end up shorter than the 0.7 m minimum span.
    return std::max(doorFrontZ() - span, archFront);
}

float CarShape::doorBottom() const {
    float y = 0.f;
    // Samples nine stations and keeps the highest edge, so a door with a straight bottom clears
    // the arches at those points.
    for (int i = 0; i <= 8; ++i) {
        const float z = doorFrontZ() + (doorRearZ() - doorFrontZ()) * static_cast<float>(i) / 8.f;
        y = std::max(y, bottom(z));
    }
    return y + 0.03f;
}

float CarShape::doorTop() const {
    return std::min(shoulder(doorFrontZ()), shoulder(doorRearZ())) - 0.015f;
}

engine::Vec3 CarShape::doorHinge() const {
    const float zf = doorFrontZ();
    return {sideX(zf) + 0.002f, 0.f, zf};
}

engine::Vec3 CarShape::headLamp() const {
    const float z = length() * 0.5f;
    const float bottom = profile_.sill * height();
    const float side = sideX(z);
    const float x0 = side * 0.44f, x1 = side * 0.84f;
    return {(x0 + x1) * 0.5f, bottom + (top(z) - bottom) * 0.68f, z};
}

}  // namespace content
