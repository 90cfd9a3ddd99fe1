#pragma once
// GlBackend: draws the render module's frames with OpenGL 3.3 core into the current
// context (the GlWindow's). Lit surfaces take the sun (with its shadow map), the ambient
// sky and up to four lamps; a reflective floor mixes in the mirrored picture rendered for it
// this frame; the sky is drawn behind everything; particles are opaque squares; the UI is
// one alpha-blended pass batched by texture.

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/render/gl/gl_flat_batch.h"
#include "engine/render/gl/gl_mesh_cache.h"
#include "engine/render/gl/gl_program.h"
#include "engine/render/gl/gl_render_targets.h"
#include "engine/render/gl/gl_shadow_map.h"
#include "engine/render/gl/gl_texture_cache.h"
#include "engine/render/light_reach.h"
#include "engine/render/render_backend.h"
#include "engine/render/screen_regions.h"
#include "engine/render/view_frustum.h"

namespace engine {

class GlBackend : public RenderBackend {
  public:
    /// Builds the programs; nullptr with the reason in error when the driver refuses them.
    static std::unique_ptr<GlBackend> create(std::string& error);
    ~GlBackend() override;

    void frameStarts() override;
    void beginFrame(int width, int height) override;
    void renderCamera(const CameraView& view, const SceneFrame& scene) override;
    void pushTarget() override { targetStack_.push_back(current_); }
    void popTarget() override;
    void drawImmediate(const ImmediateBatch& batch) override;
    void drawUi(const UiDrawList& list) override;
    void endFrame() override;
    bool readPixels(ImageData& out) override;

    /// Draw calls in the last frame (benchmarks, diagnostics).
    int drawCallsLastFrame() const { return drawCallsLast_; }
    /// Counts the fragments each frame shades from now on, where the driver can count them
    /// (pipeline statistics); false where it cannot. Costs a wait for the GPU every frame.
    bool countFragments();
    /// Fragments shaded in the last frame, -1 when not counted.
    long long fragmentsLastFrame() const { return fragmentsLast_; }

  private:
    GlBackend() = default;
    struct Binding {
        GLuint fbo = 0;
        int x = 0, y = 0, w = 0, h = 0;
    };
    struct SunSetup {
        bool present = false;
        bool shadows = false;
        Vec3 direction{0.f, -1.f, 0.f};
        Vec3 radiance{0.f};
        Mat4 shadowVP{1.f};
    };

    void bind(const Binding& b);
    Binding bindingFor(const CameraView& view);
    void clearFor(const CameraView& view, const Binding& b);
    SunSetup prepareSun(const SceneFrame& scene);
    void renderShadows(const SceneFrame& scene, const SunSetup& sun);
    /// The lit program of a variant (kLamps or kManyLamps, | kTexture), built on first use; null
    /// when the driver refuses it (logged once).
    GlProgram* litProgram(int variant);
    /// The program, built on first use; null when the driver refuses it (logged once).
    GlProgram* extraProgram(GlProgram& p, bool& failed, const char* name, const char* vertex,
                            const char* fragment);
    /// Makes the shadow map at the settings' size; false (logged once) when it cannot.
    bool shadowMapReady();
    bool litByLamps(const BoundingSphere& s) const;
    /// Whether the shadow of anything drawn into this frame's shadow map (but the receiver
    /// itself) may fall inside the sphere.
    bool shadowedByCasters(const BoundingSphere& s, const DrawItem* receiver) const;
    TextureRef reflectionOf(const Material& m, const CameraView& view) const;
    int variantOf(const DrawItem& item, const BoundingSphere& bounds, const CameraView& view) const;
    void bindReflection(GlProgram& p, const Material& floor, const CameraView& view);
    void setFrameUniforms(GlProgram& p, const CameraView& view, int lamps);
    void gatherLamps(const CameraView& view, const SceneFrame& scene);
    void drawItems(const CameraView& view, const SceneFrame& scene, bool transparent);
    /// Queues a large flat surface in screen pieces, each without the lamps, the sun's shadow
    /// or the reflection where they add nothing to its pixels; whole when that saves nothing.
    void queueFlatSurface(const DrawItem& item, const GlMesh& mesh, const BoundingSphere& bounds,
                          float order, int variant, const CameraView& view, const Mat4& viewProj);
    /// Where, in the current viewport's pixels, the reflection a floor shows has something;
    /// false when it may be anywhere.
    bool reflectionRects(const Material& floor, const CameraView& view,
                         std::vector<PixelRect>& out);
    void drawItem(GlProgram& p, const DrawItem& item);
    void drawSky(const CameraView& view);
    void drawParticles(const CameraView& view, const SceneFrame& scene);
    GLuint textureOf(const TextureRef& t, bool& flip);
    void ensureScreenCleared();
    /// True for a plain opaque quad over the whole screen (drawn as a clear).
    bool clearsScreen(const UiQuad& q) const;

    static constexpr int kLamps = 1;  // up to two lamps
    static constexpr int kTexture = 2;
    static constexpr int kManyLamps = 4;  // up to four lamps
    static constexpr int kReflect = 8;    // a floor showing its reflection
    static constexpr int kShadows = 16;   // the sun's shadow falls on it
    static constexpr int kVariants = 32;
    /// The variant drawn at this step (0 to kVariants - 1): every variant once, those that
    /// read the reflection first.
    static int variantInDrawingOrder(int step);
    // What a large flat surface is cut into pieces for (the pieces without them are cheaper).
    static constexpr int kSplitBits = kLamps | kManyLamps | kReflect | kShadows;
    std::unique_ptr<GlProgram> lit_[kVariants];
    bool litFailed_[kVariants] = {};
    int lampCount_ = 0;
    Vec4 lampPos_[4] = {};
    LightItem lamps_[4] = {};  // the lamps drawn this camera, nearest first
    Vec4 lampDir_[4] = {};
    Vec3 lampColor_[4] = {};
    GlProgram depth_;
    GlProgram sky_;
    bool depthFailed_ = false;
    bool skyFailed_ = false;
    bool shadowMapFailed_ = false;
    GlProgram flat_;
    GlMeshCache meshes_;
    std::unique_ptr<GlTextureCache> textures_;
    GlRenderTargets targets_;
    GlShadowMap shadowMap_;
    std::unique_ptr<GlFlatBatch> flatBatch_;
    std::vector<FlatVertex> scratch_;
    struct Queued {
        float order;  // drawItems' order: the distance (large opaque surfaces last)
        const DrawItem* item;
        int variant;
        PixelRect scissor;  // empty: the whole viewport
    };
    std::vector<Queued> sorted_;
    std::vector<PixelRect> reflected_;
    struct Caster {
        const DrawItem* item;
        ShadowFootprint footprint;
        bool ofSeveral;  // one of several things merged into the item's mesh
    };
    std::vector<Caster> casters_;      // what this frame's shadow map holds
    GlTarget* drawingInto_ = nullptr;  // the render texture the current camera draws into

    int width_ = 0;
    int height_ = 0;
    Binding current_;
    std::vector<Binding> targetStack_;
    bool sunPrepared_ = false;
    SunSetup sun_;
    bool screenTouched_ = false;
    std::uint64_t frames_ = 0;
    int drawCalls_ = 0;
    int drawCallsLast_ = 0;
    GLuint fragmentQuery_ = 0;
    long long fragmentsLast_ = -1;
};

}  // namespace engine
