#pragma once
// The styling steps the garage (CarSpecs) and the levels (CarSpecsGamePlay) share: for a
// customisable car J (1..4), its decal, rim and paint keys and the three steps that show a
// chosen decal, fit a chosen rim style on its four wheels and paint its body from a swatch.
// A chosen index outside what the car provides is ignored with one log line: the car keeps
// what it shows.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/entity.h"
#include "engine/core/ref.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/graphic.h"

namespace game::styling {

inline constexpr int kCars = 4;
inline constexpr int kRimStyles = 5;

/// "car" + J + "tattoo", "car" + J + "rim", "car" + J + "color".
std::string tattooKey(int j);
std::string rimKey(int j);
std::string colorKey(int j);

using Objects = std::vector<engine::Ref<engine::Entity>>;

/// Whether the decal, rim or swatch index is within what the car has; logs the fault once
/// per call when it is not (who names the caller: "CarSpecsGamePlay", "CarSpecs").
bool tattooInRange(const Objects& decals, int index, int j, const char* who);
bool rimInRange(int index, int j, const char* who);
bool colorInRange(const std::vector<engine::Ref<engine::Image>>& swatches, int index, int j,
                  const char* who);

/// Hides every decal, then shows decal index.
void showTattoo(const Objects& decals, int index);
/// On each wheel holder hides children 0..4, then shows child index.
void showRim(const Objects& wheels, int index);
/// Sets the body renderer's own material colour to swatch index's colour.
void paintBody(engine::MeshRenderer* body, const std::vector<engine::Ref<engine::Image>>& swatches,
               int index);

}  // namespace game::styling
