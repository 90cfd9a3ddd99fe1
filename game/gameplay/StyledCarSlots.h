#pragma once
// StyledCarSlots: the four customisable cars as the garage (CarSpecs) and the levels
// (CarSpecsGamePlay) both hold them: each car J (1..4) with its decals, its four rim holders
// and its body renderer, and the one palette. The scene builders fill these fields; the two
// components read them through the accessors by J.

#include <string>
#include <vector>

#include "engine/core/entity.h"
#include "engine/core/ref.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/graphic.h"

namespace game {

struct StyledCarSlots {
    using Objects = std::vector<engine::Ref<engine::Entity>>;

    Objects cars;                                            // customisable cars 1..4
    Objects car1Tattoo, car2Tattoo, car3Tattoo, car4Tattoo;  // decal k is element k
    Objects car1Rim, car2Rim, car3Rim, car4Rim;              // the four wheels, each with rims 0..4
    std::vector<engine::Ref<engine::Image>> car1Color;       // swatch k is body colour k
    engine::Ref<engine::MeshRenderer> cars1Material, cars2Material, cars3Material, cars4Material;

    /// Whether car J is there and active in the hierarchy.
    bool carActive(int j) const;
    const Objects& tattoos(int j) const;
    const Objects& rims(int j) const;
    engine::MeshRenderer* body(int j) const;
    /// The body colour of the first active car as text, or "" when none is active.
    std::string activeBodyColor() const;
};

}  // namespace game
