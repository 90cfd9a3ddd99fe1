#pragma once
// The graphics quality level: an index into the names, read by the renderer.

#include <string>
#include <vector>

namespace engine {

class QualitySettings {
  public:
    static const std::vector<std::string>& names();  // "Low", "Medium", "High"
    static int level();
    /// Clamped to the names; returns the level now in force.
    static int setLevel(int level);
};

}  // namespace engine
