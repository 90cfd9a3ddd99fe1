#pragma once
// ColorPicker: a colour-picker widget, a hue ring around a saturation-value square. Dragging
// on the ring picks the hue, dragging in the square the saturation (left to right) and the
// value (bottom to top). color() is the current red, green, blue and alpha.
//
// Made with ColorPicker::create, which lays out its parts under the widget's own rect:
//   HueRing       the ring's picture (a RawImage)
//   Square        the pure hue, under SquareWhite (saturation) and SquareBlack (value)
//   RingKnob, SquareKnob   the two knobs, placed every frame from the current colour

#include "engine/core/ref.h"
#include "engine/core/scene.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"

namespace sdk::widgets {

class ColorPicker : public engine::Selectable {
  public:
    float hue = 0.f;         // 0..1 around the ring, red at 0
    float saturation = 1.f;  // 0..1
    float value = 1.f;       // 0..1
    float alpha = 1.f;

    engine::Ref<engine::Image> square;  // shows the pure hue
    engine::Ref<engine::RectTransform> ringKnob, squareKnob;

    engine::Vec4 color() const;
    /// Takes an RGB(A) colour (the hue is kept for greys).
    void setColor(const engine::Vec4& rgba);

    /// The widget with its parts under parent, a square of side size at the anchor.
    static ColorPicker& create(engine::Scene& scene, engine::Entity& parent, engine::Vec2 anchor,
                               float size, engine::Vec2 position = engine::Vec2(0.f));
    static void registerClass();

    void pointerDown(const engine::Vec2& p) override;
    void pointerDrag(const engine::Vec2& p) override;
    void pointerUp(const engine::Vec2&, bool) override { pressed_ = false; }

  protected:
    void onUpdate() override { layoutKnobs(); }
    void onEnable() override { layoutKnobs(); }

  private:
    enum class Part { None, Ring, Square };
    Part partAt(const engine::Vec2& local) const;
    void pickAt(const engine::Vec2& canvasPoint);
    void layoutKnobs();
    engine::Vec2 localPoint(const engine::Vec2& canvasPoint) const;
    Part dragging_ = Part::None;
};

/// Hue, saturation and value (each 0..1) to red, green and blue.
engine::Vec3 hsvToRgb(float h, float s, float v);

}  // namespace sdk::widgets
