#pragma once
// Surface properties of a collider. Two touching surfaces use the average of each value.

namespace engine {

struct PhysicsMaterial {
    float friction = 0.6f;    // 0: ice, 1: rubber on concrete
    float restitution = 0.f;  // 0: no bounce, 1: bounces back to the same height
};

}  // namespace engine
