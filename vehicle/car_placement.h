#pragma once
// Puts a car against an object, so that a real contact (or a trigger entry) happens at the
// next physics step: the car keeps its height and heading and is slid, along the level line
// from the object's centre toward the car, until it overlaps the object by `depth`. Its
// velocities are zeroed. Fails (false) when the car or the object is not in a world, or
// the car cannot reach the object at its height.

namespace engine {
class Collider;
class Rigidbody;
}  // namespace engine

namespace vehicle {

bool placeAgainst(engine::Rigidbody& car, const engine::Collider& target, float depth = 0.02f);

}  // namespace vehicle
