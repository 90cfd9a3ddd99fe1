#pragma once
// Button: runs its bound actions and listeners when clicked.

#include <functional>
#include <vector>

#include "engine/ui/action_binding.h"
#include "engine/ui/selectable.h"

namespace engine {

class Button : public Selectable {
  public:
    std::vector<ActionBinding> onClick;                 // scene content
    std::vector<std::function<void()>> clickListeners;  // added by code

    /// A click as a player makes it: nothing happens unless pressable().
    bool click();
    /// Binds "Class.Operation" with an argument (scene builders).
    Button& bind(std::string className, std::string operation, std::string argument = {});
    bool boundTo(std::string_view cls, std::string_view op) const;
    bool boundTo(std::string_view cls, std::string_view op, std::string_view argument) const;

    void pointerDown(const Vec2&) override { pressed_ = true; }
    void pointerUp(const Vec2&, bool inside) override;
};

}  // namespace engine
