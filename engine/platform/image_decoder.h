#pragma once
// Decodes PNG, JPEG and the other formats stb_image reads into RGBA pixels, refusing
// pictures above a pixel cap before any pixel is decoded.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/image_data.h"

namespace engine {

class ImageDecoder {
  public:
    /// The pixels, or nullopt with the reason in error.
    static std::optional<ImageData> decode(std::string_view bytes, std::size_t maxPixels,
                                           std::string& error);
};

}  // namespace engine
