#pragma once
// GlProgram: a linked vertex + fragment shader pair with its uniform locations cached.

#include <epoxy/gl.h>

#include <string>
#include <unordered_map>

#include "engine/core/math.h"

namespace engine {

class GlProgram {
  public:
    GlProgram() = default;
    ~GlProgram();
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;

    /// Compiles and links; false with the driver's message in error.
    bool build(const std::string& name, const char* vertex, const char* fragment,
               std::string& error);
    void use() const { glUseProgram(id_); }
    GLuint id() const { return id_; }

    /// Called as each frame starts (drawn or not): a frame after the last program was built, hands
    /// back what the driver's shader compiler holds (Mesa keeps its built-in function library,
    /// several megabytes, until told). The next build loads it again. Waiting a frame keeps
    /// the release out of the first frame and out of frames that build several programs.
    static void frameStarts();

    GLint location(const char* name);
    void set(const char* name, int v) { glUniform1i(location(name), v); }
    void set(const char* name, float v) { glUniform1f(location(name), v); }
    void set(const char* name, const Vec2& v) { glUniform2fv(location(name), 1, &v.x); }
    void set(const char* name, const Vec3& v) { glUniform3fv(location(name), 1, &v.x); }
    void set(const char* name, const Vec4& v) { glUniform4fv(location(name), 1, &v.x); }
    void set(const char* name, const glm::mat3& m) {
        glUniformMatrix3fv(location(name), 1, GL_FALSE, &m[0][0]);
    }
    void set(const char* name, const Mat4& m) {
        glUniformMatrix4fv(location(name), 1, GL_FALSE, &m[0][0]);
    }

  private:
    static inline bool compilerUsed_ = false;
    static inline int framesSinceBuild_ = 0;
    GLuint id_ = 0;
    std::unordered_map<std::string, GLint> locations_;
};

}  // namespace engine
