/*
 * Gives each render texture a framebuffer on first use, sized at that moment and kept until the
 * texture is gone. get does the making and colorOf goes through it, so even asking for a texture
 * to sample may create one. Entries hold weak pointers, and sweep frees those whose texture has
 * died.
 */
#include "engine/render/gl/gl_render_targets.h"

#include "engine/core/log.h"

namespace engine {

GlRenderTargets::~GlRenderTargets() {
    for (auto& [id, e] : entries_) release(e.gl);
}

// Creating an entry leaves framebuffer 0 bound, and the new texture on the active unit, so callers
// must bind their own target after this call, not before. The reference lasts until sweep erases
// the entry.
GlTarget& GlRenderTargets::get(const std::shared_ptr<RenderTexture>& tex) {
    auto [it, fresh] = entries_.try_emplace(tex->id());
    Entry& e = it->second;
    if (!fresh) return e.gl;
    e.texture = tex;
    GlTarget& t = e.gl;
    t.width = tex->width();
    t.height = tex->height();
    glGenTextures(1, &t.color);
    glBindTexture(GL_TEXTURE_2D, t.color);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, t.width, t.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 nullptr);
    // There are no mipmaps, and the default minifying filter would make the texture incomplete
    // without them.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glGenFramebuffers(1, &t.fbo);
    glBindFramebuffer(GL_FRAMEBUFFER, t.fbo);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, t.color, 0);
    // Any depth above 0 gets 24 bits, whatever number was asked for; with 0 there is no depth
    // buffer to test against.
    if (tex->depthBits() > 0) {
        glGenRenderbuffers(1, &t.depth);
        glBindRenderbuffer(GL_RENDERBUFFER, t.depth);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, t.width, t.height);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, t.depth);
    }
    // Logged once per texture, as the entry stays and later calls return it without checking
    // again.
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        Log::error("A render texture's framebuffer is incomplete; it stays blank");
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    return t;
}

void GlRenderTargets::sweep() {
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (it->second.texture.expired()) {
            release(it->second.gl);
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
}

void GlRenderTargets::release(GlTarget& t) {
    if (t.fbo) glDeleteFramebuffers(1, &t.fbo);
    if (t.color) glDeleteTextures(1, &t.color);
    if (t.depth) glDeleteRenderbuffers(1, &t.depth);
    t = GlTarget{};
}

}  // namespace engine
