#pragma once
// RenderModule: draws the frame in the engine's render step. It gathers the enabled mesh
// renderers, lights and particle systems, renders every enabled camera in order of depth
// (running the CameraRenderHooks on each camera's entity before and after it), then the UI
// canvases, then the overlays, through its backend. With the null backend (headless) it gathers and
// draws nothing, but camera hooks still run, so scene logic behaves the same.
//
// Work the picture does not need is left out: UI quads hidden under later opaque ones are
// dropped, and when an opaque quad covers the whole screen the cameras that draw to the
// screen are not drawn (their hooks still run, with drawing held back). Where the owner
// allows it (a window that keeps its last picture), a frame whose picture would be the
// same as the last one drawn is not drawn at all: lastFrameSkipped() tells the window not
// to present it.

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/engine_module.h"
#include "engine/render/render_backend.h"
#include "engine/ui/ui_draw_list.h"

namespace engine {

class RenderModule : public EngineModule {
  public:
    explicit RenderModule(std::unique_ptr<RenderBackend> backend = std::make_unique<NullBackend>());
    ~RenderModule() override;

    /// The module of this process (the last one made and still alive), or nullptr.
    static RenderModule* current();

    RenderBackend& backend() { return *backend_; }
    void setBackend(std::unique_ptr<RenderBackend> backend);
    bool drawing() const { return !backend_->isNull(); }

    void render(Engine& engine) override;
    /// Renders one camera now with the frame's scene (Camera::render).
    void renderCameraNow(Camera& camera);
    /// Immediate quads drawn from a camera hook (ImmediateQuads::end).
    void drawImmediate(const ImmediateBatch& batch);

    /// Lets frames that would draw the same picture as the last drawn one be skipped
    /// (off by default: counted runs and screenshots draw every frame).
    void setSkipUnchangedFrames(bool on);
    /// The next frame is drawn whatever it shows (the window lost its picture).
    void invalidate() { lastDrawn_.reset(); }
    /// True when the last frame drew nothing because its picture was unchanged.
    bool lastFrameSkipped() const { return skipped_; }
    /// Called before anything is drawn into the picture (the frame's cameras and UI, or a
    /// camera rendered on demand), also when the frame turns out to be skipped: a window
    /// that has not shown its last frame yet shows it there, having let the driver draw it
    /// while the game updated.
    void setBeforeDrawing(std::function<void()> call) { beforeDrawing_ = std::move(call); }

    /// Frames rendered so far; cameras rendered in the last frame.
    std::uint64_t framesRendered() const { return frames_; }
    int camerasLastFrame() const { return camerasLastFrame_; }
    const SceneFrame& sceneFrame() const { return scene_; }
    const UiDrawList& uiLastFrame() const { return ui_; }

  private:
    void renderFrame(Engine& engine);
    void beforeDrawing() {
        if (beforeDrawing_) beforeDrawing_();
    }
    std::function<void()> beforeDrawing_;
    bool insideFrame_ = false;
    struct DrawnPicture {
        int width = 0;
        int height = 0;
        std::vector<UiQuad> quads;
    };
    void gatherScene();
    void renderCamera(Camera& camera, bool withHooks);
    /// Runs the camera's hooks (before or after its rendering); drawing held back when hidden.
    void runHooks(Camera& camera, bool shows, void (CameraRenderHook::*call)(Camera&));
    /// True when the camera's pixels show in this frame.
    bool cameraShows(const Camera& camera) const;
    /// True when nothing is drawn by cameras and the UI equals the last drawn frame's.
    bool pictureUnchanged(const std::vector<Camera*>& cameras) const;

    std::unique_ptr<RenderBackend> backend_;
    SceneFrame scene_;
    UiDrawList ui_;
    std::uint64_t frames_ = 0;
    int camerasLastFrame_ = 0;
    int hookDepth_ = 0;
    bool screenCovered_ = false;  // an opaque UI quad hides every screen camera
    int heldBack_ = 0;            // > 0: inside a hidden camera, draw nothing
    bool skipUnchanged_ = false;
    bool skipped_ = false;
    std::optional<DrawnPicture> lastDrawn_;
};

}  // namespace engine
