#pragma once
// Selectable: a widget a player can press (buttons, sliders). Not interactable: it ignores
// presses and draws with its disabled look.

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace engine {

class Graphic;

class Selectable : public Component {
  public:
    bool interactable = true;
    /// The graphic drawn with the pressed/disabled tint (the entity's own one by default).
    Graphic* targetGraphic() const;
    bool pressed() const { return pressed_; }
    /// Interactable and active: what a player could press right now.
    bool pressable() const { return interactable && isActiveAndEnabled(); }

    // Pointer hooks, called by the UI events module.
    virtual void pointerDown(const Vec2&) {}
    virtual void pointerDrag(const Vec2&) {}
    virtual void pointerUp(const Vec2&, bool /*inside*/) {}

  protected:
    friend class UiEvents;
    bool pressed_ = false;
};

}  // namespace engine
