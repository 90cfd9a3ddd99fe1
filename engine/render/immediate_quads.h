#pragma once
// Immediate drawing of quads, in the style of the classic GL matrix stack:
//
//   ImmediateQuads::pushMatrix();
//   material.setPass(0);
//   ImmediateQuads::loadOrtho();            // the screen as 0..1, origin bottom left
//   ImmediateQuads::begin();
//   ImmediateQuads::texCoord({0, 0}); ImmediateQuads::vertex({1, 0, 0});  // 4 per quad
//   …
//   ImmediateQuads::end();                  // drawn now, with the material set last
//   ImmediateQuads::popMatrix();
//
// The matrices start as the rendering camera's. The material's "_MainTex" is the texture.
// Headless nothing is drawn.
// Main thread only; begin/end pairs do not nest (a second begin logs and restarts).

#include <vector>

#include "engine/core/math.h"

namespace engine {

class Material;

struct ImmediateVertex {
    Vec3 position{0.f};
    Vec2 uv{0.f};
    Vec4 color{1.f};
};

/// One finished begin/end: quads of four vertices each.
struct ImmediateBatch {
    Mat4 projection{1.f};
    Mat4 modelView{1.f};
    const Material* material = nullptr;
    std::vector<ImmediateVertex> vertices;
};

class ImmediateQuads {
  public:
    static void pushMatrix();
    static void popMatrix();
    /// Orthographic projection of the screen as 0..1 (x right, y up), identity model-view.
    static void loadOrtho();
    static void loadProjection(const Mat4& projection);
    static void loadModelView(const Mat4& modelView);
    static void setMaterial(const Material* material);

    static void begin();
    static void color(const Vec4& c);
    static void texCoord(const Vec2& uv);
    static void vertex(const Vec3& p);
    /// Draws the quads since begin (incomplete trailing vertices are dropped).
    static void end();

    /// The render module sets the current camera's matrices before its hooks run.
    static void setCameraMatrices(const Mat4& projection, const Mat4& view);
    /// The last finished batch (for tests).
    static const ImmediateBatch& lastBatch();
};

}  // namespace engine
