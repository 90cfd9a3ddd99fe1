/*
 * Builds a fresh command each step from the throttle, the gear and the last direction, and applies
 * the brake pedal last so that it overrides any drive. The function keeps no state: the caller
 * passes the returned direction back in on the next step, which is how a coasting car in Drive
 * keeps its direction.
 */
#include "vehicle/drive_logic.h"

#include <algorithm>

namespace vehicle {
namespace {

// Throttle toward `want` (1 ahead, -1 back): brakes while moving the other way.
void toward(DriveCommand& c, int want, float amount, float forwardSpeed) {
    // The product is the speed along the wanted way. At 10 km/h ahead with want -1 it is -10,
    // below -1.5, so the throttle brakes and the direction stays; at 1 km/h it is -1 and the car
    // may reverse.
    if (forwardSpeed * want < -kDirectionChangeSpeed) {
        c.brake = std::max(c.brake, amount);
        return;
    }
    c.direction = want;
    c.drive = amount;
}

}  // namespace

DriveCommand computeDrive(const DriverInput& input, float forwardSpeed, GearSelection gear,
                          int direction) {
    DriveCommand c;
    c.direction = direction < 0 ? -1 : 1;
    const float t = std::clamp(input.throttle, -1.f, 1.f);
    const float pedal = std::clamp(input.brake, 0.f, 1.f);
    switch (gear) {
        case GearSelection::Drive:
            if (t > 0.f) toward(c, 1, t, forwardSpeed);
            if (t < 0.f) toward(c, -1, -t, forwardSpeed);
            break;
        case GearSelection::Reverse:
            c.direction = -1;
            if (t > 0.f) toward(c, -1, t, forwardSpeed);
            if (t < 0.f) c.brake = -t;
            break;
        case GearSelection::Neutral:
            c.brake = std::max(0.f, -t);
            break;
    }
    // Runs after the switch so the stronger of pedal and throttle braking wins and no gear can
    // drive against the pedal.
    if (pedal > 0.f) {
        c.brake = std::max(c.brake, pedal);
        c.drive = 0.f;
    }
    return c;
}

}  // namespace vehicle
