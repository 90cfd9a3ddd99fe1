/*
 * Turns encoded picture bytes into a tightly packed RGBA image by reading the same memory twice.
 * The first call reads only the picture's size, and the full decode runs only when that size is
 * within the cap. The decoder's own buffer is copied into the returned image and freed here, so
 * callers never have to release it.
 */
#include "engine/platform/image_decoder.h"

#include <climits>
#include <cstring>

#include "engine/core/strings.h"

#define STB_IMAGE_IMPLEMENTATION
#define STBI_NO_STDIO
#define STBI_FAILURE_USERMSG
#include <stb/stb_image.h>

namespace engine {

std::optional<ImageData> ImageDecoder::decode(std::string_view bytes, std::size_t maxPixels,
                                              std::string& error) {
    if (bytes.empty() || bytes.size() > static_cast<std::size_t>(INT_MAX)) {
        error = "not an image: the data is empty or too large";
        return std::nullopt;
    }
    const auto* data = reinterpret_cast<const stbi_uc*>(bytes.data());
    // The library takes an int length, and the bound tested above keeps this cast from losing
    // bits.
    const int length = static_cast<int>(bytes.size());
    int w = 0, h = 0, channels = 0;
    if (!stbi_info_from_memory(data, length, &w, &h, &channels)) {
        error = cat("not an image: ", stbi_failure_reason());
        return std::nullopt;
    }
    // Multiplied as size_t because 50000 x 50000 is 2500000000, beyond a 32-bit int.
    if (w <= 0 || h <= 0 || static_cast<std::size_t>(w) * static_cast<std::size_t>(h) > maxPixels) {
        error = cat("the image is ", w, " x ", h, " pixels, more than the ", maxPixels, " allowed");
        return std::nullopt;
    }
    // The final 4 forces RGBA output whatever the source holds; channels still receives the
    // source's own count, so it must not be used to size the copy.
    stbi_uc* pixels = stbi_load_from_memory(data, length, &w, &h, &channels, 4);
    if (!pixels) {
        error = cat("the image could not be decoded: ", stbi_failure_reason());
        return std::nullopt;
    }
    ImageData image;
    image.width = w;
    image.height = h;
    image.rgba.resize(static_cast<std::size_t>(w) * h * 4);
    std::memcpy(image.rgba.data(), pixels, image.rgba.size());
    stbi_image_free(pixels);
    return image;
}

}  // namespace engine
