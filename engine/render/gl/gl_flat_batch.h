#pragma once
// GlFlatBatch: a streaming vertex buffer of position, texture coordinate and colour, for
// the UI, immediate quads and particles. Filled and drawn each frame.

#include <epoxy/gl.h>

#include <vector>

#include "engine/core/math.h"

namespace engine {

struct FlatVertex {
    Vec3 position;
    Vec2 uv;
    Vec4 color;
};

class GlFlatBatch {
  public:
    GlFlatBatch();
    ~GlFlatBatch();
    GlFlatBatch(const GlFlatBatch&) = delete;
    GlFlatBatch& operator=(const GlFlatBatch&) = delete;

    /// Draws the vertices as triangles (three per triangle).
    void draw(const std::vector<FlatVertex>& vertices, std::size_t first, std::size_t count);

    /// Appends a quad as two triangles: corners a b c d in order around it.
    static void quad(std::vector<FlatVertex>& out, const FlatVertex& a, const FlatVertex& b,
                     const FlatVertex& c, const FlatVertex& d);

  private:
    GLuint vao_ = 0;
    GLuint vbo_ = 0;
    std::size_t capacity_ = 0;
};

}  // namespace engine
