#pragma once
// Procedural sprites for Image.sprite, made on first use as white shapes with soft edges
// (the image's colour tints them): "Rounded" (drawn nine-sliced, so its corners keep their
// size), "Circle", "Ring", "Gradient", "SteeringWheel", "Arrow", "Star". An empty or
// unknown name draws a plain rectangle.

#include <memory>
#include <string_view>

#include "engine/core/image_data.h"

namespace engine {

class SpriteLibrary {
  public:
    /// The sprite's picture, or nullptr for a plain rectangle.
    static std::shared_ptr<const ImageData> get(std::string_view name);
    /// Border in sprite pixels kept unscaled when nine-sliced (0: stretched whole).
    static int sliceBorder(std::string_view name);
    static constexpr int kSize = 64;
};

}  // namespace engine
