/*
 * Runs a frame from the registered components to the backend: gather the scene, lay out the UI and
 * overlays, decide whether the picture can be skipped, draw the cameras by depth, then the UI on
 * top. Camera hooks run even when nothing is drawn, so game logic in them does not depend on
 * visibility. What they draw is then held back through heldBack_ and skipped_, which the drawing
 * paths consult. Cameras rendered on demand take the same path without hooks.
 */
#include "engine/render/render_module.h"

#include <algorithm>
#include <cmath>

#include "engine/core/engine.h"
#include "engine/core/entity.h"
#include "engine/core/log.h"
#include "engine/core/screen.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/overlay_layer.h"
#include "engine/render/particle_system.h"
#include "engine/render/render_registry.h"
#include "engine/ui/font_library.h"
#include "engine/ui/ui_occlusion.h"
#include "engine/ui/ui_painter.h"

namespace engine {
namespace {

RenderModule* gCurrent = nullptr;

LightItem lightItem(const Light& l) {
    LightItem item;
    item.type = l.type;
    item.position = l.transform().position();
    item.direction = l.transform().forward();
    item.radiance = l.radiance();
    item.range = std::max(l.range, 0.01f);
    // Half the full angle: a spot of 60 degrees gives cos 30, about 0.87. The clamp keeps the half
    // angle below 90 degrees, so the cosine stays above 0.
    item.spotCosine = std::cos(glm::radians(std::clamp(l.spotAngle, 1.f, 179.f) * 0.5f));
    // Only directional lights pass their shadow flag on.
    item.shadows = l.shadows && l.type == LightType::Directional;
    return item;
}

}  // namespace

RenderModule::RenderModule(std::unique_ptr<RenderBackend> backend) : backend_(std::move(backend)) {
    if (!backend_) backend_ = std::make_unique<NullBackend>();
    gCurrent = this;
}

RenderModule::~RenderModule() {
    // A module created later may have taken over as the current one; it must stay.
    if (gCurrent == this) gCurrent = nullptr;
}

RenderModule* RenderModule::current() {
    return gCurrent;
}

void RenderModule::setBackend(std::unique_ptr<RenderBackend> backend) {
    backend_ = backend ? std::move(backend) : std::make_unique<NullBackend>();
}

// Gathered once per frame and shared by all cameras. Items hold the material and particle systems
// as plain pointers, so the lists are good only while those components and materials live.
void RenderModule::gatherScene() {
    scene_.clear();
    auto& reg = RenderRegistry::global();
    for (MeshRenderer* r : reg.renderers) {
        if (!r->isActiveAndEnabled() || !r->mesh || !r->drawnMaterial()) continue;
        scene_.items.push_back(DrawItem{r->transform().localToWorld(), r->mesh, r->drawnMaterial(),
                                        r->entity().layer(), r->castShadows, r->receiveShadows});
    }
    for (Light* l : reg.lights)
        if (l->isActiveAndEnabled()) scene_.lights.push_back(lightItem(*l));
    for (ParticleSystem* p : reg.particleSystems)
        if (p->isActiveAndEnabled() && !p->particles().empty()) scene_.particles.push_back(p);
    if (Camera* main = Camera::main()) {
        scene_.focusPosition = main->transform().position();
        scene_.focusForward = main->transform().forward();
    }
}

void RenderModule::setSkipUnchangedFrames(bool on) {
    skipUnchanged_ = on;
    // Forgets the last picture, so the next frame is drawn in full.
    lastDrawn_.reset();
}

bool RenderModule::cameraShows(const Camera& camera) const {
    // A camera with a target texture is drawn even under a covering UI, since its picture may be
    // used elsewhere.
    return camera.targetTexture || !screenCovered_;
}

// Compares only the size and the UI quads. Any active camera that would be drawn counts as a
// change, so a frame is skipped only when no camera shows.
bool RenderModule::pictureUnchanged(const std::vector<Camera*>& cameras) const {
    if (!lastDrawn_ || lastDrawn_->width != Screen::width() ||
        lastDrawn_->height != Screen::height())
        return false;
    for (const Camera* c : cameras)
        if (c->isActiveAndEnabled() && cameraShows(*c)) return false;
    return lastDrawn_->quads == ui_.quads;
}

void RenderModule::render(Engine& engine) {
    insideFrame_ = true;
    renderFrame(engine);
    insideFrame_ = false;
}

void RenderModule::renderFrame(Engine& engine) {
    ++frames_;
    camerasLastFrame_ = 0;
    skipped_ = false;
    const bool draw = drawing();
    // A sorted copy: the registry keeps its order, and hooks may register or remove cameras during
    // the loop. The stable sort leaves cameras of equal depth in registry order.
    auto cameras = RenderRegistry::global().cameras;
    std::stable_sort(cameras.begin(), cameras.end(),
                     [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
    if (draw) {
        backend_->frameStarts();
        gatherScene();
        // The UI is laid out first: what it covers decides which cameras are drawn.
        ui_.clear();
        UiPainter::paint(engine, ui_);
        OverlayLayer::global().paint(ui_);
        FontLibrary::endFrame();
        // Must follow both paint calls, as it needs the complete list, and come before
        // pictureUnchanged and the cameras, which read screenCovered_.
        screenCovered_ = UiOcclusion::cull(
            ui_, Vec2(static_cast<float>(Screen::width()), static_cast<float>(Screen::height())));
        beforeDrawing();
        skipped_ = skipUnchanged_ && pictureUnchanged(cameras);
        if (!skipped_) backend_->beginFrame(Screen::width(), Screen::height());
    }
    // Weak references, because a hook of one camera may destroy another that is still waiting its
    // turn.
    std::vector<std::weak_ptr<Component>> alive;
    for (Camera* c : cameras) alive.push_back(c->weakSelf());
    for (auto& w : alive) {
        auto sp = w.lock();
        auto* c = static_cast<Camera*>(sp.get());
        if (c && c->isActiveAndEnabled()) renderCamera(*c, true);
    }
    if (!draw || skipped_) return;
    if (!ui_.quads.empty()) backend_->drawUi(ui_);
    backend_->endFrame();
    // Recorded only for frames really drawn, so later ones are compared with what is on the
    // screen.
    if (skipUnchanged_) lastDrawn_ = DrawnPicture{Screen::width(), Screen::height(), ui_.quads};
}

void RenderModule::renderCameraNow(Camera& camera) {
    if (hookDepth_ > 4) {
        Log::warning("Camera::render nested too deep: skipped");
        return;
    }
    // An on-demand camera is held back too when it is called from the hooks of a hidden camera or
    // during a skipped frame.
    const bool draws = drawing() && heldBack_ == 0 && !skipped_;
    if (draws && !insideFrame_) beforeDrawing();  // the frame's own call came before
    // Inside another camera's hooks, the outer target must be bound again afterwards, or that
    // camera's later quads would land in the wrong picture.
    if (draws) backend_->pushTarget();
    renderCamera(camera, false);
    if (draws) backend_->popTarget();
}

void RenderModule::drawImmediate(const ImmediateBatch& batch) {
    if (heldBack_ == 0 && !skipped_) backend_->drawImmediate(batch);
}

void RenderModule::runHooks(Camera& camera, bool shows, void (CameraRenderHook::*call)(Camera&)) {
    ++hookDepth_;
    // A count rather than a flag, so nested hidden cameras release it only when the outermost is
    // done.
    if (!shows) ++heldBack_;
    // Walks a copy, so a hook may add or remove components on the entity.
    for (auto& comp : std::vector(camera.entity().components())) {
        auto* hook = dynamic_cast<CameraRenderHook*>(comp.get());
        if (hook && comp->isActiveAndEnabled()) (hook->*call)(camera);
    }
    if (!shows) --heldBack_;
    --hookDepth_;
}

void RenderModule::renderCamera(Camera& camera, bool withHooks) {
    ++camerasLastFrame_;
    // A hidden camera is not drawn, nor is what its hooks draw.
    const bool shows = drawing() && heldBack_ == 0 && !skipped_ && cameraShows(camera);
    if (withHooks) runHooks(camera, shows, &CameraRenderHook::onPreRender);
    // Taken after onPreRender, so that a hook can still move the camera or change its settings for
    // this frame.
    const CameraView view = CameraView::of(camera);
    if (shows) backend_->renderCamera(view, scene_);
    if (!withHooks) return;
    // Set before onPostRender, whose quads are to use this camera's matrices and not those of one
    // rendered in between.
    ImmediateQuads::setCameraMatrices(view.projection, view.view);
    runHooks(camera, shows, &CameraRenderHook::onPostRender);
}

}  // namespace engine
