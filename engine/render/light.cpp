/*
 * Lights join the global registry when enabled and leave when disabled or destroyed, so it keeps
 * no dangling pointer.
 */
#include "engine/render/light.h"

#include "engine/render/render_registry.h"

namespace engine {

void Light::onEnable() {
    RenderRegistry::add(RenderRegistry::global().lights, this);
}
void Light::onDisable() {
    RenderRegistry::remove(RenderRegistry::global().lights, this);
}
Light::~Light() {
    RenderRegistry::remove(RenderRegistry::global().lights, this);
}

}  // namespace engine
