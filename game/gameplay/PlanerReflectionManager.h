#pragma once
// PlanerReflectionManager: the planar floor reflection, on the main camera's object. Just
// before the main camera renders, a second camera mirrored across the reflection plane
// renders into a texture made once at scene start, and the floor material shows it on the
// floor's pixels as the main camera draws them, mirrored left to right, with
// "_reflectionfactor" as its strength. Mixing it in while the floor is shaded, rather than
// drawing it over the finished picture, spares a second pass over most of the screen.
//
// The texture is the screen's size times resolutionScale (0.35 by default): the mirrored
// view is a blurred, faded image on the floor, and a third of the pixels keeps its pass
// cheap on a software renderer. Nothing is mirrored
// when the plane's horizon leaves no floor on the screen.

#include <memory>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/render_texture.h"

namespace game {

class PlanerReflectionManager : public engine::Component, public engine::CameraRenderHook {
  public:
    engine::Ref<engine::Entity> m_ReflectionPlane;  // the mirror plane (its local xz plane)
    std::shared_ptr<engine::Material> m_FloorMaterial;
    float m_RefelctionFactor = 0.5f;  // 0..1
    float resolutionScale = 0.35f;    // of the screen's size, for the reflection's texture
    float reflectionDistance = 60.f;  // metres: the mirrored view's far clip
    float nearStrength = 0.3f;        // share of the strength at the screen's bottom edge

    engine::Ref<engine::Camera> m_ReflectionCamera;  // state
    engine::Ref<engine::Camera> m_MainCamera;        // state
    std::shared_ptr<engine::RenderTexture> m_RenderTarget;

    void onPreRender(engine::Camera& camera) override;
    /// How high up the screen (0 its bottom, 1 its top) the plane can show from the camera:
    /// its horizon plus a small margin; 1 when the camera is not above the plane.
    float floorTop(const engine::Camera& main) const;
    static void registerClass();

  protected:
    void onStart() override;
    void onUpdate() override;

  private:
    void showOnFloor(bool shown);
};

}  // namespace game
