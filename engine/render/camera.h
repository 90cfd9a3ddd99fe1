#pragma once
// Camera: draws the scene from its entity's pose, looking along the entity's forward (+Z)
// with its up (+Y). Enabled cameras render every frame in order of depth (lower first), to
// their target texture or to the screen. A disabled camera renders only when render() is
// called. Components on a camera's entity that are CameraRenderHooks run just before and
// just after it renders.

#include <memory>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/render/render_texture.h"

namespace engine {

enum class CameraClear { Skybox, SolidColor, DepthOnly, Nothing };

class Camera : public Component {
  public:
    float fieldOfView = 60.f;  // vertical, degrees
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.f;
    CameraClear clearFlags = CameraClear::Skybox;
    Vec4 backgroundColor{0.19f, 0.30f, 0.47f, 1.f};
    float depth = 0.f;
    Vec4 viewport{0.f, 0.f, 1.f, 1.f};  // x, y, width, height as fractions of the target
    bool orthographic = false;
    float orthographicSize = 5.f;  // half the view's height, orthographic only
    int cullingMask = ~0;          // entity layers drawn
    std::shared_ptr<RenderTexture> targetTexture;
    /// A mirror's camera: the mirror's plane (xyz: unit normal on the side it reflects, w:
    /// offset). What lies flat on it or behind it shows nothing in the mirror and is not
    /// drawn. Zero for any other camera.
    Vec4 mirrorPlane{0.f};

    /// The enabled camera tagged "MainCamera", else the first enabled camera that draws to
    /// the screen, else nullptr.
    static Camera* main();

    /// Width / height of what it draws into (its target texture or the screen's viewport).
    float aspect() const;
    Mat4 viewMatrix() const;
    Mat4 projectionMatrix() const { return projectionMatrix(aspect()); }
    Mat4 projectionMatrix(float aspect) const;
    /// World point → screen pixel (origin top left) and depth in metres along the view.
    Vec3 worldToScreenPoint(const Vec3& world) const;

    /// Takes every setting of the other camera (not the pose and not the enabled flag).
    void copyFrom(const Camera& other);
    /// Renders once now, even while disabled; nothing happens headless.
    void render();

  protected:
    void onEnable() override;
    void onDisable() override;

  public:
    ~Camera() override;
};

/// A component whose calls frame the rendering of the camera on its own entity: just before
/// it renders (a floor reflection renders its mirrored view here, for the floor to show it)
/// and just after it (before the next camera renders).
class CameraRenderHook {
  public:
    virtual ~CameraRenderHook() = default;
    virtual void onPreRender(Camera&) {}
    virtual void onPostRender(Camera&) {}
};

}  // namespace engine
