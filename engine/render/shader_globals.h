#pragma once
// Global shader values: named floats and colours every material sees unless it sets its
// own value of that name ("_reflectionfactor"). Main thread only.

#include <string_view>

#include "engine/core/math.h"

namespace engine {

class ShaderGlobals {
  public:
    static void setFloat(std::string_view name, float value);
    static float getFloat(std::string_view name, float fallback = 0.f);
    static void setColor(std::string_view name, const Vec4& value);
    static Vec4 getColor(std::string_view name, const Vec4& fallback = Vec4(1.f));
    static bool has(std::string_view name);
    /// Forgets every value (tests, a new session).
    static void clear();
};

}  // namespace engine
