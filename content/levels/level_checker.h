#pragma once
// The checks a parsed level must pass to be playable: the start and the bay inside the
// ground, the car's start clear of every obstacle, the bay clear too.

#include <string>
#include <vector>

#include "content/levels/level_data.h"

namespace content {

/// Footprint (width, length) every start must leave clear: that of the roster's largest car.
engine::Vec2 largestCarFootprint();

/// Appends one line per fault ("FILE: FIELD: why") to errors.
void checkLevel(const LevelData& level, std::vector<std::string>& errors);

}  // namespace content
