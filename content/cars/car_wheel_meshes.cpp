// A car's tyre and its five rim designs (five-spoke, multi-spoke, steel, dish, twin-spoke),
// flat discs and spokes on the wheel's outer face (+X), white where the rim paint shows.

#include <cmath>

#include "content/cars/car_meshes.h"
#include "content/cars/facet_mesh.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/shapes.h"

namespace content {
namespace {

using engine::Vec3;
using engine::Vec4;

constexpr Vec4 kShade{0.32f, 0.32f, 0.34f, 1.f};
constexpr Vec4 kHole{0.06f, 0.06f, 0.07f, 1.f};

float tyreWidth(const CarSpec& car) {
    return car.wheelRadius * 0.66f;
}

// A spoke from radius r0 to r1 at angle a (radians, 0 up), width w, on the face at x.
void spoke(FacetMesh& m, float x, float r0, float r1, float a, float w, const Vec4& color) {
    const float dy = std::cos(a), dz = std::sin(a);
    const float py = -dz * w * 0.5f, pz = dy * w * 0.5f;
    m.quad({x, r0 * dy - py, r0 * dz - pz}, {x, r1 * dy - py, r1 * dz - pz},
           {x, r1 * dy + py, r1 * dz + pz}, {x, r0 * dy + py, r0 * dz + pz}, {1.f, 0.f, 0.f},
           color);
}

}  // namespace

MeshPtr tyreMesh(const CarSpec& car) {
    engine::MeshBuilder b;
    const float r = car.wheelRadius, w = tyreWidth(car);
    b.add(engine::shapes::cylinder(r, w, 18), Vec3(0.f), Vec3(0.f, 0.f, 90.f), Vec3(1.f));
    // The tyre's inner face is darker where the rim does not cover it: the brake drum.
    b.add(engine::shapes::cylinder(r * 0.66f, 0.01f, 14), Vec3(w * 0.5f, 0.f, 0.f),
          Vec3(0.f, 0.f, 90.f), Vec3(1.f), Vec4(0.55f, 0.55f, 0.58f, 1.f));
    return std::make_shared<const engine::Mesh>(b.copy());
}

MeshPtr rimMesh(const CarSpec& car, int design) {
    FacetMesh m;
    const float R = car.wheelRadius * 0.64f;
    const float x = tyreWidth(car) * 0.5f + 0.008f;
    const float on = x + 0.004f;
    constexpr int kSeg = 20;
    switch (design) {
        case 0:  // five spokes
            m.ringX(x, 0.f, 0.f, R * 0.84f, R, kSeg, 1.f);
            for (int k = 0; k < 5; ++k)
                spoke(m, x, R * 0.2f, R * 0.86f, engine::kTau * k / 5.f, R * 0.22f, Vec4(1.f));
            m.discX(on, 0.f, 0.f, R * 0.26f, 10, 1.f);
            break;
        case 1:  // ten thin spokes
            m.ringX(x, 0.f, 0.f, R * 0.88f, R, kSeg, 1.f);
            for (int k = 0; k < 10; ++k)
                spoke(m, x, R * 0.18f, R * 0.9f, engine::kTau * k / 10.f, R * 0.09f, Vec4(1.f));
            m.discX(on, 0.f, 0.f, R * 0.2f, 10, 1.f, kShade);
            break;
        case 2:  // steel wheel: a full disc with round holes and a hub cap
            m.discX(x, 0.f, 0.f, R, kSeg, 1.f, Vec4(0.82f, 0.82f, 0.84f, 1.f));
            for (int k = 0; k < 6; ++k) {
                const float a = engine::kTau * k / 6.f;
                m.discX(on, std::cos(a) * R * 0.62f, std::sin(a) * R * 0.62f, R * 0.13f, 8, 1.f,
                        kHole);
            }
            m.discX(on, 0.f, 0.f, R * 0.3f, 12, 1.f);
            break;
        case 3:  // dish: a full disc, a dark groove and a bright centre
            m.discX(x, 0.f, 0.f, R, kSeg, 1.f);
            m.ringX(on, 0.f, 0.f, R * 0.5f, R * 0.6f, kSeg, 1.f, kShade);
            for (int k = 0; k < 12; ++k) {
                const float a = engine::kTau * k / 12.f;
                m.discX(on, std::cos(a) * R * 0.78f, std::sin(a) * R * 0.78f, R * 0.05f, 6, 1.f,
                        kHole);
            }
            m.discX(on, 0.f, 0.f, R * 0.22f, 12, 1.f, kShade);
            break;
        default:  // six twin spokes
            m.ringX(x, 0.f, 0.f, R * 0.86f, R, kSeg, 1.f);
            for (int k = 0; k < 6; ++k)
                for (const float split : {-0.11f, 0.11f})
                    spoke(m, x, R * 0.22f, R * 0.88f, engine::kTau * k / 6.f + split, R * 0.1f,
                          Vec4(1.f));
            m.discX(on, 0.f, 0.f, R * 0.28f, 12, 1.f);
            m.discX(on + 0.003f, 0.f, 0.f, R * 0.1f, 8, 1.f, kShade);
            break;
    }
    return std::make_shared<const engine::Mesh>(m.take());
}

}  // namespace content
