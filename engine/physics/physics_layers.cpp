/*
 * Stores which layers collide as 32 words of bits, where bit b of word a stands for the pair a and
 * b. Layer numbers go through valid before they index or shift, and setCollision writes both
 * halves, so the matrix stays symmetric.
 */
#include "engine/physics/physics_layers.h"

#include <array>
#include <cassert>

#include "engine/core/log.h"
#include "engine/core/strings.h"

namespace engine {
namespace {

std::array<std::uint32_t, PhysicsLayers::kCount>& matrix() {
    static std::array<std::uint32_t, PhysicsLayers::kCount> masks = [] {
        std::array<std::uint32_t, PhysicsLayers::kCount> m{};
        m.fill(kAllLayers);
        return m;
    }();
    return masks;
}

}  // namespace

int PhysicsLayers::valid(int layer) {
    if (layer >= 0 && layer < kCount) return layer;
    // One flag serves all bad values: after a warning about 40, a later -1 is silent.
    static bool warned = false;
    if (!warned) {
        warned = true;
        Log::warning(cat("Physics layer ", layer, " is outside 0..31; it is treated as layer 0"));
    }
    return Layers::Default;
}

bool PhysicsLayers::collide(int a, int b) {
    return (matrix()[valid(a)] >> valid(b)) & 1u;
}

void PhysicsLayers::setCollision(int a, int b, bool collide) {
    a = valid(a);
    b = valid(b);
    auto& m = matrix();
    if (collide) {
        m[a] |= 1u << b;
        m[b] |= 1u << a;
    } else {
        // Turning off 2 and 8 clears bit 8 of word 2 and bit 2 of word 8.
        m[a] &= ~(1u << b);
        m[b] &= ~(1u << a);
    }
}

std::uint32_t PhysicsLayers::maskFor(int layer) {
    return matrix()[valid(layer)];
}

void PhysicsLayers::reset() {
    matrix().fill(kAllLayers);
}

}  // namespace engine
