/*
 * Stores the colour as hue, saturation, value and alpha, and derives the RGB result and the knobs'
 * places from them. A press goes through localPoint, which scales it to a widget of side 1, and
 * partAt, which picks the ring or the square; pickAt then turns it and later drags into new
 * values. layoutKnobs shows the outcome and also runs on updates, so values changed from outside
 * appear as well. The pictures, the hit test and the knobs share radii and angle direction and
 * have to change together.
 */
#include "sdk/widgets/color_picker.h"

#include <algorithm>
#include <cmath>

#include "engine/core/class_registry.h"
#include "engine/core/entity.h"
#include "engine/core/strings.h"

namespace sdk::widgets {
namespace {

using engine::Vec2;
using engine::Vec3;
using engine::Vec4;

// The ring's radii and the square's half side, as shares of the widget's side.
constexpr float kRingOuter = 0.5f, kRingInner = 0.4f, kSquareHalf = 0.26f;
constexpr int kTexture = 128;

std::uint8_t byte(float v) {
    return static_cast<std::uint8_t>(std::clamp(v, 0.f, 1.f) * 255.f + 0.5f);
}

// Rows from the top, as the renderer reads pictures.
std::shared_ptr<const engine::ImageData> picture(int size, auto&& pixel) {
    auto img = std::make_shared<engine::ImageData>();
    img->width = img->height = size;
    img->rgba.resize(static_cast<std::size_t>(size) * size * 4);
    for (int row = 0; row < size; ++row)
        for (int col = 0; col < size; ++col) {
            // Samples at pixel centres, with v turned to grow upwards: in a picture of 32 rows,
            // row 0 gives v = 0.984.
            const float u = (col + 0.5f) / size, v = 1.f - (row + 0.5f) / size;
            const Vec4 c = pixel(u, v);
            std::uint8_t* p = &img->rgba[(static_cast<std::size_t>(row) * size + col) * 4];
            p[0] = byte(c.r), p[1] = byte(c.g), p[2] = byte(c.b), p[3] = byte(c.a);
        }
    return img;
}

std::shared_ptr<const engine::ImageData> ringPicture() {
    static const auto img = picture(kTexture, [](float u, float v) {
        const float dx = u - 0.5f, dy = v - 0.5f;
        const float r = std::sqrt(dx * dx + dy * dy);
        const float edge = 1.5f / kTexture;
        const float cover = std::clamp((kRingOuter - r) / edge, 0.f, 1.f) *
                            std::clamp((r - kRingInner) / edge, 0.f, 1.f);
        // atan2 gives a turn of -0.5 to 0.5, so the lower half is shifted up: straight down is
        // -0.25 and becomes 0.75.
        float h = std::atan2(dy, dx) / engine::kTau;
        if (h < 0.f) h += 1.f;
        return Vec4(hsvToRgb(h, 1.f, 1.f), cover);
    });
    return img;
}

// White fading out to the right (saturation), black fading in downwards (value).
std::shared_ptr<const engine::ImageData> whitePicture() {
    static const auto img =
        picture(32, [](float u, float) { return Vec4(1.f, 1.f, 1.f, 1.f - u); });
    return img;
}
std::shared_ptr<const engine::ImageData> blackPicture() {
    static const auto img =
        picture(32, [](float, float v) { return Vec4(0.f, 0.f, 0.f, 1.f - v); });
    return img;
}

engine::Entity& part(engine::Scene& scene, const char* name, engine::Entity& parent, Vec2 anchor,
                     Vec2 size) {
    engine::Entity& e = scene.createEntity(name, &parent);
    e.addComponent<engine::RectTransform>().place(anchor, size);
    return e;
}

void rawImage(engine::Entity& e, std::shared_ptr<const engine::ImageData> img) {
    auto& raw = e.addComponent<engine::RawImage>();
    raw.texture = std::move(img);
    // The pictures take no presses themselves, which leaves them to the root's hit area.
    raw.raycastTarget = false;
}

engine::RectTransform& knob(engine::Scene& scene, const char* name, engine::Entity& parent,
                            float size) {
    engine::Entity& ring = part(scene, name, parent, {0.5f, 0.5f}, {size, size});
    auto& outline = ring.addComponent<engine::Image>();
    outline.sprite = "Ring";
    outline.raycastTarget = false;
    return *ring.getComponent<engine::RectTransform>();
}

}  // namespace

Vec3 hsvToRgb(float h, float s, float v) {
    h = h - std::floor(h);
    const float k[3] = {5.f, 3.f, 1.f};
    Vec3 out;
    for (int i = 0; i < 3; ++i) {
        // The offsets 5, 3 and 1 shift the red, green and blue curves around the hue circle. For h
        // = 1/3 the three n are 1, 5 and 3, which clamp to 1, 0 and 1: green stays at v, the
        // others lose v * s.
        const float n = std::fmod(k[i] + h * 6.f, 6.f);
        out[i] = v - v * s * std::clamp(std::min(n, 4.f - n), 0.f, 1.f);
    }
    return out;
}

Vec4 ColorPicker::color() const {
    return Vec4(hsvToRgb(hue, saturation, value), alpha);
}

void ColorPicker::setColor(const Vec4& c) {
    const float hi = std::max({c.r, c.g, c.b}), lo = std::min({c.r, c.g, c.b});
    const float d = hi - lo;
    value = std::clamp(hi, 0.f, 1.f);
    // Black would divide by zero, so its saturation is 0. RGB (0.2, 0.4, 0.8) gives value 0.8,
    // saturation 0.75 and, below, hue (4 - 0.333) / 6 = 0.611.
    saturation = hi > 0.f ? std::clamp(d / hi, 0.f, 1.f) : 0.f;
    if (d > 1e-5f) {
        // The largest channel picks the third of the circle. With red largest and blue above green
        // the result is negative and gets a full turn added: (1, 0, 0.5) gives -0.083, then 0.917.
        float h = hi == c.r   ? (c.g - c.b) / d
                  : hi == c.g ? 2.f + (c.b - c.r) / d
                              : 4.f + (c.r - c.g) / d;
        h /= 6.f;
        hue = h < 0.f ? h + 1.f : h;
    }
    alpha = std::clamp(c.a, 0.f, 1.f);
    layoutKnobs();
}

Vec2 ColorPicker::localPoint(const Vec2& canvasPoint) const {
    const auto* rt = entity().getComponent<engine::RectTransform>();
    if (!rt) return Vec2(0.f);
    const engine::Rect r = rt->canvasRect();
    // The floor of 1 keeps an empty rect from dividing by zero. In a widget of 200 by 200, a point
    // 60 right of the centre gives 0.3.
    const float side = std::max(std::min(r.size().x, r.size().y), 1.f);
    return (canvasPoint - r.center()) / side;  // the widget's side is 1
}

ColorPicker::Part ColorPicker::partAt(const Vec2& local) const {
    const float r = std::sqrt(glm::dot(local, local));
    // The ring is tested first because the margins overlap: the square's corner reaches 0.396 from
    // the centre, while the ring begins at 0.38.
    if (r >= kRingInner - 0.02f && r <= kRingOuter + 0.02f) return Part::Ring;
    if (std::abs(local.x) <= kSquareHalf + 0.02f && std::abs(local.y) <= kSquareHalf + 0.02f)
        return Part::Square;
    return Part::None;
}

void ColorPicker::pickAt(const Vec2& canvasPoint) {
    const Vec2 p = localPoint(canvasPoint);
    // The part was fixed at the press, so a drag that leaves the ring goes on turning the hue, and
    // one beyond the square stops at its edges.
    if (dragging_ == Part::Ring) {
        float h = std::atan2(p.y, p.x) / engine::kTau;
        hue = h < 0.f ? h + 1.f : h;
    } else if (dragging_ == Part::Square) {
        // Maps -0.26..0.26 to 0..1: x = 0.13 gives 0.39 / 0.52 = 0.75.
        saturation = std::clamp((p.x + kSquareHalf) / (2.f * kSquareHalf), 0.f, 1.f);
        value = std::clamp((p.y + kSquareHalf) / (2.f * kSquareHalf), 0.f, 1.f);
    }
    layoutKnobs();
}

void ColorPicker::pointerDown(const Vec2& p) {
    pressed_ = true;
    // A press while not interactable picks no part, so the drag that follows changes nothing even
    // if the widget is enabled meanwhile.
    dragging_ = interactable ? partAt(localPoint(p)) : Part::None;
    pickAt(p);
}

void ColorPicker::pointerDrag(const Vec2& p) {
    if (pressed_ && interactable) pickAt(p);
}

void ColorPicker::layoutKnobs() {
    const auto* rt = entity().getComponent<engine::RectTransform>();
    const float side = rt ? std::min(rt->canvasRect().size().x, rt->canvasRect().size().y) : 0.f;
    if (auto* img = square.get()) img->color = Vec4(hsvToRgb(hue, 1.f, 1.f), 1.f);
    if (auto* k = ringKnob.get()) {
        const float a = hue * engine::kTau, r = (kRingOuter + kRingInner) * 0.5f * side;
        k->setAnchoredPosition({std::cos(a) * r, std::sin(a) * r});
    }
    // Reverses pickAt: saturation 0.75 puts the knob 0.13 of the side right of the centre.
    if (auto* k = squareKnob.get())
        k->setAnchoredPosition({(saturation * 2.f - 1.f) * kSquareHalf * side,
                                (value * 2.f - 1.f) * kSquareHalf * side});
}

ColorPicker& ColorPicker::create(engine::Scene& scene, engine::Entity& parent, Vec2 anchor,
                                 float size, Vec2 position) {
    engine::Entity& root = scene.createEntity("ColorPicker", &parent);
    root.addComponent<engine::RectTransform>().place(anchor, {size, size}, position);
    // A transparent hit area over the whole widget: presses anywhere on it reach the picker.
    root.addComponent<engine::Image>().color = Vec4(0.f);
    auto& picker = root.addComponent<ColorPicker>();
    rawImage(part(scene, "HueRing", root, {0.5f, 0.5f}, {size, size}), ringPicture());
    const float sq = size * kSquareHalf * 2.f;
    engine::Entity& hueSquare = part(scene, "Square", root, {0.5f, 0.5f}, {sq, sq});
    auto& base = hueSquare.addComponent<engine::Image>();
    base.raycastTarget = false;
    picker.square = engine::Ref<engine::Image>(base);
    // Blended over the pure hue H, white gives 1 - s * (1 - H) and black scales that by v, which
    // equals hsvToRgb. Swapping the two layers would show other colours than color() returns.
    rawImage(part(scene, "SquareWhite", hueSquare, {0.5f, 0.5f}, {sq, sq}), whitePicture());
    rawImage(part(scene, "SquareBlack", hueSquare, {0.5f, 0.5f}, {sq, sq}), blackPicture());
    picker.ringKnob =
        engine::Ref<engine::RectTransform>(knob(scene, "RingKnob", root, size * 0.11f));
    picker.squareKnob =
        engine::Ref<engine::RectTransform>(knob(scene, "SquareKnob", root, size * 0.08f));
    // The references are set by now, so the knobs and the hue are right before the first update.
    picker.layoutKnobs();
    return picker;
}

void ColorPicker::registerClass() {
    using C = ColorPicker;
    engine::registerClass<C>("ColorPicker")
        .field("hue", &C::hue)
        .field("saturation", &C::saturation)
        .field("value", &C::value)
        .field("alpha", &C::alpha)
        .computed("color", engine::FieldKind::String, [](C& c) {
            const Vec4 v = c.color();
            return engine::FieldValue(engine::colorToString(v.r, v.g, v.b, v.a));
        });
}

}  // namespace sdk::widgets
