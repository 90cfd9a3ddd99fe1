#pragma once
// ProceduralMotion: one simple animation an animator state plays, as a pose relative to
// the entity's rest pose (turns and in-place offsets) and root motion (travel that moves
// the entity for good, applied only when the animator's root motion is on).

#include "engine/core/math.h"

namespace engine {

enum class MotionKind {
    None,   // holds the rest pose
    Spin,   // turns about axis at speed degrees per second
    Bob,    // moves up and down along axis: amplitude metres, frequency per second
    Sway,   // rocks about axis by amplitude degrees, frequency per second
    Dance,  // sways, bobs and turns to a beat (the celebration figures)
    Slide,  // travels by offset over duration seconds (root motion), then stops
    Swing,  // opens about axis by amplitude degrees over duration seconds and stays (doors,
            // barriers)
};

struct MotionDef {
    MotionKind kind = MotionKind::None;
    Vec3 axis{0.f, 1.f, 0.f};
    float speed = 90.f;
    float amplitude = 1.f;
    float frequency = 1.f;
    float duration = 1.f;
    Vec3 offset{0.f};
};

/// The motion's effect after `time` seconds in the state.
struct MotionSample {
    Quat rotation{1.f, 0.f, 0.f, 0.f};  // applied after the rest rotation
    Vec3 poseOffset{0.f};               // local, in place
    Vec3 rootTravel{0.f};               // local, total travel since the state began
};

MotionSample sampleMotion(const MotionDef& def, float time);

}  // namespace engine
