/*
 * Turns shader text into a linked program and looks up its uniforms by name. build compiles both
 * stages, fixes the attribute slots and links; use must come before set, because glUniform acts on
 * the program in use. The compiler bookkeeping is static and shared by every program, so one
 * frameStarts call per frame serves them all.
 */
#include "engine/render/gl/gl_program.h"

#include <vector>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace engine {
namespace {

GLuint compile(GLenum kind, const char* source, std::string& error) {
    GLuint s = glCreateShader(kind);
    glShaderSource(s, 1, &source, nullptr);
    glCompileShader(s);
    GLint ok = 0;
    glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        GLint len = 0;
        glGetShaderiv(s, GL_INFO_LOG_LENGTH, &len);
        std::vector<char> log(static_cast<std::size_t>(len > 0 ? len : 1));
        glGetShaderInfoLog(s, len, nullptr, log.data());
        error = log.data();
        glDeleteShader(s);
        return 0;
    }
    return s;
}

}  // namespace

GlProgram::~GlProgram() {
    if (id_) glDeleteProgram(id_);
}

bool GlProgram::build(const std::string& name, const char* vertex, const char* fragment,
                      std::string& error) {
    compilerUsed_ = true;
    framesSinceBuild_ = 0;
    GLuint vs = compile(GL_VERTEX_SHADER, vertex, error);
    if (!vs) {
        error = name + " vertex shader: " + error;
        return false;
    }
    GLuint fs = compile(GL_FRAGMENT_SHADER, fragment, error);
    if (!fs) {
        glDeleteShader(vs);
        error = name + " fragment shader: " + error;
        return false;
    }
    id_ = glCreateProgram();
    glAttachShader(id_, vs);
    glAttachShader(id_, fs);
    // Slots take effect only at link time, so they are bound before it; names a shader does not
    // have are ignored. GlMeshCache and GlFlatBatch fill the same numbers.
    glBindAttribLocation(id_, 0, "aPos");
    glBindAttribLocation(id_, 1, "aNormal");
    glBindAttribLocation(id_, 2, "aUv");
    glBindAttribLocation(id_, 3, "aColor");
    glLinkProgram(id_);
    // Still attached, the shaders are only marked here and go when the program is deleted.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(id_, GL_LINK_STATUS, &ok);
    if (!ok) {
        char log[1024] = {};
        glGetProgramInfoLog(id_, sizeof log, nullptr, log);
        error = name + " link: " + log;
        return false;
    }
    return true;
}

void GlProgram::frameStarts() {
    // Each build resets the count: after one during frame 5, the start of frame 6 counts 1 and
    // returns, and the start of frame 7 counts 2 and releases.
    if (!compilerUsed_ || ++framesSinceBuild_ < 2) return;
    compilerUsed_ = false;
    glReleaseShaderCompiler();
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

GLint GlProgram::location(const char* name) {
    auto it = locations_.find(name);
    if (it != locations_.end()) return it->second;
    // A name the program lacks gives -1, which is cached too and which glUniform ignores, so
    // setting a uniform that a variant does not use has no effect.
    const GLint loc = glGetUniformLocation(id_, name);
    locations_.emplace(name, loc);
    return loc;
}

}  // namespace engine
