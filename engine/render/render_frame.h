#pragma once
// What the render module hands the backend: one camera's view and the scene's drawables,
// gathered once per frame.

#include <memory>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/particle_system.h"

namespace engine {

struct CameraView {
    Mat4 view{1.f};
    Mat4 projection{1.f};
    Vec3 position{0.f};
    Vec3 forward{0.f, 0.f, 1.f};
    CameraClear clear = CameraClear::Skybox;
    Vec4 clearColor{0.f, 0.f, 0.f, 1.f};
    float nearClip = 0.3f;
    float farClip = 1000.f;
    Vec4 viewport{0.f, 0.f, 1.f, 1.f};
    int cullingMask = ~0;
    std::shared_ptr<RenderTexture> target;  // null: the screen
    Vec4 mirrorPlane{0.f};                  // a mirror's camera: its plane (else zero)

    static CameraView of(const Camera& camera);
};

struct DrawItem {
    Mat4 model{1.f};
    std::shared_ptr<const Mesh> mesh;
    const Material* material = nullptr;
    int layer = 0;
    bool castShadows = true;
    bool receiveShadows = true;
};

struct LightItem {
    LightType type = LightType::Directional;
    Vec3 position{0.f};
    Vec3 direction{0.f, -1.f, 0.f};  // the way the light travels
    Vec3 radiance{1.f};
    float range = 10.f;
    float spotCosine = 0.f;  // cosine of half the cone angle
    bool shadows = false;
};

/// The scene as drawn this frame.
struct SceneFrame {
    std::vector<DrawItem> items;
    std::vector<LightItem> lights;
    std::vector<const ParticleSystem*> particles;
    /// Where the sun's shadow is fitted: the main camera's position and forward.
    Vec3 focusPosition{0.f};
    Vec3 focusForward{0.f, 0.f, 1.f};
    void clear() {
        items.clear();
        lights.clear();
        particles.clear();
    }
};

}  // namespace engine
