#include "engine/render/gl/gl_backend.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "engine/core/log.h"
#include "engine/render/gl/gl_shader_sources.h"
#include "engine/render/light_reach.h"
#include "engine/render/mirror_camera.h"
#include "engine/render/render_settings.h"
#include "engine/render/shader_globals.h"
#include "engine/render/view_frustum.h"
#include "engine/ui/ui_occlusion.h"

namespace engine {
namespace {

constexpr int kMaxLamps = 4;
constexpr GLint kShadowUnit = 1;
constexpr GLint kReflectionUnit = 2;

bool isUnlit(const Material& m) {
    return m.shader == "Unlit" || m.shader == "Glow";
}
bool isReflectiveFloor(const Material& m) {
    return m.shader == "ReflectiveFloor";
}

Vec3 sizeInWorld(const Bounds& local, const Mat4& model) {
    return local.size() * scaleOf(model);
}

// A surface with no thickness to speak of (a floor tile, a painted line): it hides nothing
// that stands on it.
bool isFlat(const Bounds& local, const Mat4& model) {
    const Vec3 size = sizeInWorld(local, model);
    const float longest = std::max({size.x, size.y, size.z});
    const float shortest = std::min({size.x, size.y, size.z});
    return longest > 1.f && shortest < 0.01f * longest;
}

// A flat surface at least 4 m across both ways: a floor or a lawn, not a kerb, whose few
// pixels along the view would not pay for the extra draws of being cut into pieces.
bool isBroad(const Bounds& local, const Mat4& model) {
    const Vec3 size = sizeInWorld(local, model);
    const float middle =
        std::max(std::min(size.x, size.y), std::min(std::max(size.x, size.y), size.z));
    return middle >= 4.f;
}

// The plane through the middle of a flat surface (xyz: unit normal, w: offset), and half its
// thickness in metres.
Vec4 middlePlane(const Bounds& local, const Mat4& model, float& halfThickness) {
    const Vec3 size = sizeInWorld(local, model);
    const int thin = size.x <= size.y && size.x <= size.z ? 0 : size.y <= size.z ? 1 : 2;
    Vec3 axis(0.f);
    axis[thin] = 1.f;
    const Vec3 normal = glm::normalize(glm::transpose(glm::inverse(glm::mat3(model))) * axis);
    const Vec3 middle(model * Vec4(local.center(), 1.f));
    halfThickness = 0.5f * size[thin];
    return Vec4(normal, -glm::dot(normal, middle));
}

// What a cell of the screen sees of a flat surface: the patches of its two faces, in one
// sphere. False when that has no bound.
bool surfacePatch(const PixelRect& cell, const PixelRect& vp, const Mat4& inverseViewProj,
                  const Vec4& plane, float halfThickness, BoundingSphere& out) {
    BoundingSphere top, bottom;
    if (!planePatch(cell, vp, inverseViewProj, plane - Vec4(0.f, 0.f, 0.f, halfThickness), top) ||
        !planePatch(cell, vp, inverseViewProj, plane + Vec4(0.f, 0.f, 0.f, halfThickness), bottom))
        return false;
    out.center = (top.center + bottom.center) * 0.5f;
    out.radius =
        std::max(top.radius, bottom.radius) + 0.5f * glm::distance(top.center, bottom.center);
    return true;
}

// A screen piece where a surface has no pixels: not drawn.
constexpr int kNoPixels = 1 << 20;

PixelRect rectOf(int x, int y, int w, int h) {
    return {x, y, x + w, y + h};
}

// A spot's soft edge, from its cone's cosine to 35 % of the way to its axis, as the plane
// the shader evaluates per pixel: 0 at the cone's edge, 1 where the full light begins, for
// the unit vector from the pixel to the lamp.
Vec4 coneEdge(const LightItem& spot) {
    const float edge = std::min(spot.spotCosine, 0.999f);
    const float perCosine = 1.f / (0.35f * (1.f - edge));
    return Vec4(-glm::normalize(spot.direction) * perCosine, -edge * perCosine);
}

}  // namespace

std::unique_ptr<GlBackend> GlBackend::create(std::string& error) {
    std::unique_ptr<GlBackend> b(new GlBackend());
    // The flat program draws every frame (the UI); the others, and the shadow map at its
    // size, are made when a frame first needs them: a menu never pays for them.
    if (!b->flat_.build("flat", glsl::kFlatVertex, glsl::kFlatFragment, error)) return nullptr;
    b->textures_ = std::make_unique<GlTextureCache>();
    b->flatBatch_ = std::make_unique<GlFlatBatch>();
    if (!b->shadowMap_.create(1)) {
        error = "the shadow map framebuffer is not supported";
        return nullptr;
    }
    b->flat_.use();
    b->flat_.set("uTex", 0);
    if (glGetError() != GL_NO_ERROR) {
        error = "the OpenGL driver reported an error while setting up";
        return nullptr;
    }
    return b;
}

GlProgram* GlBackend::extraProgram(GlProgram& p, bool& failed, const char* name, const char* vertex,
                                   const char* fragment) {
    if (p.id()) return &p;
    if (failed) return nullptr;
    std::string error;
    if (!p.build(name, vertex, fragment, error)) {
        failed = true;
        Log::error(std::string("The ") + name + " shader failed; it is left out: " + error);
        return nullptr;
    }
    return &p;
}

bool GlBackend::shadowMapReady() {
    const int size = std::clamp(RenderSettings::get().shadowMapSize, 256, 4096);
    if (shadowMap_.size() == size) return true;
    if (shadowMapFailed_) return false;
    if (!shadowMap_.create(size)) {
        shadowMapFailed_ = true;
        shadowMap_.create(1);
        Log::error("The shadow map cannot be made at " + std::to_string(size) +
                   " texels: no shadows");
        return false;
    }
    return true;
}

GlProgram* GlBackend::litProgram(int variant) {
    if (lit_[variant]) return lit_[variant].get();
    if (litFailed_[variant]) return nullptr;
    std::string head = "#version 330 core\n";
    if (variant & kLamps) head += "#define LAMPS 2\n";
    if (variant & kManyLamps) head += "#define LAMPS 4\n";
    if (variant & kTexture) head += "#define TEXTURE 1\n";
    if (variant & kReflect) head += "#define REFLECT 1\n";
    if (variant & kShadows) head += "#define SHADOWS 1\n";
    auto p = std::make_unique<GlProgram>();
    std::string error;
    if (!p->build("lit variant", (head + glsl::kLitVertex).c_str(),
                  (head + glsl::kLitFragment).c_str(), error)) {
        litFailed_[variant] = true;
        Log::error("A lit shader variant failed; its surfaces are drawn without it: " + error);
        return nullptr;
    }
    p->use();
    if (variant & kShadows) p->set("uShadowMap", kShadowUnit);
    p->set("uMainTex", 0);
    if (variant & kReflect) p->set("uReflectionTex", kReflectionUnit);
    lit_[variant] = std::move(p);
    return lit_[variant].get();
}

bool GlBackend::litByLamps(const BoundingSphere& s) const {
    for (int i = 0; i < lampCount_; ++i)
        if (lightReaches(lamps_[i], s)) return true;
    return false;
}

bool GlBackend::shadowedByCasters(const BoundingSphere& s, const DrawItem* receiver) const {
    // Half a metre more on each caster: the shadow map's filtering and its depth bias reach
    // a few texels past the shadow's true edge.
    // The things merged into one mesh (the trees and lamps of a level) shade one another.
    for (const auto& [item, footprint, ofSeveral] : casters_)
        if ((item != receiver || ofSeveral) && footprint.mayShadow(s, sun_.shadowVP, 0.5f))
            return true;
    return false;
}

// A reflective floor shows its reflection when one was rendered for it, and not in the view
// that renders it.
TextureRef GlBackend::reflectionOf(const Material& m, const CameraView& view) const {
    if (!isReflectiveFloor(m)) return {};
    TextureRef t = m.getTexture("_ReflectionTex");
    if (!t.target || t.target == view.target) return {};
    return t;
}

int GlBackend::variantOf(const DrawItem& item, const BoundingSphere& bounds,
                         const CameraView& view) const {
    int v = 0;
    if (reflectionOf(*item.material, view)) v |= kReflect;
    // A mirror's picture shows the sun's shadow only on what something else may shade: seen
    // faint and blurred in the floor, a surface's shadow on itself changes a few pixels by a
    // few levels, and each mirror that reads the shadow map waits for it to be drawn.
    const bool mirror = view.mirrorPlane != Vec4(0.f);
    if (sun_.shadows && item.receiveShadows && !isUnlit(*item.material) &&
        (!mirror || shadowedByCasters(bounds, &item)))
        v |= kShadows;
    // Only surfaces within a lamp's reach pay for the lamps.
    if (lampCount_ > 0 && !isUnlit(*item.material) && litByLamps(bounds))
        v |= lampCount_ > 2 ? kManyLamps : kLamps;
    if (item.material->getTexture("_MainTex")) v |= kTexture;
    return v;
}

GlBackend::~GlBackend() {
    if (fragmentQuery_) glDeleteQueries(1, &fragmentQuery_);
}

bool GlBackend::countFragments() {
    if (fragmentQuery_) return true;
    if (!epoxy_has_gl_extension("GL_ARB_pipeline_statistics_query")) return false;
    glGenQueries(1, &fragmentQuery_);
    return fragmentQuery_ != 0;
}

void GlBackend::frameStarts() {
    GlProgram::frameStarts();
}

void GlBackend::beginFrame(int width, int height) {
    width_ = std::max(width, 1);
    height_ = std::max(height, 1);
    sunPrepared_ = false;
    screenTouched_ = false;
    drawCalls_ = 0;
    drawingInto_ = nullptr;
    targetStack_.clear();
    current_ = Binding{0, 0, 0, width_, height_};
    bind(current_);
    if (fragmentQuery_) glBeginQuery(GL_FRAGMENT_SHADER_INVOCATIONS_ARB, fragmentQuery_);
}

void GlBackend::bind(const Binding& b) {
    glBindFramebuffer(GL_FRAMEBUFFER, b.fbo);
    glViewport(b.x, b.y, b.w, b.h);
    current_ = b;
}

GlBackend::Binding GlBackend::bindingFor(const CameraView& view) {
    Binding b;
    int tw = width_, th = height_;
    if (view.target) {
        const GlTarget& t = targets_.get(view.target);
        b.fbo = t.fbo;
        tw = t.width;
        th = t.height;
    }
    b.x = static_cast<int>(view.viewport.x * static_cast<float>(tw));
    b.y = static_cast<int>(view.viewport.y * static_cast<float>(th));
    b.w = std::max(1, static_cast<int>(view.viewport.z * static_cast<float>(tw)));
    b.h = std::max(1, static_cast<int>(view.viewport.w * static_cast<float>(th)));
    return b;
}

void GlBackend::clearFor(const CameraView& view, const Binding& b) {
    if (view.clear == CameraClear::Nothing) return;
    glEnable(GL_SCISSOR_TEST);
    glScissor(b.x, b.y, b.w, b.h);
    glDepthMask(GL_TRUE);
    GLbitfield bits = GL_DEPTH_BUFFER_BIT;
    if (view.clear == CameraClear::SolidColor) {
        glClearColor(view.clearColor.r, view.clearColor.g, view.clearColor.b, view.clearColor.a);
        bits |= GL_COLOR_BUFFER_BIT;
    } else if (view.clear == CameraClear::Skybox) {
        // Below the horizon the sky is its horizon colour; above it, drawSky paints rows.
        const Vec3 below = RenderSettings::get().skyHorizon * 0.9f;
        glClearColor(below.r, below.g, below.b, 1.f);
        bits |= GL_COLOR_BUFFER_BIT;
    }
    glClear(bits);
    glDisable(GL_SCISSOR_TEST);
}

GlBackend::SunSetup GlBackend::prepareSun(const SceneFrame& scene) {
    SunSetup sun;
    for (const LightItem& l : scene.lights) {
        if (l.type != LightType::Directional) continue;
        if (sun.present && !(l.shadows && !sun.shadows)) continue;
        sun.present = true;
        sun.shadows = l.shadows && glm::dot(l.radiance, l.radiance) > 0.f;
        sun.direction = glm::normalize(l.direction);
        sun.radiance = l.radiance;
    }
    if (sun.shadows && !shadowMapReady()) sun.shadows = false;
    if (sun.shadows)
        sun.shadowVP = shadowMap_.fit(sun.direction, scene.focusPosition, scene.focusForward,
                                      RenderSettings::get().shadowDistance);
    return sun;
}

void GlBackend::renderShadows(const SceneFrame& scene, const SunSetup& sun) {
    casters_.clear();
    if (!sun.shadows) return;
    GlProgram* depth =
        extraProgram(depth_, depthFailed_, "depth", glsl::kDepthVertex, glsl::kDepthFragment);
    if (!depth) return;
    shadowMap_.begin();
    depth->use();
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glEnable(GL_CULL_FACE);
    glFrontFace(GL_CCW);   // the light's view is not mirrored
    glCullFace(GL_FRONT);  // back faces cast: no acne on lit faces
    // Pushed away from the sun by their slope: faces seen edge-on by the sun (where a texel
    // spans the most depth) do not shadow themselves, and the constant bias can stay small
    // so that shadows start at the foot of what casts them.
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(2.f, 2.f);
    const ViewFrustum box(sun.shadowVP);
    for (const DrawItem& item : scene.items) {
        if (!item.castShadows || item.material->isTransparent()) continue;
        const GlMesh& m = meshes_.get(item.mesh);
        if (!box.mayContain(BoundingSphere::around(m.bounds, item.model))) continue;
        for (const Bounds& piece : m.pieces)
            casters_.push_back(
                {&item, ShadowFootprint(piece, item.model, sun.shadowVP), m.separateThings});
        depth_.set("uMVP", sun.shadowVP * item.model);
        glBindVertexArray(m.vao);
        glDrawElements(GL_TRIANGLES, m.indexCount, GL_UNSIGNED_INT, nullptr);
        ++drawCalls_;
    }
    glBindVertexArray(0);
    glDisable(GL_POLYGON_OFFSET_FILL);
    glCullFace(GL_BACK);
}

void GlBackend::gatherLamps(const CameraView& view, const SceneFrame& scene) {
    // The lamps nearest the camera.
    std::vector<const LightItem*> lamps;
    for (const LightItem& l : scene.lights)
        if (l.type != LightType::Directional && glm::dot(l.radiance, l.radiance) > 0.f)
            lamps.push_back(&l);
    std::sort(lamps.begin(), lamps.end(), [&](const LightItem* a, const LightItem* b) {
        return glm::distance(a->position, view.position) <
               glm::distance(b->position, view.position);
    });
    lampCount_ = std::min(static_cast<int>(lamps.size()), kMaxLamps);
    for (int i = 0; i < kMaxLamps; ++i) {
        if (i >= lampCount_) {
            lampPos_[i] = Vec4(0.f, -1e6f, 0.f, 1e3f);  // out of reach: adds nothing
            lampDir_[i] = Vec4(0.f, 0.f, 0.f, 1.f);
            lampColor_[i] = Vec3(0.f);
            continue;
        }
        const LightItem& l = *lamps[i];
        lampPos_[i] = Vec4(l.position, 1.f / std::max(l.range, 1e-3f));
        lamps_[i] = l;
        lampDir_[i] = l.type == LightType::Spot ? coneEdge(l) : Vec4(0.f, 0.f, 0.f, 1.f);
        lampColor_[i] = l.radiance;
    }
}

void GlBackend::setFrameUniforms(GlProgram& p, const CameraView& view, int lamps) {
    const RenderSettings& rs = RenderSettings::get();
    p.use();
    p.set("uViewProj", view.projection * view.view);
    p.set("uCameraPos", view.position);
    p.set("uSunDir", sun_.present ? sun_.direction : Vec3(0.f, -1.f, 0.f));
    p.set("uSunColor", sun_.present ? sun_.radiance : Vec3(0.f));
    p.set("uShadowVP", sun_.shadowVP);
    p.set("uShadowStrength", sun_.shadows ? rs.shadowStrength : 0.f);
    p.set("uAmbientSky", rs.ambientSky);
    p.set("uAmbientGround", rs.ambientGround);
    p.set("uFogColor", rs.skyHorizon);
    p.set("uFog", rs.fog ? Vec2(rs.fogStart, std::min(rs.fogEnd, view.farClip)) : Vec2(1e8f, 1e9f));
    if (lamps > 0) {
        glUniform4fv(p.location("uLampPos"), lamps, &lampPos_[0].x);
        glUniform4fv(p.location("uLampDir"), lamps, &lampDir_[0].x);
        glUniform3fv(p.location("uLampColor"), lamps, &lampColor_[0].x);
    }
}

GLuint GlBackend::textureOf(const TextureRef& t, bool& flip) {
    flip = false;
    if (t.target) return targets_.colorOf(t.target);
    flip = t.image != nullptr;
    return textures_->get(t.image);
}

void GlBackend::bindReflection(GlProgram& p, const Material& floor, const CameraView& view) {
    bool flip = false;
    glActiveTexture(GL_TEXTURE0 + kReflectionUnit);
    glBindTexture(GL_TEXTURE_2D, textureOf(reflectionOf(floor, view), flip));
    glActiveTexture(GL_TEXTURE0);
    p.set("uReflectionView",
          Vec4(static_cast<float>(current_.x), static_cast<float>(current_.y),
               1.f / static_cast<float>(current_.w), 1.f / static_cast<float>(current_.h)));
    // Weaker at the bottom of the view, where the camera looks down onto the floor, than
    // toward the top, where it grazes it: as a real floor reflects.
    const float strength = std::clamp(floor.getFloat("_reflectionfactor", 0.5f), 0.f, 1.f);
    const float nearShare = std::clamp(floor.getFloat("_ReflectionNear", 1.f), 0.f, 1.f);
    p.set("uReflection", Vec2(strength * nearShare, strength * (1.f - nearShare)));
}

void GlBackend::drawItem(GlProgram& p, const DrawItem& item) {
    const Material& mat = *item.material;
    const GlMesh& m = meshes_.get(item.mesh);
    p.set("uModel", item.model);
    p.set("uNormalMat", glm::transpose(glm::inverse(glm::mat3(item.model))));
    p.set("uColor", mat.color());
    p.set("uUnlit", isUnlit(mat) ? 1 : 0);
    p.set("uSpecular", mat.getFloat("_Specular", 0.15f));
    if (const TextureRef tex = mat.getTexture("_MainTex")) {
        bool flip = false;
        glBindTexture(GL_TEXTURE_2D, textureOf(tex, flip));
        p.set("uFlipV", flip ? 1 : 0);
    }
    glBindVertexArray(m.vao);
    glDrawElements(GL_TRIANGLES, m.indexCount, GL_UNSIGNED_INT, nullptr);
    ++drawCalls_;
}

void GlBackend::drawItems(const CameraView& view, const SceneFrame& scene, bool transparent) {
    // Large or flat surfaces (the ground and its tiles) go last among the opaque ones: what
    // stands on them hides their pixels before they are shaded.
    // What lies wholly outside the camera's view (or beyond its far plane) is not drawn.
    const Mat4 viewProj = view.projection * view.view;
    const ViewFrustum frustum(viewProj);
    const PixelRect viewport = rectOf(current_.x, current_.y, current_.w, current_.h);
    const bool mirror = view.mirrorPlane != Vec4(0.f);
    sorted_.clear();
    const float screenArea = static_cast<float>(std::max(viewport.area(), 1LL));
    float standing = 0.f;  // screens' worth of rectangles round what stands on the floor
    for (const DrawItem& item : scene.items) {
        if (item.material->isTransparent() != transparent) continue;
        if (!((view.cullingMask >> (item.layer & 31)) & 1)) continue;
        const GlMesh& mesh = meshes_.get(item.mesh);
        const Bounds& local = mesh.bounds;
        if (mirror && !showsInMirror(local, item.model, view.mirrorPlane)) continue;
        const BoundingSphere bounds = BoundingSphere::around(local, item.model);
        if (!frustum.mayContain(bounds)) continue;
        if (drawingInto_ && !drawingInto_->drawnEverywhere)
            for (const Bounds& piece : mesh.pieces)
                drawingInto_->drawn.push_back(projectedRect(piece, item.model, viewProj, viewport));
        const float dist = glm::distance(bounds.center, view.position);
        const bool flat = !transparent && isFlat(local, item.model);
        const bool last = flat || (!transparent && bounds.radius > 15.f);
        const float order = last ? dist + 1e6f : dist;
        const int variant = variantOf(item, bounds, view);
        if (!transparent && !last)
            for (const Bounds& piece : mesh.pieces)
                standing += static_cast<float>(
                                projectedRect(piece, item.model, viewProj, viewport).area()) /
                            screenArea;
        if (flat && (variant & kSplitBits))
            queueFlatSurface(item, mesh, bounds, order, variant, view, viewProj);
        else
            sorted_.push_back({order, &item, variant, {}});
    }
    if (transparent)
        std::sort(sorted_.begin(), sorted_.end(),
                  [](const Queued& a, const Queued& b) { return a.order > b.order; });
    else  // front to back: hidden pixels are skipped by the depth test
        std::sort(sorted_.begin(), sorted_.end(),
                  [](const Queued& a, const Queued& b) { return a.order < b.order; });
    // One program at a time; each variant gets the camera's values once. The first draw that
    // reads a picture rendered this frame (the floor's reflection) makes the driver draw and
    // wait for everything queued before it. Drawn first, only the sky is queued: the floor
    // goes first when what stands on it is small on the screen (cars and posts in a car
    // park). Where it fills the screen (a street of houses), the floor goes last, so that
    // the houses hide its pixels before they are shaded: those cost more than the wait.
    const bool reflectionFirst = standing < 1.f;
    bool scissored = false;
    for (int step = 0; step < kVariants; ++step) {
        const int variant = reflectionFirst ? variantInDrawingOrder(step) : step;
        GlProgram* p = nullptr;
        int used = 0;
        for (const auto& [order, item, itemVariant, scissor] : sorted_) {
            if (itemVariant != variant) continue;
            if (scissored != !scissor.empty()) {
                scissored = !scissor.empty();
                if (scissored)
                    glEnable(GL_SCISSOR_TEST);
                else
                    glDisable(GL_SCISSOR_TEST);
            }
            if (scissored)
                glScissor(scissor.x0, scissor.y0, scissor.x1 - scissor.x0, scissor.y1 - scissor.y0);
            if (!p) {
                used = variant;
                p = litProgram(used);
                if (!p) p = litProgram(used = variant & ~(kTexture | kReflect | kShadows));
                if (!p) p = litProgram(used = 0);
                setFrameUniforms(*p, view, used & kManyLamps ? 4 : used & kLamps ? 2 : 0);
            }
            if (used & kReflect) bindReflection(*p, *item->material, view);
            drawItem(*p, *item);
        }
    }
    if (scissored) glDisable(GL_SCISSOR_TEST);
    glBindVertexArray(0);
}

int GlBackend::variantInDrawingOrder(int step) {
    // Each half in ascending order: the variants with the reflection bit, then those without.
    constexpr int half = kVariants / 2;
    const int i = step % half;
    const int below = i & (kReflect - 1), above = (i & ~(kReflect - 1)) << 1;
    return below | above | (step < half ? kReflect : 0);
}

bool GlBackend::reflectionRects(const Material& floor, const CameraView& view,
                                std::vector<PixelRect>& out) {
    out.clear();
    const TextureRef t = reflectionOf(floor, view);
    if (!t.target) return false;
    const GlTarget& mirror = targets_.get(t.target);
    if (mirror.drawnEverywhere) return false;
    // The floor reads the picture where its pixel lies in the viewport, mirrored left to
    // right; a texel or two of margin for the filtering.
    const float sx = static_cast<float>(current_.w) / static_cast<float>(std::max(mirror.width, 1));
    const float sy =
        static_cast<float>(current_.h) / static_cast<float>(std::max(mirror.height, 1));
    const int mx = static_cast<int>(std::ceil(2.f * sx)) + 1;
    const int my = static_cast<int>(std::ceil(2.f * sy)) + 1;
    for (const PixelRect& r : mirror.drawn) {
        if (r.empty()) continue;
        out.push_back(
            {current_.x + current_.w - static_cast<int>(static_cast<float>(r.x1) * sx) - mx,
             current_.y + static_cast<int>(static_cast<float>(r.y0) * sy) - my,
             current_.x + current_.w - static_cast<int>(static_cast<float>(r.x0) * sx) + mx,
             current_.y + static_cast<int>(static_cast<float>(r.y1) * sy) + my});
    }
    return true;
}

void GlBackend::queueFlatSurface(const DrawItem& item, const GlMesh& mesh,
                                 const BoundingSphere& bounds, float order, int variant,
                                 const CameraView& view, const Mat4& viewProj) {
    const PixelRect viewport = rectOf(current_.x, current_.y, current_.w, current_.h);
    const PixelRect onScreen = projectedRect(bounds, viewProj, viewport);
    // Each piece is one more draw: only a broad, solid surface covering much of the view is
    // worth cutting (not a kerb, nor painted lines spread over the floor).
    if (mesh.fill < 0.5f || !isBroad(mesh.bounds, item.model) ||
        onScreen.area() * 8 < viewport.area()) {
        sorted_.push_back({order, &item, variant, {}});
        return;
    }
    const int lampBits = variant & (kLamps | kManyLamps);
    const bool reflectAnywhere =
        (variant & kReflect) && !reflectionRects(*item.material, view, reflected_);
    float halfThickness = 0.f;
    const Vec4 plane = middlePlane(mesh.bounds, item.model, halfThickness);
    const Mat4 inverseViewProj = glm::inverse(viewProj);
    auto bitsOf = [&](const PixelRect& cell) {
        BoundingSphere patch;
        const bool bounded =
            surfacePatch(cell, viewport, inverseViewProj, plane, halfThickness, patch);
        // Where the cell sees the plane beyond the surface's edges, it has no pixels of it.
        if (bounded && !sphereTouchesBox(patch, mesh.bounds, item.model)) return kNoPixels;
        int bits = 0;
        if (!bounded) {
            bits |= lampBits | (variant & kShadows);
        } else {
            if (lampBits && litByLamps(patch)) bits |= lampBits;
            if ((variant & kShadows) && shadowedByCasters(patch, &item)) bits |= kShadows;
        }
        if (variant & kReflect)
            if (reflectAnywhere ||
                std::any_of(reflected_.begin(), reflected_.end(),
                            [&](const PixelRect& r) { return r.overlaps(cell); }))
                bits |= kReflect;
        return bits;
    };
    // Cells of about 160 × 120 pixels: fine enough to follow a headlight's beam on the floor.
    const int cols = std::max(1, (onScreen.x1 - onScreen.x0) / 160);
    const int rows = std::max(1, (onScreen.y1 - onScreen.y0) / 120);
    const std::vector<ScreenRegion> pieces = screenRegions(onScreen, cols, rows, bitsOf);
    const int cheap = variant & ~kSplitBits;
    for (const ScreenRegion& piece : pieces)
        if (piece.bits != kNoPixels)
            sorted_.push_back(
                {order, &item, cheap | piece.bits,
                 pieces.size() == 1 && piece.rect == viewport ? PixelRect{} : piece.rect});
}

void GlBackend::drawSky(const CameraView& view) {
    const RenderSettings& rs = RenderSettings::get();
    // Rows of the screen, each coloured by the elevation of the view ray through it. Only
    // rows above the horizon are drawn, before the scene and without depth: each sky pixel
    // is touched once (the clear gave everything below the horizon its colour).
    constexpr int kRows = 24;
    const Mat4 inv = glm::inverse(view.projection * view.view);
    auto elevation = [&](float x, float y) {
        const Vec4 nearP = inv * Vec4(x, y, -1.f, 1.f);
        const Vec4 farP = inv * Vec4(x, y, 1.f, 1.f);
        const Vec3 d = glm::normalize(Vec3(farP) / farP.w - Vec3(nearP) / nearP.w);
        return d.y;
    };
    auto colorAt = [&](float up) {
        return Vec4(glm::mix(rs.skyHorizon, rs.skyTop, std::sqrt(std::clamp(up * 2.2f, 0.f, 1.f))),
                    1.f);
    };
    scratch_.clear();
    const float xs[3] = {-1.f, 0.f, 1.f};
    for (int r = 0; r < kRows; ++r) {
        const float y0 = -1.f + 2.f * static_cast<float>(r) / kRows;
        const float y1 = -1.f + 2.f * static_cast<float>(r + 1) / kRows;
        for (int c = 0; c < 2; ++c) {
            const float xa = xs[c], xb = xs[c + 1];
            const float e[4] = {elevation(xa, y0), elevation(xb, y0), elevation(xb, y1),
                                elevation(xa, y1)};
            if (std::max({e[0], e[1], e[2], e[3]}) < 0.f) continue;  // all below the horizon
            GlFlatBatch::quad(scratch_, {{xa, y0, 0.f}, {0, 0}, colorAt(e[0])},
                              {{xb, y0, 0.f}, {0, 0}, colorAt(e[1])},
                              {{xb, y1, 0.f}, {0, 0}, colorAt(e[2])},
                              {{xa, y1, 0.f}, {0, 0}, colorAt(e[3])});
        }
    }
    if (scratch_.empty()) return;
    GlProgram* sky = extraProgram(sky_, skyFailed_, "sky", glsl::kSkyVertex, glsl::kSkyFragment);
    if (!sky) return;
    sky->use();
    glDisable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    flatBatch_->draw(scratch_, 0, scratch_.size());
    glEnable(GL_CULL_FACE);
    glDepthMask(GL_TRUE);
    glEnable(GL_DEPTH_TEST);
    ++drawCalls_;
}

void GlBackend::drawParticles(const CameraView& view, const SceneFrame& scene) {
    if (scene.particles.empty()) return;
    const Vec3 right(view.view[0][0], view.view[1][0], view.view[2][0]);
    const Vec3 up(view.view[0][1], view.view[1][1], view.view[2][1]);
    scratch_.clear();
    for (const ParticleSystem* ps : scene.particles)
        for (const Particle& p : ps->particles()) {
            const float s = p.currentSize() * 0.5f;
            if (s <= 0.f) continue;
            const Vec3 r = right * s, u = up * s;
            GlFlatBatch::quad(scratch_, {p.position - r - u, {0, 0}, p.color},
                              {p.position + r - u, {1, 0}, p.color},
                              {p.position + r + u, {1, 1}, p.color},
                              {p.position - r + u, {0, 1}, p.color});
        }
    flat_.use();
    flat_.set("uMVP", view.projection * view.view);
    glBindTexture(GL_TEXTURE_2D, textures_->white());
    glDisable(GL_CULL_FACE);
    flatBatch_->draw(scratch_, 0, scratch_.size());
    glEnable(GL_CULL_FACE);
    ++drawCalls_;
}

void GlBackend::popTarget() {
    if (targetStack_.empty()) return;
    bind(targetStack_.back());
    targetStack_.pop_back();
}

void GlBackend::renderCamera(const CameraView& view, const SceneFrame& scene) {
    if (!sunPrepared_) {
        sun_ = prepareSun(scene);
        renderShadows(scene, sun_);
        sunPrepared_ = true;
    }
    const Binding b = bindingFor(view);
    bind(b);
    if (!view.target) screenTouched_ = true;
    clearFor(view, b);
    // A render texture cleared to nothing keeps a note of where its render draws.
    drawingInto_ = view.target ? &targets_.get(view.target) : nullptr;
    if (drawingInto_ && view.clear != CameraClear::Nothing) {
        drawingInto_->drawn.clear();
        drawingInto_->drawnEverywhere =
            !(view.clear == CameraClear::SolidColor && view.clearColor.a <= 0.f) ||
            !scene.particles.empty();
    }
    if (view.clear == CameraClear::Skybox) drawSky(view);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    glDepthMask(GL_TRUE);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glFrontFace(GL_CW);  // the camera's view mirrors: outward faces arrive clockwise
    glDisable(GL_BLEND);
    gatherLamps(view, scene);
    glActiveTexture(GL_TEXTURE0 + kShadowUnit);
    glBindTexture(GL_TEXTURE_2D, shadowMap_.texture());
    glActiveTexture(GL_TEXTURE0);
    drawItems(view, scene, false);
    drawParticles(view, scene);
    if (std::any_of(scene.items.begin(), scene.items.end(),
                    [](auto& i) { return i.material->isTransparent(); })) {
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        glDepthMask(GL_FALSE);
        drawItems(view, scene, true);
        glDepthMask(GL_TRUE);
        glDisable(GL_BLEND);
    }
}

void GlBackend::drawImmediate(const ImmediateBatch& batch) {
    if (batch.vertices.empty()) return;
    // Quads drawn into a render texture (from a camera hook) are not kept track of: it may
    // show something anywhere.
    if (drawingInto_ && current_.fbo == drawingInto_->fbo) drawingInto_->drawnEverywhere = true;
    const Material* mat = batch.material;
    const Vec4 tint = mat ? mat->color() : Vec4(1.f);
    bool flip = false;
    GLuint tex = textures_->white();
    if (mat) tex = textureOf(mat->getTexture("_MainTex"), flip);
    scratch_.clear();
    for (std::size_t i = 0; i + 3 < batch.vertices.size(); i += 4) {
        FlatVertex q[4];
        for (int k = 0; k < 4; ++k) {
            const ImmediateVertex& v = batch.vertices[i + static_cast<std::size_t>(k)];
            // A picture's rows start at the top, GL's at the bottom.
            const Vec2 uv = flip ? Vec2(v.uv.x, 1.f - v.uv.y) : v.uv;
            q[k] = FlatVertex{v.position, uv, v.color * tint};
        }
        GlFlatBatch::quad(scratch_, q[0], q[1], q[2], q[3]);
    }
    flat_.use();
    flat_.set("uMVP", batch.projection * batch.modelView);
    glBindTexture(GL_TEXTURE_2D, tex);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    flatBatch_->draw(scratch_, 0, scratch_.size());
    glDisable(GL_BLEND);
    glEnable(GL_DEPTH_TEST);
    ++drawCalls_;
}

void GlBackend::ensureScreenCleared() {
    if (screenTouched_) return;
    screenTouched_ = true;
    bind(Binding{0, 0, 0, width_, height_});
    glClearColor(0.f, 0.f, 0.f, 1.f);
    glDepthMask(GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

bool GlBackend::clearsScreen(const UiQuad& q) const {
    return UiOcclusion::isOpaque(q) && q.rect.min.x <= 0.f && q.rect.min.y <= 0.f &&
           q.rect.max.x >= static_cast<float>(width_) &&
           q.rect.max.y >= static_cast<float>(height_);
}

void GlBackend::drawUi(const UiDrawList& list) {
    bind(Binding{0, 0, 0, width_, height_});
    // A plain opaque quad over the whole screen at the bottom is a clear to its colour: the
    // driver fills the pixels without shading them.
    std::size_t first = 0;
    if (!list.quads.empty() && clearsScreen(list.quads.front())) {
        const Vec4& c = list.quads.front().color;
        glClearColor(c.r, c.g, c.b, 1.f);
        glDepthMask(GL_TRUE);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        screenTouched_ = true;
        first = 1;
    }
    ensureScreenCleared();
    scratch_.clear();
    for (std::size_t i = first; i < list.quads.size(); ++i) {
        const UiQuad& q = list.quads[i];
        const Rect& r = q.rect;
        // Corners turned about the centre; y points down, so a positive angle is clockwise.
        const Vec2 c = r.center();
        const float cs = std::cos(q.rotation), sn = std::sin(q.rotation);
        auto corner = [&](float x, float y) {
            const Vec2 d(x - c.x, y - c.y);
            return Vec3(c.x + d.x * cs - d.y * sn, c.y + d.x * sn + d.y * cs, 0.f);
        };
        GlFlatBatch::quad(scratch_, {corner(r.min.x, r.min.y), {q.uvMin.x, q.uvMin.y}, q.color},
                          {corner(r.max.x, r.min.y), {q.uvMax.x, q.uvMin.y}, q.color},
                          {corner(r.max.x, r.max.y), {q.uvMax.x, q.uvMax.y}, q.color},
                          {corner(r.min.x, r.max.y), {q.uvMin.x, q.uvMax.y}, q.color});
    }
    flat_.use();
    flat_.set("uMVP", glm::orthoRH_NO(0.f, static_cast<float>(width_), static_cast<float>(height_),
                                      0.f, -1.f, 1.f));
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);  // the y flip turns the quads around: no culling for UI
    // One draw per run of quads that share a texture, all blended: one pipeline state for
    // the whole UI (a software rasteriser compiles a shader variant per state, on the first
    // frame). A full-screen background, where the blend would cost most, is a clear above.
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    std::size_t start = first;
    for (std::size_t i = first + 1; i <= list.quads.size(); ++i) {
        if (i < list.quads.size() && list.quads[i].texture == list.quads[start].texture) continue;
        glBindTexture(GL_TEXTURE_2D, textures_->get(list.quads[start].texture));
        flatBatch_->draw(scratch_, (start - first) * 6, (i - start) * 6);
        ++drawCalls_;
        start = i;
    }
    glDisable(GL_BLEND);
    glEnable(GL_DEPTH_TEST);
}

void GlBackend::endFrame() {
    ensureScreenCleared();
    drawCallsLast_ = drawCalls_;
    if (fragmentQuery_) {
        glEndQuery(GL_FRAGMENT_SHADER_INVOCATIONS_ARB);
        GLuint64 n = 0;
        glGetQueryObjectui64v(fragmentQuery_, GL_QUERY_RESULT, &n);
        fragmentsLast_ = static_cast<long long>(n);
    }
    if (++frames_ % 300 == 0) {
        meshes_.sweep();
        textures_->sweep();
        targets_.sweep();
    }
    const GLenum err = glGetError();
    if (err != GL_NO_ERROR && frames_ < 5)
        Log::warning("OpenGL reported error " + std::to_string(err));
}

bool GlBackend::readPixels(ImageData& out) {
    out.width = width_;
    out.height = height_;
    out.rgba.assign(static_cast<std::size_t>(width_) * height_ * 4, 0);
    std::vector<std::uint8_t> raw(out.rgba.size());
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glReadBuffer(GL_BACK);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, raw.data());
    // GL rows start at the bottom.
    const std::size_t row = static_cast<std::size_t>(width_) * 4;
    for (int y = 0; y < height_; ++y)
        std::copy_n(
            raw.begin() +
                static_cast<std::ptrdiff_t>(row * static_cast<std::size_t>(height_ - 1 - y)),
            row, out.rgba.begin() + static_cast<std::ptrdiff_t>(row * static_cast<std::size_t>(y)));
    return glGetError() == GL_NO_ERROR;
}

}  // namespace engine
