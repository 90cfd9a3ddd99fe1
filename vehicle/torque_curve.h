#pragma once
// TorqueCurve: torque factor over speed, straight lines between keys, flat beyond the ends.

#include <vector>

namespace vehicle {

class TorqueCurve {
  public:
    struct Key {
        float speed;   // km/h
        float factor;  // share of the engine's maximum torque
    };

    TorqueCurve() = default;
    /// Keys in increasing speed order (unsorted keys are sorted).
    explicit TorqueCurve(std::vector<Key> keys);

    float evaluate(float speed) const;
    const std::vector<Key>& keys() const { return keys_; }

  private:
    std::vector<Key> keys_;
};

}  // namespace vehicle
