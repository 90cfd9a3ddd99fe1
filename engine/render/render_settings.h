#pragma once
// The look of the world that is not a component: sky, ambient light, fog and the sun's
// shadow. One set per process; scene builders may change it.

#include "engine/core/math.h"

namespace engine {

struct RenderSettings {
    Vec3 skyTop{0.30f, 0.52f, 0.86f};
    Vec3 skyHorizon{0.78f, 0.86f, 0.94f};
    Vec3 ambientSky{0.42f, 0.47f, 0.56f};     // light from above
    Vec3 ambientGround{0.24f, 0.22f, 0.20f};  // light bounced from below
    bool fog = true;
    float fogStart = 80.f;         // metres from the camera
    float fogEnd = 400.f;          // fully the horizon colour
    float shadowDistance = 32.f;   // metres in front of the main camera that get shadows
    float shadowStrength = 0.75f;  // 0 no shadow, 1 black
    int shadowMapSize = 1024;

    static RenderSettings& get();
};

}  // namespace engine
