#pragma once
// Pixels in memory: 8-bit RGBA rows from the top. Downloaded pictures and procedural
// sprites; the renderer uploads them as textures.

#include <cstdint>
#include <vector>

namespace engine {

struct ImageData {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;  // width * height * 4 bytes
    bool valid() const {
        return width > 0 && height > 0 &&
               rgba.size() == static_cast<std::size_t>(width) * height * 4;
    }
};

}  // namespace engine
