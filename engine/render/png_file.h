#pragma once
// PNG files of pictures in memory (screenshots).

#include <string>

#include "engine/core/image_data.h"

namespace engine {

class PngFile {
  public:
    /// Writes rows from the top; false with the reason in error.
    static bool write(const std::string& path, const ImageData& image, std::string& error);
};

}  // namespace engine
