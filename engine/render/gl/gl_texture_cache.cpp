#include "engine/render/gl/gl_texture_cache.h"

namespace engine {
namespace {

GLuint upload(int w, int h, const std::uint8_t* pixels, int channels = 4) {
    GLuint id = 0;
    glGenTextures(1, &id);
    glBindTexture(GL_TEXTURE_2D, id);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    if (channels == 1) {
        // Coverage only: sampled as white with that alpha.
        glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, w, h, 0, GL_RED, GL_UNSIGNED_BYTE, pixels);
        const GLint swizzle[4] = {GL_ONE, GL_ONE, GL_ONE, GL_RED};
        glTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_RGBA, swizzle);
    } else {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    }
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return id;
}

}  // namespace

GlTextureCache::GlTextureCache() {
    // White in the glyphs' and sprites' one-byte form: the UI samples one kind of texture,
    // so a software rasteriser compiles one shader variant for it, not one per format.
    const std::uint8_t white[1] = {255};
    white_ = upload(1, 1, white, 1);
}

GlTextureCache::~GlTextureCache() {
    for (auto& [p, e] : entries_) glDeleteTextures(1, &e.id);
    glDeleteTextures(1, &white_);
}

GLuint GlTextureCache::get(const std::shared_ptr<const ImageData>& image) {
    if (!image || !image->valid()) return white_;
    auto it = entries_.find(image.get());
    if (it != entries_.end() && !it->second.image.expired()) return it->second.id;
    if (it != entries_.end()) {
        glDeleteTextures(1, &it->second.id);  // the address was reused by a new picture
        entries_.erase(it);
    }
    const GLuint id = upload(image->width, image->height, image->rgba.data(), image->channels);
    entries_.emplace(image.get(), Entry{image, id});
    return id;
}

void GlTextureCache::sweep() {
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (it->second.image.expired()) {
            glDeleteTextures(1, &it->second.id);
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace engine
