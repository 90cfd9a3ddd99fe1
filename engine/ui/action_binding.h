#pragma once
// A button's or slider's bound action: a registered operation "Class.Operation" with a fixed
// argument, run on a given component or on the class's live instance.

#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace engine {

struct ActionBinding {
    std::string className;
    std::string operation;
    std::string argument;   // passed as text; empty for operations without one
    Ref<Component> target;  // empty: the class's live instance
    /// Runs it through the class registry; false (logged) when it cannot run.
    bool run(const std::string& argumentOverride = {}) const;
    bool matches(std::string_view cls, std::string_view op) const {
        return className == cls && operation == op;
    }
};

}  // namespace engine
