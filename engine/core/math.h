#pragma once
// Vector and rotation types of the engine, on GLM. Y is up, -Z is forward for cameras,
// +Z is forward for objects (a car drives along its +Z).

#define GLM_FORCE_SILENT_WARNINGS
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/gtx/quaternion.hpp>

namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

/// Rotation from Euler angles in degrees, applied Z, then X, then Y (yaw last).
Quat quatFromEulerDegrees(const Vec3& degrees);
/// Euler angles in degrees, each in [0, 360), the inverse of quatFromEulerDegrees.
Vec3 eulerDegreesFromQuat(const Quat& q);
/// How much a placing matrix (rotation, translation, scale) stretches each of its own axes.
inline Vec3 scaleOf(const Mat4& m) {
    return {glm::length(Vec3(m[0])), glm::length(Vec3(m[1])), glm::length(Vec3(m[2]))};
}

inline constexpr float kPi = 3.14159265f;
inline constexpr float kTau = 2.f * kPi;  // a full turn in radians
inline constexpr Vec3 kForward{0.f, 0.f, 1.f};
inline constexpr Vec3 kUp{0.f, 1.f, 0.f};
inline constexpr Vec3 kRight{1.f, 0.f, 0.f};

}  // namespace engine
