/*
 * Sorts its keys once when built and interpolates between the two around a speed. Without keys the
 * factor is 0.
 */
#include "vehicle/torque_curve.h"

#include <algorithm>

namespace vehicle {

TorqueCurve::TorqueCurve(std::vector<Key> keys) : keys_(std::move(keys)) {
    std::sort(keys_.begin(), keys_.end(),
              [](const Key& a, const Key& b) { return a.speed < b.speed; });
}

float TorqueCurve::evaluate(float speed) const {
    if (keys_.empty()) return 0.f;
    if (speed <= keys_.front().speed) return keys_.front().factor;
    if (speed >= keys_.back().speed) return keys_.back().factor;
    // The end checks above ensure a key on both sides, and lo's speed is below hi's, so the
    // division is never by zero. Between 30 (1.0) and 44 (0.5), speed 37 gives 0.75.
    auto hi = std::upper_bound(keys_.begin(), keys_.end(), speed,
                               [](float s, const Key& k) { return s < k.speed; });
    auto lo = hi - 1;
    const float t = (speed - lo->speed) / (hi->speed - lo->speed);
    return lo->factor + (hi->factor - lo->factor) * t;
}

}  // namespace vehicle
