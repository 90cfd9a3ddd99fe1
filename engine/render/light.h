#pragma once
// Light: the sun (directional, shining along its entity's forward, casting the shadow) or
// a lamp (point, or spot along its forward: the car's headlights).

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace engine {

enum class LightType { Directional, Point, Spot };

class Light : public Component {
  public:
    LightType type = LightType::Directional;
    Vec4 color{1.f, 1.f, 1.f, 1.f};
    float intensity = 1.f;
    float range = 10.f;      // point and spot: no light beyond it
    float spotAngle = 40.f;  // spot: full cone angle in degrees
    bool shadows = true;     // directional only: the one shadow-casting sun

    /// Colour times intensity: what the shader adds.
    Vec3 radiance() const { return Vec3(color) * intensity; }

  protected:
    void onEnable() override;
    void onDisable() override;

  public:
    ~Light() override;
};

}  // namespace engine
