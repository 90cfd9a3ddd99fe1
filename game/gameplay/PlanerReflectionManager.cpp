#include "game/gameplay/PlanerReflectionManager.h"

#include <algorithm>
#include <cmath>

#include "engine/core/class_registry.h"
#include "engine/core/entity.h"
#include "engine/core/scene.h"
#include "engine/core/screen.h"
#include "engine/render/immediate_quads.h"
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

// Mirrors the camera's forward, up and position across the plane's local xz plane.
void PlanerReflectionManager::placeMirroredCamera(const engine::Camera& main,
                                                  engine::Camera& mirror) const {
    const engine::Transform& pt = m_ReflectionPlane->transform();
    const engine::Transform& ct = main.transform();
    auto mirrorDir = [&](Vec3 world) {
        Vec3 local = glm::inverse(pt.rotation()) * world;
        local.y = -local.y;
        return pt.rotation() * local;
    };
    Vec3 localPos = pt.inverseTransformPoint(ct.position());
    localPos.y = -localPos.y;
    const Vec3 pos = pt.transformPoint(localPos);
    engine::Transform& mt = mirror.transform();
    mt.setPosition(pos);
    mt.lookAt(pos + mirrorDir(ct.forward()), mirrorDir(ct.up()));
}

// The reflection over the whole screen, mirrored left to right; only the floor shows it.
void PlanerReflectionManager::drawReflection() {
    using iq = engine::ImmediateQuads;
    iq::pushMatrix();
    m_FloorMaterial->setPass(0);
    m_FloorMaterial->setTexture("_ReflectionTex", engine::TextureRef{nullptr, m_RenderTarget});
    iq::loadOrtho();
    iq::begin();
    // Weaker at the bottom of the screen, where the camera looks down onto the floor, than
    // toward the horizon, where it grazes it: as a real floor reflects.
    const engine::Vec4 near(1.f, 1.f, 1.f, nearStrength), far(1.f);
    iq::color(near);
    iq::texCoord({1.f, 0.f});
    iq::vertex({0.f, 0.f, 0.f});
    iq::color(far);
    iq::texCoord({1.f, 1.f});
    iq::vertex({0.f, 1.f, 0.f});
    iq::texCoord({0.f, 1.f});
    iq::vertex({1.f, 1.f, 0.f});
    iq::color(near);
    iq::texCoord({0.f, 0.f});
    iq::vertex({1.f, 0.f, 0.f});
    iq::end();
    iq::popMatrix();
}

void PlanerReflectionManager::onPostRender(engine::Camera& main) {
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
    placeMirroredCamera(main, *mirror);
    mirror->render();
    drawReflection();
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
