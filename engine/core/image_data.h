#pragma once
// Pixels in memory: 8-bit rows from the top, RGBA (downloaded pictures, procedural
// sprites) or one coverage byte per pixel of a white picture (glyph atlases: a quarter of
// the memory). The renderer uploads them as textures.

#include <cstdint>
#include <vector>

namespace engine {

struct ImageData {
    int width = 0;
    int height = 0;
    int channels = 4;                // 4: RGBA; 1: white with this alpha
    std::vector<std::uint8_t> rgba;  // width * height * channels bytes
    bool valid() const {
        return width > 0 && height > 0 && (channels == 4 || channels == 1) &&
               rgba.size() == static_cast<std::size_t>(width) * height * channels;
    }
};

}  // namespace engine
