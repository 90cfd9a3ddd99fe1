#pragma once
// FloorMirror: a planar floor reflection, on the main camera's entity. Just before the
// camera renders, a second camera mirrored across the floor plane renders into a texture of
// the screen's size, and the floor material shows it on the floor's pixels.

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"

namespace content {

class FloorMirror : public engine::Component, public engine::CameraRenderHook {
  public:
    engine::Ref<engine::Entity> plane;  // the mirror plane (its local xz plane)
    std::shared_ptr<engine::Material> floorMaterial;
    float strength = 0.35f;

    void onPreRender(engine::Camera& camera) override;

  protected:
    void onStart() override;
    void onUpdate() override;

  private:
    engine::Ref<engine::Camera> mirrorCamera_;
    std::shared_ptr<engine::RenderTexture> target_;
};

}  // namespace content
