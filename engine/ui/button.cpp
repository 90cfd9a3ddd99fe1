/*
 * Turns a press and release into a click that runs the code listeners first and the scene's
 * bindings after them.
 */
#include "engine/ui/button.h"

#include "engine/core/entity.h"
#include "engine/ui/graphic.h"

namespace engine {

Graphic* Selectable::targetGraphic() const {
    return entity().getComponent<Graphic>();
}

bool Button::click() {
    if (!pressable()) return false;
    auto listeners = clickListeners;  // a listener may change the list
    for (auto& l : listeners) l();
    // Copied as well, so an action may bind or remove entries on this button while the loop runs.
    auto bindings = onClick;
    for (auto& b : bindings) b.run();
    return true;
}

Button& Button::bind(std::string className, std::string operation, std::string argument) {
    onClick.push_back({std::move(className), std::move(operation), std::move(argument), {}});
    return *this;
}

bool Button::boundTo(std::string_view cls, std::string_view op) const {
    for (auto& b : onClick)
        if (b.matches(cls, op)) return true;
    return false;
}

bool Button::boundTo(std::string_view cls, std::string_view op, std::string_view argument) const {
    for (auto& b : onClick)
        if (b.matches(cls, op) && b.argument == argument) return true;
    return false;
}

void Button::pointerUp(const Vec2&, bool inside) {
    const bool wasPressed = pressed_;
    // Cleared before the click, so listeners already see the button released; a release outside
    // clears it too but runs nothing.
    pressed_ = false;
    if (wasPressed && inside) click();
}

}  // namespace engine
