#pragma once
// The "RenderSample" scene: a small lit parking lot that shows what the renderer draws:
// procedural meshes (boxes, cylinders, cones, a plane and compound meshes), the sun and its
// shadow, a lamp, a reflective floor tile, an animated turntable, confetti, and a UI panel
// with a title, a button and a slider. The screenshot test checks it.

#include "engine/core/math.h"
#include "engine/core/scene.h"
#include "engine/ui/rect_transform.h"

namespace content {

void buildRenderSample(engine::Scene& scene);

/// The panel's title as laid out: its text, colour and where its rect sits (canvas units).
struct RenderSampleTitle {
    static constexpr const char* kText = "Render sample";
    static constexpr engine::Vec4 kColor{1.f, 0.85f, 0.1f, 1.f};
    static constexpr const char* kEntityPath = "/Canvas/Panel/Title";
};

}  // namespace content
