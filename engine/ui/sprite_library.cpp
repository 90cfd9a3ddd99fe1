/*
 * Builds the UI's white shapes from formulas, as square one-channel pictures, and keeps them by
 * name. Each shape turns a pixel's offset from the picture's middle into an alpha, for all but the
 * gradient through a signed distance that coverage() softens. get() tries its cache, then the
 * shape table, and has make() run the formula over the pixels on the first request. The cache
 * keeps its entries, so callers asking for one name share one picture.
 */
#include "engine/ui/sprite_library.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <string>

#include "engine/core/log.h"
#include "engine/core/math.h"

namespace engine {
namespace {

// Signed distance (in pixels, negative inside) → alpha with a one-pixel soft edge.
float coverage(float d) {
    // A distance of 0 gives 0.5, -0.5 or less gives 1, and 0.5 or more gives 0.
    return std::clamp(0.5f - d, 0.f, 1.f);
}

// Measures from an inner box smaller by the radius on each side, then takes the radius off. With
// half 32 and radius 16 the point (32, 0) gives qx 16 and qy -16, so 16 + 0 - 16 = 0: on the
// outline.
float roundedBox(float x, float y, float half, float radius) {
    const float qx = std::abs(x) - (half - radius);
    const float qy = std::abs(y) - (half - radius);
    const float ox = std::max(qx, 0.f);
    const float oy = std::max(qy, 0.f);
    return std::sqrt(ox * ox + oy * oy) + std::min(std::max(qx, qy), 0.f) - radius;
}

// Distance to the nearest point of a-b. The clamp on h stops at the ends, which gives round caps
// once a thickness is subtracted. The two ends must differ, since their squared distance is the
// divisor.
float segment(float px, float py, float ax, float ay, float bx, float by) {
    const float pax = px - ax, pay = py - ay, bax = bx - ax, bay = by - ay;
    const float h = std::clamp((pax * bax + pay * bay) / (bax * bax + bay * bay), 0.f, 1.f);
    const float dx = pax - bax * h, dy = pay - bay * h;
    return std::sqrt(dx * dx + dy * dy);
}

float star(float x, float y, float r) {
    // Five points: distance to the outline, approximated by the radius along the angle.
    const float a = std::atan2(y, x) + kPi / 2.f;
    const float sector = 2.f * kPi / 5.f;
    // fmod keeps the sign of its argument, so the angle is made positive first; 10 pi is exactly
    // 25 sectors and does not shift the pattern.
    float t = std::fmod(a + 10.f * kPi, sector) / sector;  // 0..1 across a point
    t = std::abs(t - 0.5f) * 2.f;                          // 1 at the tip
    const float edge = r * (0.45f + 0.55f * t * t);
    return std::sqrt(x * x + y * y) - edge;
}

using Shape = std::function<float(float x, float y, float half)>;  // returns alpha 0..1

const std::map<std::string, Shape, std::less<>>& shapes() {
    static const std::map<std::string, Shape, std::less<>> s = {
        {"Rounded",
         [](float x, float y, float h) { return coverage(roundedBox(x, y, h, h * 0.5f)); }},
        {"Circle",
         [](float x, float y, float h) { return coverage(std::sqrt(x * x + y * y) - h + 1.f); }},
        {"Ring",
         [](float x, float y, float h) {
             // A band around radius 0.8h, 0.12h to each side: for h = 32 from 21.76 to 29.44
             // pixels.
             const float d = std::sqrt(x * x + y * y);
             return coverage(std::abs(d - h * 0.8f) - h * 0.12f);
         }},
        {"Gradient", [](float, float y, float h) { return 0.55f + 0.45f * (-y / h); }},
        {"SteeringWheel",
         [](float x, float y, float h) {
             const float d = std::sqrt(x * x + y * y);
             float dist = std::abs(d - h * 0.8f) - h * 0.12f;
             // The min() of signed distances joins shapes: rim, hub, a bar across and a spoke from
             // the centre down.
             dist = std::min(dist, d - h * 0.22f);
             dist = std::min(dist, segment(x, y, -h * 0.75f, 0.f, h * 0.75f, 0.f) - h * 0.08f);
             dist = std::min(dist, segment(x, y, 0.f, 0.f, 0.f, h * 0.75f) - h * 0.08f);
             return coverage(dist);
         }},
        {"Arrow",
         [](float x, float y, float h) {
             // Points right: a shaft and a triangular head.
             const float shaft = segment(x, y, -h * 0.75f, 0.f, h * 0.1f, 0.f) - h * 0.14f;
             // The max() keeps only what lies inside both limits: right of x = 0 and under the
             // slanted sides, which meet at x = 0.75h / 0.9, about 0.83h.
             const float head = std::max(-x, std::abs(y) + x * 0.9f - h * 0.75f);
             return coverage(std::min(shaft, head));
         }},
        {"Star", [](float x, float y, float h) { return coverage(star(x, -y, h * 0.95f)); }},
        {"Play",
         [](float x, float y, float h) {
             // The play sign of a video: a triangle pointing right, centred on its area.
             const float left = -x - h * 0.55f;
             const float slant = (x + std::abs(y) * 1.6f) - h * 0.75f;
             return coverage(std::max(left, slant));
         }},
    };
    return s;
}

std::shared_ptr<const ImageData> make(const Shape& shape) {
    auto img = std::make_shared<ImageData>();
    const int n = SpriteLibrary::kSize;
    img->width = n;
    img->height = n;
    img->channels = 1;  // white shapes: their coverage is all there is
    // One byte a pixel despite the field's name: 64 x 64 = 4096 bytes.
    img->rgba.resize(static_cast<std::size_t>(n) * n);
    const float half = static_cast<float>(n) * 0.5f;
    for (int row = 0; row < n; ++row)
        for (int col = 0; col < n; ++col) {
            // Samples pixel centres, so columns 0 and 63 give -31.5 and 31.5 and the shapes stay
            // symmetrical.
            const float x = static_cast<float>(col) + 0.5f - half;
            const float y = static_cast<float>(row) + 0.5f - half;  // rows from the top: y down
            const float a = std::clamp(shape(x, y, half), 0.f, 1.f);
            img->rgba[static_cast<std::size_t>(row) * n + col] =
                static_cast<std::uint8_t>(std::lround(a * 255.f));
        }
    return img;
}

}  // namespace

std::shared_ptr<const ImageData> SpriteLibrary::get(std::string_view name) {
    if (name.empty()) return nullptr;
    static std::map<std::string, std::shared_ptr<const ImageData>, std::less<>> made;
    if (auto it = made.find(name); it != made.end()) return it->second;
    auto shape = shapes().find(name);
    std::shared_ptr<const ImageData> img;
    if (shape == shapes().end())
        Log::warning("Unknown sprite '" + std::string(name) + "': drawn as a plain rectangle");
    else
        img = make(shape->second);
    // An unknown name is stored too, as null, so its warning is logged once and not on every frame
    // that draws it.
    made.emplace(std::string(name), img);
    return img;
}

int SpriteLibrary::sliceBorder(std::string_view name) {
    // 64 / 2 - 1 = 31 texels, well past the corner radius of 16, which leaves two texels in the
    // middle to stretch.
    return name == "Rounded" ? kSize / 2 - 1 : 0;
}

}  // namespace engine
