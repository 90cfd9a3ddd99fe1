#pragma once
// What the autopilot needs to know of a car: its footprint, where its rear axle is and how
// tightly it turns. Plan poses are rear-axle poses (the bicycle model turns about it).

#include "content/cars/car_definition.h"
#include "engine/core/math.h"

namespace content {

struct CarGeometry {
    float width = 1.8f;
    float length = 4.4f;
    float rearAxleToCentre = 1.3f;  // metres from the rear axle forward to the body's centre
    float wheelbase = 2.65f;
    float maxSteer = 38.f;  // degrees at low speed

    /// The tightest turn the route asks for (rear-axle radius), with room for the tyres.
    float planRadius() const;
};

CarGeometry carGeometryOf(const CarDefinition& def);

}  // namespace content
