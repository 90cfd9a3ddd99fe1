/*
 * Compares the colours the two renderers actually draw and writes to the part only when they
 * differ; a missing renderer or material on either side leaves it unchanged.
 */
#include "content/cars/paint_match.h"

#include "engine/core/entity.h"
#include "engine/render/material.h"

namespace content {

void PaintMatch::onLateUpdate() {
    const engine::MeshRenderer* source = body.get();
    auto* part = entity().getComponent<engine::MeshRenderer>();
    const engine::Material* paint = source ? source->drawnMaterial() : nullptr;
    const engine::Material* shown = part ? part->drawnMaterial() : nullptr;
    if (!paint || !shown || shown->color() == paint->color()) return;
    part->material().setColor(paint->color());
}

}  // namespace content
