#pragma once
// GlTextureCache: GPU textures of pictures in memory (sprites, font atlases, downloaded
// pictures), uploaded once per picture; textures of pictures that are gone are freed by
// sweep(). Rows are uploaded as they are (row 0 at t = 0).

#include <epoxy/gl.h>

#include <memory>
#include <unordered_map>

#include "engine/core/image_data.h"

namespace engine {

class GlTextureCache {
  public:
    GlTextureCache();
    ~GlTextureCache();
    /// The texture of the picture; the white texture for null or an invalid picture.
    GLuint get(const std::shared_ptr<const ImageData>& image);
    GLuint white() const { return white_; }
    void sweep();

  private:
    struct Entry {
        std::weak_ptr<const ImageData> image;
        GLuint id = 0;
    };
    std::unordered_map<const ImageData*, Entry> entries_;
    GLuint white_ = 0;
};

}  // namespace engine
