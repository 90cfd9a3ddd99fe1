/*
 * Fills in the sedan's definition; the four wheels come from one helper and differ in model path,
 * position and axle.
 */
#include "content/cars/sedan.h"

namespace content {
namespace {

vehicle::WheelDef wheel(const char* model, float x, float z, bool front) {
    vehicle::WheelDef w;
    w.model = model;
    w.position = {x, 0.28f, z};
    w.radius = 0.34f;
    // One flag settles the axle's role: front wheels steer and drive, rear wheels take the
    // handbrake.
    w.steer = front;
    w.power = front;
    w.handbrake = !front;
    return w;
}

}  // namespace

CarDefinition sedanDefinition() {
    CarDefinition car;
    car.name = "Sedan";
    car.vehicle.wheels = {wheel("Wheels/FrontLeft", -0.78f, 1.35f, true),
                          wheel("Wheels/FrontRight", 0.78f, 1.35f, true),
                          wheel("Wheels/RearLeft", -0.78f, -1.3f, false),
                          wheel("Wheels/RearRight", 0.78f, -1.3f, false)};
    car.vehicle.lowBeamHeadlights = "Lights/LowBeam";
    return car;
}

}  // namespace content
