#pragma once
// CarSpecsGamePlay: dresses a level's car with the decal, rim and paint the player chose in
// the garage, read from "car" + J + "tattoo", "rim" and "color" (J = 1..4), once when the
// level starts, for each customisable car whose object is active. A stored index outside
// the car's lists is ignored with one log line and the car keeps its defaults.
//
// The level's car is made from its template when the level starts, so each customisable
// car's template carries one of these with its own car at its J − 1 place in `cars`.

#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/graphic.h"

namespace game {

class CarSpecsGamePlay : public engine::Component {
  public:
    static inline CarSpecsGamePlay* instance = nullptr;

    using Objects = std::vector<engine::Ref<engine::Entity>>;
    Objects cars;  // the four stylable cars (entries may be empty)
    Objects car1Tattoo, car2Tattoo, car3Tattoo, car4Tattoo;
    Objects car1Rim, car2Rim, car3Rim, car4Rim;         // four holders of the five rim designs
    std::vector<engine::Ref<engine::Image>> car1Color;  // the palette: image k is paint k
    engine::Ref<engine::MeshRenderer> cars1Material, cars2Material, cars3Material, cars4Material;

    void TattooSelect();
    void RimSelect();
    void colorSelect();

    static void registerClass();

  protected:
    void onStart() override;
    void onDestroy() override;

    bool active(int j) const;
    engine::MeshRenderer* body(int j) const;
    /// The index of the decal (or of the first wheel's rim style) the styled car shows.
    int shownIndex(bool tattoo) const;

  private:
    const Objects& tattoos(int j) const;
    const Objects& rims(int j) const;
};

}  // namespace game
