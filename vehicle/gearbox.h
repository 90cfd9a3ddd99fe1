#pragma once
// Gearbox: forward gears made from the car's maximum speed, and automatic shifting.
//
// Gear i of n tops out at maxSpeed * (i + 1) / n. Its torque curve gives its full ratio up to
// three quarters of that speed and falls to half of it a little past it; the top gear pulls
// fully up to the maximum speed. Ratios fall from 1
// in first gear to 0.6 in top gear, so the car pulls hardest when slow.

#include <vector>

#include "vehicle/torque_curve.h"

namespace vehicle {

struct Gear {
    float maxSpeed = 0.f;  // km/h where the box shifts up
    float maxRatio = 1.f;  // share of the engine's torque at the wheels
    TorqueCurve torqueCurve;
};

class Gearbox {
  public:
    /// New gears for this maximum speed (km/h, at least 1) and count (1..8).
    void generate(float maxSpeed, int gearCount);
    const std::vector<Gear>& gears() const { return gears_; }
    bool empty() const { return gears_.empty(); }

    /// The gear for this speed, starting from the current one: up past its top speed, down
    /// below 80 % of the gear below's top speed (so it does not hunt between two gears).
    int gearFor(float speed, int current) const;
    /// Torque factor of a gear at a speed (0 for a gear that does not exist).
    float torqueFactor(int gear, float speed) const;

  private:
    std::vector<Gear> gears_;
};

}  // namespace vehicle
