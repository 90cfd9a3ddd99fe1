/*
 * Runs a bound operation through the global class registry, with a non-empty override taking the
 * place of the stored argument.
 */
#include "engine/ui/action_binding.h"

#include "engine/core/class_registry.h"

namespace engine {

bool ActionBinding::run(const std::string& argumentOverride) const {
    const std::string& arg = argumentOverride.empty() ? argument : argumentOverride;
    return ClassRegistry::global().invoke(className, operation, arg, target.get());
}

}  // namespace engine
