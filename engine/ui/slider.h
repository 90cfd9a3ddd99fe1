#pragma once
// Slider: a value between minValue and maxValue, dragged along its rect from left to right.

#include <functional>
#include <vector>

#include "engine/core/ref.h"
#include "engine/ui/action_binding.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"

namespace engine {

class Slider : public Selectable {
  public:
    float minValue = 0.f;
    float maxValue = 1.f;
    bool wholeNumbers = false;
    Ref<RectTransform> fillRect;                // stretched from the left up to the value
    Ref<RectTransform> handleRect;              // placed at the value
    std::vector<ActionBinding> onValueChanged;  // the value is passed as the argument
    std::vector<std::function<void(float)>> valueListeners;

    float value() const { return value_; }
    /// Clamps (and rounds for wholeNumbers); notifies only when the value changed.
    void setValue(float v);
    /// Sets without notifying (a screen showing a stored value).
    void setValueWithoutNotify(float v);
    float normalizedValue() const;

    void pointerDown(const Vec2& p) override;
    void pointerDrag(const Vec2& p) override;
    void pointerUp(const Vec2&, bool) override { pressed_ = false; }

  protected:
    void onEnable() override { layoutParts(); }

  private:
    float clampValue(float v) const;
    void setFromPointer(const Vec2& canvasPoint);
    void layoutParts();
    float value_ = 0.f;
};

}  // namespace engine
