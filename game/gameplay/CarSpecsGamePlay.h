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
#include "game/gameplay/StyledCarSlots.h"

namespace game {

// The cars, decals, rim holders, palette and bodies are the StyledCarSlots fields (entries
// of cars may be empty).
class CarSpecsGamePlay : public engine::Component, public StyledCarSlots {
  public:
    static inline CarSpecsGamePlay* instance = nullptr;

    void TattooSelect();
    void RimSelect();
    void colorSelect();

    static void registerClass();

  protected:
    void onStart() override;
    void onDestroy() override;

    /// The index of the decal (or of the first wheel's rim style) the styled car shows.
    int shownIndex(bool tattoo) const;
};

}  // namespace game
