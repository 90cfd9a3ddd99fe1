/*
 * Splits the car's speed range into equal gears and picks among them by speed with a gap between
 * shifting up and down. generate() replaces the whole list, so gear indexes kept by a caller may
 * be too high afterwards; gearFor() clamps them and torqueFactor() gives 0 for them.
 */
#include "vehicle/gearbox.h"

#include <algorithm>

namespace vehicle {
namespace {

constexpr float kFirstRatio = 1.f;
constexpr float kTopRatio = 0.6f;
constexpr float kDownShift = 0.8f;

}  // namespace

void Gearbox::generate(float maxSpeed, int gearCount) {
    maxSpeed = std::max(1.f, maxSpeed);
    const int n = std::clamp(gearCount, 1, 8);
    gears_.clear();
    for (int i = 0; i < n; ++i) {
        Gear g;
        g.maxSpeed = maxSpeed * float(i + 1) / float(n);
        // For five gears the ratios run 1, 0.9, 0.8, 0.7, 0.6. A single gear takes ratio 1, which
        // also avoids dividing by zero.
        const float t = n == 1 ? 0.f : float(i) / float(n - 1);
        g.maxRatio = kFirstRatio + (kTopRatio - kFirstRatio) * t;
        // Lower gears have keys up to 1.1 times their top speed, so they still pull when the car
        // passes the shift point.
        if (i + 1 < n)
            g.torqueCurve = TorqueCurve({{0.f, g.maxRatio},
                                         {g.maxSpeed * 0.75f, g.maxRatio},
                                         {g.maxSpeed * 1.1f, g.maxRatio * 0.5f}});
        else  // the top gear pulls fully up to the maximum, where the controller cuts it
            g.torqueCurve = TorqueCurve({{0.f, g.maxRatio}, {g.maxSpeed, g.maxRatio}});
        gears_.push_back(std::move(g));
    }
}

int Gearbox::gearFor(float speed, int current) const {
    if (gears_.empty()) return 0;
    const int top = int(gears_.size()) - 1;
    // The loops can cross several gears in one call. With tops at 40 and 80, first shifts up above
    // 40 and second shifts down below 32, so at 36 either gear stays.
    int g = std::clamp(current, 0, top);
    while (g < top && speed > gears_[g].maxSpeed) ++g;
    while (g > 0 && speed < gears_[g - 1].maxSpeed * kDownShift) --g;
    return g;
}

float Gearbox::torqueFactor(int gear, float speed) const {
    if (gear < 0 || gear >= int(gears_.size())) return 0.f;
    return gears_[gear].torqueCurve.evaluate(speed);
}

}  // namespace vehicle
