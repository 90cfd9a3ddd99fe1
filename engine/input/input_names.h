#pragma once
// Names of keys, game-controller buttons and axes, as the developer console and scripts
// write them: the enumerators' own names ("Up", "Space", "W", "F1", "South", "LeftX").
// Case matters; an unknown name reads as nothing.

#include <optional>
#include <string>
#include <string_view>

#include "engine/input/key.h"

namespace engine {

std::optional<Key> keyFromName(std::string_view name);
std::optional<PadButton> padButtonFromName(std::string_view name);
std::optional<PadAxis> padAxisFromName(std::string_view name);

/// The names, joined by spaces, for usage lines.
std::string padButtonNames();
std::string padAxisNames();

}  // namespace engine
