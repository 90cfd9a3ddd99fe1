#pragma once
// RenderBackend: what draws. The render module gathers the frame and calls these in order:
//   beginFrame → (renderCamera, drawImmediate…)* → drawUi* → endFrame
// The null backend draws nothing (headless runs and tests); the GL backend is in gl/.

#include "engine/core/image_data.h"
#include "engine/render/immediate_quads.h"
#include "engine/render/render_frame.h"
#include "engine/ui/ui_draw_list.h"

namespace engine {

class RenderBackend {
  public:
    virtual ~RenderBackend() = default;
    /// True for a backend that draws nothing: the module then gathers nothing either.
    virtual bool isNull() const { return false; }
    /// Once every frame, drawn or skipped as unchanged, before anything is drawn: upkeep
    /// that must not wait for the picture to change.
    virtual void frameStarts() {}
    /// A frame begins on a screen of this size in pixels.
    virtual void beginFrame(int width, int height) = 0;
    /// Renders the camera and leaves its target bound: immediate quads drawn after it (its
    /// hooks) land there.
    virtual void renderCamera(const CameraView& view, const SceneFrame& scene) = 0;
    /// Around a camera rendered on demand inside another's hooks: keeps and restores the
    /// outer camera's target.
    virtual void pushTarget() {}
    virtual void popTarget() {}
    virtual void drawImmediate(const ImmediateBatch& batch) = 0;
    /// Flat quads over everything drawn so far, in screen pixels.
    virtual void drawUi(const UiDrawList& list) = 0;
    virtual void endFrame() = 0;
    /// The frame drawn so far (before it is presented), rows from the top. False if it
    /// cannot be read.
    virtual bool readPixels(ImageData& out) = 0;
};

class NullBackend : public RenderBackend {
  public:
    bool isNull() const override { return true; }
    void beginFrame(int, int) override {}
    void renderCamera(const CameraView&, const SceneFrame&) override {}
    void drawImmediate(const ImmediateBatch&) override {}
    void drawUi(const UiDrawList&) override {}
    void endFrame() override {}
    bool readPixels(ImageData&) override { return false; }
};

}  // namespace engine
