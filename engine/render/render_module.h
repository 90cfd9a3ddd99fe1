#pragma once
// RenderModule: draws the frame in the engine's render step. It gathers the enabled mesh
// renderers, lights and particle systems, renders every enabled camera in order of depth
// (running the CameraRenderHooks on each camera's entity after it), then the UI canvases,
// then the overlays, through its backend. With the null backend (headless) it gathers and
// draws nothing, but camera hooks still run, so scene logic behaves the same.

#include <memory>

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

    /// Frames rendered so far; cameras rendered in the last frame.
    std::uint64_t framesRendered() const { return frames_; }
    int camerasLastFrame() const { return camerasLastFrame_; }
    const SceneFrame& sceneFrame() const { return scene_; }
    const UiDrawList& uiLastFrame() const { return ui_; }

  private:
    void gatherScene();
    void renderCamera(Camera& camera, bool runHooks);

    std::unique_ptr<RenderBackend> backend_;
    SceneFrame scene_;
    UiDrawList ui_;
    std::uint64_t frames_ = 0;
    int camerasLastFrame_ = 0;
    int hookDepth_ = 0;
};

}  // namespace engine
