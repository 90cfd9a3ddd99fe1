/*
 * Finds the main camera, builds a camera's view and projection matrices and takes world points
 * through them to screen pixels. Enabling a camera puts it in the global registry's list, which
 * main() searches; render() passes the camera straight to the current module, which is why it
 * works without being listed.
 */
#include "engine/render/camera.h"

#include "engine/core/entity.h"
#include "engine/core/screen.h"
#include "engine/render/render_module.h"
#include "engine/render/render_registry.h"

namespace engine {

Camera* Camera::main() {
    Camera* first = nullptr;
    for (Camera* c : RenderRegistry::global().cameras) {
        if (!c->isActiveAndEnabled()) continue;
        // A tagged camera wins even if it draws to a texture, and it may come after an untagged
        // one, so the search goes on once first is set.
        if (c->entity().compareTag("MainCamera")) return c;
        if (!first && !c->targetTexture) first = c;
    }
    return first;
}

float Camera::aspect() const {
    const float w = targetTexture ? static_cast<float>(targetTexture->width())
                                  : static_cast<float>(Screen::width());
    const float h = targetTexture ? static_cast<float>(targetTexture->height())
                                  : static_cast<float>(Screen::height());
    const float vw = w * viewport.z;
    const float vh = h * viewport.w;
    // Half the width of a 1920 x 1080 screen gives 960 / 1080, about 0.89. A height of zero gives
    // 1 rather than a division by zero.
    return vh > 0.f ? vw / vh : 1.f;
}

Mat4 Camera::viewMatrix() const {
    const Transform& t = transform();
    const Quat q = t.rotation();
    const Vec3 right = q * kRight;
    const Vec3 up = q * kUp;
    const Vec3 forward = q * kForward;
    const Vec3 eye = t.position();
    // Eye space: x along the camera's right, y up, looking down -z.
    Mat4 m(1.f);
    // Indices are column, then row: the rows are the camera's axes, which inverts its rotation
    // without a general matrix inverse. Forward is negated, so a point 5 m ahead gets z -5.
    m[0][0] = right.x;
    m[1][0] = right.y;
    m[2][0] = right.z;
    m[0][1] = up.x;
    m[1][1] = up.y;
    m[2][1] = up.z;
    m[0][2] = -forward.x;
    m[1][2] = -forward.y;
    m[2][2] = -forward.z;
    // The last column moves the eye to the origin, measured along the rotated axes.
    m[3][0] = -glm::dot(right, eye);
    m[3][1] = -glm::dot(up, eye);
    m[3][2] = glm::dot(forward, eye);
    return m;
}

Mat4 Camera::projectionMatrix(float a) const {
    // Keeps near above zero and far beyond near, whatever the fields hold; equal planes would
    // divide by zero in the projection.
    const float n = std::max(nearClipPlane, 1e-4f);
    const float f = std::max(farClipPlane, n + 1e-3f);
    if (orthographic) {
        const float h = orthographicSize;
        return glm::orthoRH_NO(-h * a, h * a, -h, h, n, f);
    }
    return glm::perspectiveRH_NO(glm::radians(std::clamp(fieldOfView, 1.f, 179.f)), a, n, f);
}

Vec3 Camera::worldToScreenPoint(const Vec3& world) const {
    const Vec4 eye = viewMatrix() * Vec4(world, 1.f);
    const Vec4 clip = projectionMatrix() * eye;
    // w is zero for a point in the eye's own plane under perspective.
    const float w = clip.w != 0.f ? clip.w : 1e-6f;
    const Vec2 ndc(clip.x / w, clip.y / w);
    const float sw = static_cast<float>(Screen::width());
    const float sh = static_cast<float>(Screen::height());
    const float x = (viewport.x + (ndc.x * 0.5f + 0.5f) * viewport.z) * sw;
    const float yUp = (viewport.y + (ndc.y * 0.5f + 0.5f) * viewport.w) * sh;
    // Flips y to a top-left origin: ndc y 0.5 on a full 1080-pixel viewport is 810 from the
    // bottom, so 270 from the top. The depth is negative behind the camera, where x and y still
    // look plausible, so callers must check it.
    return {x, sh - yUp, -eye.z};
}

// A setting added to the class must be added here too. The texture itself is shared, not
// duplicated.
void Camera::copyFrom(const Camera& o) {
    fieldOfView = o.fieldOfView;
    nearClipPlane = o.nearClipPlane;
    farClipPlane = o.farClipPlane;
    clearFlags = o.clearFlags;
    backgroundColor = o.backgroundColor;
    depth = o.depth;
    viewport = o.viewport;
    orthographic = o.orthographic;
    orthographicSize = o.orthographicSize;
    cullingMask = o.cullingMask;
    targetTexture = o.targetTexture;
    mirrorPlane = o.mirrorPlane;
}

void Camera::render() {
    if (RenderModule* m = RenderModule::current()) m->renderCameraNow(*this);
}

void Camera::onEnable() {
    RenderRegistry::add(RenderRegistry::global().cameras, this);
}
void Camera::onDisable() {
    RenderRegistry::remove(RenderRegistry::global().cameras, this);
}
Camera::~Camera() {
    // Repeated here so that main() cannot meet a dangling pointer if the camera dies while still
    // listed.
    RenderRegistry::remove(RenderRegistry::global().cameras, this);
}

}  // namespace engine
