/*
 * Streams triangles from a CPU-side vertex vector to the GPU through one buffer, whose layout the
 * constructor records once in a vertex array. Callers gather corners with quad, then hand draw a
 * range of that vector. draw sets no program, texture or blending, so those must be in place
 * first.
 */
#include "engine/render/gl/gl_flat_batch.h"

#include <cstddef>

namespace engine {

GlFlatBatch::GlFlatBatch() {
    glGenVertexArrays(1, &vao_);
    glGenBuffers(1, &vbo_);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    const auto stride = static_cast<GLsizei>(sizeof(FlatVertex));
    // Slots 0, 2 and 3 are those GlProgram::build gives aPos, aUv and aColor; slot 1, the normal,
    // stays off.
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(FlatVertex, position)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(FlatVertex, uv)));
    glEnableVertexAttribArray(3);
    glVertexAttribPointer(3, 4, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(FlatVertex, color)));
    glBindVertexArray(0);
}

GlFlatBatch::~GlFlatBatch() {
    glDeleteBuffers(1, &vbo_);
    glDeleteVertexArrays(1, &vao_);
}

void GlFlatBatch::draw(const std::vector<FlatVertex>& v, std::size_t first, std::size_t count) {
    if (count == 0) return;
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    const std::size_t bytes = count * sizeof(FlatVertex);
    // Grows to twice the need and never shrinks: 100 vertices reserve room for 200, so 150 later
    // still fit, while 201 raise it to 402.
    if (bytes > capacity_) capacity_ = bytes * 2;
    // Fresh storage each draw (grown when needed) so the driver need not wait for the last one.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(capacity_), nullptr, GL_STREAM_DRAW);
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), v.data() + first);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(count));
    glBindVertexArray(0);
}

void GlFlatBatch::quad(std::vector<FlatVertex>& out, const FlatVertex& a, const FlatVertex& b,
                       const FlatVertex& c, const FlatVertex& d) {
    // Both triangles share the a-c diagonal and keep the corners' winding; six vertices are stored
    // because draw uses no index buffer.
    out.insert(out.end(), {a, b, c, a, c, d});
}

}  // namespace engine
