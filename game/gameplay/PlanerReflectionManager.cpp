#include "game/gameplay/PlanerReflectionManager.h"

#include <algorithm>
#include <cmath>

#include "engine/core/class_registry.h"
#include "engine/core/entity.h"
#include "engine/core/scene.h"
#include "engine/core/screen.h"
#include "engine/render/mirror_camera.h"
#include "engine/render/shader_globals.h"

namespace game {

using engine::Vec3;

void PlanerReflectionManager::onStart() {
    engine::Entity& e = entity().scene().createEntity("ReflectionCamera");
    auto& cam = e.addComponent<engine::Camera>();
    cam.setEnabled(false);  // renders on demand only
    m_ReflectionCamera = engine::Ref<engine::Camera>(cam);
    m_MainCamera = engine::Ref<engine::Camera>(engine::Camera::main());
    const float scale = std::clamp(resolutionScale, 0.1f, 1.f);
    const int w = std::max(1, static_cast<int>(std::lround(engine::Screen::width() * scale)));
    const int h = std::max(1, static_cast<int>(std::lround(engine::Screen::height() * scale)));
    m_RenderTarget = std::make_shared<engine::RenderTexture>(engine::RenderTextureDef{w, h, 24});
}

void PlanerReflectionManager::onUpdate() {
    engine::ShaderGlobals::setFloat("_reflectionfactor", m_RefelctionFactor);
}

// How high up the screen (0 the bottom, 1 the top) the reflection plane can show: its
// horizon, where the plane's far distance vanishes, taken at the screen's left and right
// edges. The whole screen when the camera is not above the plane or looks straight down.
float PlanerReflectionManager::floorTop(const engine::Camera& main) const {
    const engine::Transform& pt = m_ReflectionPlane->transform();
    const engine::Transform& ct = main.transform();
    const Vec3 n = pt.up();
    if (glm::dot(ct.position() - pt.position(), n) <= 0.f) return 1.f;
    const Vec3 along = ct.forward() - n * glm::dot(ct.forward(), n);
    if (glm::length(along) < 1e-3f) return 1.f;
    const Vec3 f = glm::normalize(along), r = glm::cross(n, f);
    const engine::Mat4 vp = main.projectionMatrix() * main.viewMatrix();
    // A direction along the plane projects (w = 0) onto its vanishing point.
    auto vanish = [&](const Vec3& dir, engine::Vec2& out) {
        const engine::Vec4 clip = vp * engine::Vec4(dir, 0.f);
        if (clip.w <= 1e-6f) return false;
        out = engine::Vec2(clip) / clip.w;
        return true;
    };
    engine::Vec2 a, b;
    if (!vanish(f - r * 0.01f, a) || !vanish(f + r * 0.01f, b) || std::abs(b.x - a.x) < 1e-6f)
        return 1.f;
    const float slope = (b.y - a.y) / (b.x - a.x);
    const float highest = std::max(a.y + slope * (-1.f - a.x), a.y + slope * (1.f - a.x));
    constexpr float kMargin = 0.02f;  // the reflection texture's blur reaches a little higher
    return std::clamp((highest + 1.f) * 0.5f + kMargin, 0.f, 1.f);
}

// The floor shows this frame's mirrored picture, or none when none was rendered.
void PlanerReflectionManager::showOnFloor(bool shown) {
    m_FloorMaterial->setTexture("_ReflectionTex", shown
                                                      ? engine::TextureRef{nullptr, m_RenderTarget}
                                                      : engine::TextureRef{});
    // Weaker at the bottom of the screen, where the camera looks down onto the floor, than
    // toward the top, where it grazes it.
    m_FloorMaterial->setFloat("_ReflectionNear", nearStrength);
}

void PlanerReflectionManager::onPreRender(engine::Camera& main) {
    engine::Camera* mirror = m_ReflectionCamera.get();
    if (!mirror || !m_ReflectionPlane || !m_FloorMaterial || &main == mirror) return;
    if (m_MainCamera && &main != m_MainCamera.get()) return;
    mirror->copyFrom(main);
    mirror->targetTexture = m_RenderTarget;
    // What lies far off shows in the floor as a few blurred pixels: not worth drawing twice.
    mirror->farClipPlane = std::min(main.farClipPlane, reflectionDistance);
    // The mirrored sky is left out (cleared to nothing): the floor keeps its own colour and
    // shows what stands on it, as polished asphalt does, instead of turning sky-blue.
    mirror->clearFlags = engine::CameraClear::SolidColor;
    mirror->backgroundColor = engine::Vec4(0.f);
    engine::placeMirroredCamera(main, m_ReflectionPlane->transform(), *mirror);
    const bool floorShows = floorTop(main) > 0.f;
    if (floorShows) mirror->render();
    showOnFloor(floorShows);
}

void PlanerReflectionManager::registerClass() {
    using C = PlanerReflectionManager;
    engine::registerClass<C>("PlanerReflectionManager")
        .field("m_ReflectionPlane", &C::m_ReflectionPlane)
        .field("m_RefelctionFactor", &C::m_RefelctionFactor)
        .field("resolutionScale", &C::resolutionScale)
        .field("nearStrength", &C::nearStrength)
        .field("m_ReflectionCamera", &C::m_ReflectionCamera)
        .field("m_MainCamera", &C::m_MainCamera)
        .computed("renderTargetWidth", engine::FieldKind::Int,
                  [](C& c) {
                      return engine::FieldValue(
                          static_cast<long long>(c.m_RenderTarget ? c.m_RenderTarget->width() : 0));
                  })
        .computed("renderTargetHeight", engine::FieldKind::Int, [](C& c) {
            return engine::FieldValue(
                static_cast<long long>(c.m_RenderTarget ? c.m_RenderTarget->height() : 0));
        });
}

}  // namespace game
