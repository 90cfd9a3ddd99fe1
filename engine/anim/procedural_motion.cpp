/*
 * Turns a motion definition and a time into a pose, with nothing kept between calls: the same time
 * gives the same sample, so a caller may restart or jump freely. Each kind fills just the parts of
 * the sample it needs and leaves the others at no turn and no offset.
 */
#include "engine/anim/procedural_motion.h"
#include "engine/core/math.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// An axis too short to normalise would give NaNs, so it becomes straight up.
Vec3 unit(const Vec3& v) {
    return glm::dot(v, v) > 1e-12f ? glm::normalize(v) : Vec3(0.f, 1.f, 0.f);
}

}  // namespace

MotionSample sampleMotion(const MotionDef& d, float t) {
    MotionSample s;
    const Vec3 axis = unit(d.axis);
    const float wave = std::sin(kTau * d.frequency * t);
    switch (d.kind) {
        case MotionKind::None:
            break;
        case MotionKind::Spin:
            s.rotation = glm::angleAxis(glm::radians(d.speed * t), axis);
            break;
        case MotionKind::Bob:
            s.poseOffset = axis * (d.amplitude * wave);
            break;
        case MotionKind::Sway:
            s.rotation = glm::angleAxis(glm::radians(d.amplitude * wave), axis);
            break;
        case MotionKind::Dance: {
            // The absolute value folds the half-rate sine into one hop per beat: at frequency 1 it
            // is 0 at t = 0, 1 at 0.5 and 0 again at 1.
            const float beat = std::abs(std::sin(kTau * d.frequency * t * 0.5f));
            s.poseOffset = Vec3(0.f, 0.15f * d.amplitude * beat, 0.f);
            s.rotation =
                glm::angleAxis(glm::radians(d.speed * t), Vec3(0.f, 1.f, 0.f)) *
                glm::angleAxis(glm::radians(12.f * d.amplitude * wave), Vec3(0.f, 0.f, 1.f));
            break;
        }
        case MotionKind::Slide: {
            // A duration of zero or less counts as already finished.
            const float k = d.duration > 0.f ? std::clamp(t / d.duration, 0.f, 1.f) : 1.f;
            s.rootTravel = d.offset * k;
            break;
        }
        case MotionKind::Swing: {
            const float k = d.duration > 0.f ? std::clamp(t / d.duration, 0.f, 1.f) : 1.f;
            // Eases in and out: k = 0.25 gives about 0.16, k = 0.5 gives 0.5.
            const float eased = k * k * (3.f - 2.f * k);
            s.rotation = glm::angleAxis(glm::radians(d.amplitude * eased), axis);
            break;
        }
    }
    return s;
}

}  // namespace engine
