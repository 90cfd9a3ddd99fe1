#pragma once
// Physics layers: an entity's layer (Entity::layer, 0..31) decides what its colliders touch.
// One matrix for the whole game says which pairs of layers collide; every pair does until
// the game turns it off. Triggers never push anything, whatever their layer.

#include <cstdint>

namespace engine {

/// Layers the engine and the car package name.
namespace Layers {
inline constexpr int Default = 0;
inline constexpr int IgnoreRaycast = 2;  // skipped by default raycasts
inline constexpr int Vehicle = 8;        // a car's own body; its wheel rays skip it
}  // namespace Layers

inline constexpr std::uint32_t kAllLayers = 0xffffffffu;
inline constexpr std::uint32_t kDefaultRaycastLayers = ~(1u << Layers::IgnoreRaycast);

class PhysicsLayers {
  public:
    static constexpr int kCount = 32;

    /// True when colliders on layers a and b touch. Out-of-range layers read as Default.
    static bool collide(int a, int b);
    /// Turns a pair on or off (symmetric). Affects pairs made from the next physics step on.
    static void setCollision(int a, int b, bool collide);
    /// Bit i is set when the layer collides with layer i.
    static std::uint32_t maskFor(int layer);
    /// Every pair collides again (tests).
    static void reset();
    /// The layer clamped into 0..31 (a bad value is logged once and reads as Default).
    static int valid(int layer);
};

}  // namespace engine
