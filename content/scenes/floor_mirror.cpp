/*
 * Draws the scene a second time from a mirrored camera and hands the picture to the floor
 * material. onStart creates the camera and texture that onPreRender then uses for each main camera
 * render, while onUpdate publishes the strength to the shaders.
 */
#include "content/scenes/floor_mirror.h"

#include "engine/core/entity.h"
#include "engine/core/scene.h"
#include "engine/core/screen.h"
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

void FloorMirror::onPreRender(engine::Camera& main) {
    engine::Camera* mirror = mirrorCamera_.get();
    engine::Entity* p = plane.get();
    // The last check keeps the mirror camera's own render from starting another one.
    if (!mirror || !p || !floorMaterial || &main == mirror) return;
    // Copying comes first, so that the target and mirrored pose set afterwards are kept.
    mirror->copyFrom(main);
    mirror->targetTexture = target_;
    engine::placeMirroredCamera(main, p->transform(), *mirror);
    mirror->render();
    // The floor shows it, mirrored left to right, as the camera draws the floor.
    floorMaterial->setTexture("_ReflectionTex", engine::TextureRef{nullptr, target_});
}

}  // namespace content
