#include "content/scenes/floor_mirror.h"

#include "engine/core/entity.h"
#include "engine/core/scene.h"
#include "engine/core/screen.h"
#include "engine/render/immediate_quads.h"
#include "engine/render/mirror_camera.h"
#include "engine/render/shader_globals.h"

namespace content {

using engine::Vec3;

void FloorMirror::onStart() {
    engine::Entity& e = entity().scene().createEntity("ReflectionCamera");
    auto& cam = e.addComponent<engine::Camera>();
    cam.setEnabled(false);  // renders on demand only
    mirrorCamera_ = engine::Ref<engine::Camera>(cam);
    target_ = std::make_shared<engine::RenderTexture>(
        engine::RenderTextureDef{engine::Screen::width(), engine::Screen::height(), 24});
}

void FloorMirror::onUpdate() {
    engine::ShaderGlobals::setFloat("_reflectionfactor", strength);
}

void FloorMirror::onPostRender(engine::Camera& main) {
    engine::Camera* mirror = mirrorCamera_.get();
    engine::Entity* p = plane.get();
    if (!mirror || !p || !floorMaterial || &main == mirror) return;
    mirror->copyFrom(main);
    mirror->targetTexture = target_;
    engine::placeMirroredCamera(main, p->transform(), *mirror);
    mirror->render();
    // The reflection, mirrored left to right, over the screen; only the floor shows it.
    floorMaterial->setTexture("_ReflectionTex", engine::TextureRef{nullptr, target_});
    engine::ImmediateQuads::pushMatrix();
    floorMaterial->setPass(0);
    engine::ImmediateQuads::loadOrtho();
    engine::ImmediateQuads::begin();
    engine::ImmediateQuads::texCoord({1.f, 0.f});
    engine::ImmediateQuads::vertex({0.f, 0.f, 0.f});
    engine::ImmediateQuads::texCoord({1.f, 1.f});
    engine::ImmediateQuads::vertex({0.f, 1.f, 0.f});
    engine::ImmediateQuads::texCoord({0.f, 1.f});
    engine::ImmediateQuads::vertex({1.f, 1.f, 0.f});
    engine::ImmediateQuads::texCoord({0.f, 0.f});
    engine::ImmediateQuads::vertex({1.f, 0.f, 0.f});
    engine::ImmediateQuads::end();
    engine::ImmediateQuads::popMatrix();
}

}  // namespace content
