#pragma once
// The side view of each body style, as fractions of the car's length (0 at the nose, 1 at
// the tail) and height (0 at the ground, 1 at the roof): what makes a hatchback a
// hatchback and a pickup a pickup.

#include <vector>

#include "content/cars/car_roster.h"
#include "engine/core/math.h"

namespace content {

struct BodyProfile {
    /// The top line of the lower body (bonnet, waist, boot or bed), nose to tail.
    std::vector<engine::Vec2> top;
    float sill = 0.2f;  // bottom edge of the lower body between the arches
    // The glass house: windscreen foot, roof front, roof rear, rear-window foot (length
    // fractions) on the waist line; the roof at roofHeight.
    float screenFoot = 0.32f, roofFront = 0.48f, roofRear = 0.72f, rearFoot = 0.84f;
    float roofHeight = 1.f;
    float roofWidth = 0.74f;  // the roof's width as a share of the car's
    bool openTop = false;     // a cabriolet: a windscreen and no roof
    bool bed = false;         // a pickup's load bed behind the cab
    float cargoFront = -1.f;  // a truck's box from here to the tail (length fraction)
};

const BodyProfile& bodyProfile(BodyStyle style);

}  // namespace content
