// The decal designs of the customisable cars, laid on the body's surfaces a few
// millimetres proud: racing stripes over bonnet, roof and boot; a side stripe; a number
// roundel on the doors; flames along the flanks; a chequered band over the bonnet.

#include <cmath>

#include "content/cars/car_meshes.h"
#include "content/cars/facet_mesh.h"

namespace content {
namespace {

using engine::Vec3;
using engine::Vec4;

constexpr float kProud = 0.012f;
constexpr Vec4 kWhite{0.96f, 0.96f, 0.94f, 1.f};
constexpr Vec4 kBlack{0.06f, 0.06f, 0.07f, 1.f};
constexpr Vec3 kUp{0.f, 1.f, 0.f};

// A band across the lower body's top from z0 to z1 (z0 > z1), between x0 and x1.
void topBand(const CarShape& s, FacetMesh& m, float z0, float z1, float x0, float x1,
             const Vec4& color) {
    constexpr int kSteps = 10;
    for (int i = 0; i < kSteps; ++i) {
        const float a = z0 + (z1 - z0) * static_cast<float>(i) / kSteps;
        const float b = z0 + (z1 - z0) * static_cast<float>(i + 1) / kSteps;
        const float ya = s.top(a) + kProud * 0.5f, yb = s.top(b) + kProud * 0.5f;
        m.quad({x0, ya, a}, {x1, ya, a}, {x1, yb, b}, {x0, yb, b}, kUp, color);
    }
}

void racingStripes(const CarShape& s, FacetMesh& m) {
    const float w = s.halfWidth();
    const float gap = w * 0.08f, width = w * 0.2f;
    const float roofY = s.roof() + kProud * 0.5f;
    for (const float sx : {1.f, -1.f}) {
        const float x0 = sx * gap, x1 = sx * (gap + width);
        topBand(s, m, s.zAt(0.01f), s.screenFootZ(), x0, x1, kWhite);
        if (!s.profile().openTop && s.roofFrontZ() - s.roofRearZ() > 0.05f) {
            const float a = s.roofFrontZ(), b = s.roofRearZ();
            m.quad({x0, roofY, a}, {x1, roofY, a}, {x1, roofY, b}, {x0, roofY, b}, kUp, kWhite);
        }
        const float tail = s.zAt(0.99f);
        if (s.rearFootZ() - tail > 0.1f) topBand(s, m, s.rearFootZ(), tail, x0, x1, kWhite);
    }
}

// A band along the side below the shoulder, skipped over the wheel arches.
void sideStripe(const CarShape& s, FacetMesh& m) {
    constexpr int kSteps = 40;
    for (int i = 0; i < kSteps; ++i) {
        const float a = s.zAt(0.02f + 0.96f * static_cast<float>(i) / kSteps);
        const float b = s.zAt(0.02f + 0.96f * static_cast<float>(i + 1) / kSteps);
        const float ya = s.shoulder(a) - 0.05f, yb = s.shoulder(b) - 0.05f;
        const float h = 0.06f;
        if (s.bottom(a) > ya - h || s.bottom(b) > yb - h) continue;
        const float xa = s.sideX(a) + kProud, xb = s.sideX(b) + kProud;
        m.mirrored({{xa, ya - h, a}, {xa, ya, a}, {xb, yb, b}, {xb, yb - h, b}}, {1.f, 0.f, 0.f},
                   kWhite);
    }
}

void numberRoundel(const CarShape& s, FacetMesh& m) {
    const float z = (s.doorFrontZ() + s.doorRearZ()) * 0.5f;
    const float y = (s.doorBottom() + s.doorTop()) * 0.5f;
    const float r = std::min((s.doorTop() - s.doorBottom()) * 0.42f, 0.26f);
    for (const float sx : {1.f, -1.f}) {
        const float x = sx * (s.sideX(z) + kProud + 0.006f);
        m.discX(x, y, z, r, 18, sx, kWhite);
        m.ringX(x + sx * 0.002f, y, z, r * 0.84f, r, 18, sx, kBlack);
        // A bold "7": its top bar and its slanted stem.
        const float xs = x + sx * 0.003f;
        m.polygon({{xs, y + r * 0.5f, z + r * 0.4f},
                   {xs, y + r * 0.5f, z - r * 0.4f},
                   {xs, y + r * 0.3f, z - r * 0.4f},
                   {xs, y + r * 0.3f, z + r * 0.4f}},
                  {sx, 0.f, 0.f}, kBlack);
        m.polygon({{xs, y + r * 0.3f, z - r * 0.4f},
                   {xs, y + r * 0.3f, z - r * 0.14f},
                   {xs, y - r * 0.6f, z + r * 0.12f},
                   {xs, y - r * 0.6f, z - r * 0.14f}},
                  {sx, 0.f, 0.f}, kBlack);
    }
}

// Flame tongues licking back over the bonnet from the nose, each a strip narrowing to its
// tip and following the bonnet's curve.
void flames(const CarShape& s, FacetMesh& m) {
    const Vec4 colors[2] = {{1.f, 0.45f, 0.05f, 1.f}, {1.f, 0.83f, 0.12f, 1.f}};
    constexpr int kTongues = 5, kSteps = 8;
    const float nose = s.zAt(0.012f);
    const float room = std::max(nose - s.screenFootZ() - 0.1f, 0.3f);
    const float half = s.sideX(nose) * 0.9f;
    const float width = 2.f * half / kTongues;
    for (int k = 0; k < kTongues; ++k) {
        const float cx = -half + width * (k + 0.5f);
        const float len = room * (k % 2 ? 0.7f : 1.f) * (k == 2 ? 1.f : 0.85f);
        const float lift = kProud * 0.5f + 0.001f * (k % 2);
        for (int i = 0; i < kSteps; ++i) {
            const float ta = static_cast<float>(i) / kSteps,
                        tb = static_cast<float>(i + 1) / kSteps;
            const float za = nose - len * ta, zb = nose - len * tb;
            // Each tongue sways a little toward the car's centre as it narrows.
            const float wa = width * 0.5f * (1.f - ta), wb = width * 0.5f * (1.f - tb);
            const float sa = cx * (1.f - 0.25f * ta), sb = cx * (1.f - 0.25f * tb);
            m.quad({sa - wa, s.top(za) + lift, za}, {sa + wa, s.top(za) + lift, za},
                   {sb + wb, s.top(zb) + lift, zb}, {sb - wb, s.top(zb) + lift, zb}, kUp,
                   colors[k % 2]);
        }
    }
}

void checker(const CarShape& s, FacetMesh& m) {
    const float w = s.sideX(s.zAt(0.1f)) * 0.9f;
    constexpr int kCols = 10, kRows = 2;
    const float cell = 2.f * w / kCols;
    const float z0 = s.screenFootZ() + 0.12f + cell * kRows;
    for (int row = 0; row < kRows; ++row)
        for (int col = 0; col < kCols; ++col) {
            const float za = z0 - cell * row, zb = za - cell;
            const float xa = -w + cell * col, xb = xa + cell;
            topBand(s, m, za, zb, xa, xb, (row + col) % 2 ? kBlack : kWhite);
        }
}

}  // namespace

bool hasDecalMesh(const std::string& design) {
    return design != "none";
}

MeshPtr decalMesh(const CarShape& shape, const std::string& design) {
    FacetMesh m;
    if (design == "racing stripes")
        racingStripes(shape, m);
    else if (design == "side stripe")
        sideStripe(shape, m);
    else if (design == "number")
        numberRoundel(shape, m);
    else if (design == "flames")
        flames(shape, m);
    else if (design == "checker")
        checker(shape, m);
    if (m.empty()) return nullptr;
    return std::make_shared<const engine::Mesh>(m.take());
}

}  // namespace content
