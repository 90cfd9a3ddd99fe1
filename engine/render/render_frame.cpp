/*
 * Copies a camera's state into a plain value that later changes to the camera do not affect; only
 * the render target is shared, and the view keeps it alive.
 */
#include "engine/render/render_frame.h"

#include "engine/core/entity.h"

namespace engine {

CameraView CameraView::of(const Camera& c) {
    CameraView v;
    v.view = c.viewMatrix();
    v.projection = c.projectionMatrix();
    v.position = c.transform().position();
    v.forward = c.transform().forward();
    v.clear = c.clearFlags;
    v.clearColor = c.backgroundColor;
    v.nearClip = c.nearClipPlane;
    v.farClip = c.farClipPlane;
    v.viewport = c.viewport;
    v.cullingMask = c.cullingMask;
    v.target = c.targetTexture;
    v.mirrorPlane = c.mirrorPlane;
    return v;
}

}  // namespace engine
