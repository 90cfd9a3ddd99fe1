/*
 * Builds the process's single registry on first use, then returns it.
 */
#include "engine/render/render_registry.h"

namespace engine {

RenderRegistry& RenderRegistry::global() {
    static RenderRegistry registry;
    return registry;
}

}  // namespace engine
