/*
 * Checks a picture in memory and writes it as a PNG through stb_image_write, turning either
 * failure into a message.
 */
#include "engine/render/png_file.h"

#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STB_IMAGE_WRITE_STATIC
#include <stb/stb_image_write.h>

namespace engine {

bool PngFile::write(const std::string& path, const ImageData& image, std::string& error) {
    if (!image.valid()) {
        error = "the picture is empty";
        return false;
    }
    // Four one-byte channels per pixel, rows packed without padding.
    if (!stbi_write_png(path.c_str(), image.width, image.height, 4, image.rgba.data(),
                        image.width * 4)) {
        error = "cannot write " + path;
        return false;
    }
    return true;
}

}  // namespace engine
