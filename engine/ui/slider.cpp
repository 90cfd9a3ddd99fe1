/*
 * Holds a value within a range and keeps the fill and handle rects in step with it. Pointer input
 * becomes a fraction of the slider's width, then a value passed to setValue, which notifies only
 * on a real change. Listeners and bindings run after the parts are laid out, so they see the new
 * state.
 */
#include "engine/ui/slider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/strings.h"

namespace engine {

float Slider::clampValue(float v) const {
    // NaN and infinities become minValue here, as std::clamp would let NaN through.
    if (!std::isfinite(v)) v = minValue;
    // minValue may exceed maxValue for a reversed slider, but std::clamp needs its bounds in
    // order.
    const float lo = std::min(minValue, maxValue);
    const float hi = std::max(minValue, maxValue);
    v = std::clamp(v, lo, hi);
    return wholeNumbers ? std::round(v) : v;
}

void Slider::setValueWithoutNotify(float v) {
    value_ = clampValue(v);
    layoutParts();
}

void Slider::setValue(float v) {
    const float next = clampValue(v);
    // Also ends the recursion when a listener sets the same value again.
    if (next == value_) return;
    value_ = next;
    layoutParts();
    auto listeners = valueListeners;
    for (auto& l : listeners) l(value_);
    auto bindings = onValueChanged;
    for (auto& b : bindings) b.run(floatToString(value_));
}

float Slider::normalizedValue() const {
    const float span = maxValue - minValue;
    // Works for reversed ranges too: from 10 to 0, a value of 7 gives -3 / -10 = 0.3.
    return span == 0.f ? 0.f : (value_ - minValue) / span;
}

void Slider::setFromPointer(const Vec2& canvasPoint) {
    auto* rt = entity().getComponent<RectTransform>();
    if (!rt) return;
    const Rect r = rt->canvasRect();
    const float width = r.size().x;
    const float t = width > 0 ? std::clamp((canvasPoint.x - r.min.x) / width, 0.f, 1.f) : 0.f;
    setValue(minValue + t * (maxValue - minValue));
}

void Slider::pointerDown(const Vec2& p) {
    pressed_ = true;
    if (interactable) setFromPointer(p);
}

void Slider::pointerDrag(const Vec2& p) {
    if (pressed_ && interactable) setFromPointer(p);
}

void Slider::layoutParts() {
    // Clamped again because the public limits can change after the value was stored.
    const float t = std::clamp(normalizedValue(), 0.f, 1.f);
    if (auto* fill = fillRect.get()) {
        fill->anchorMin = Vec2(0.f, 0.f);
        fill->anchorMax = Vec2(t, 1.f);
        fill->setOffsetMin(Vec2(0.f));
        fill->setOffsetMax(Vec2(0.f));
    }
    if (auto* handle = handleRect.get()) {
        // Only along the slider: the handle keeps the height and place across the track it
        // was built with (a round knob taller than its track stays round).
        const float width = handle->sizeDelta().x;
        handle->anchorMin.x = t;
        handle->anchorMax.x = t;
        handle->setOffsetMin(Vec2(-width * 0.5f, handle->offsetMin().y));
        handle->setOffsetMax(Vec2(width * 0.5f, handle->offsetMax().y));
    }
}

}  // namespace engine
