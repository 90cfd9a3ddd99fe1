#pragma once
// GlShadowMap: the sun's depth picture, fitted each frame to a sphere in front of the main
// camera and moved in whole texels so that shadow edges do not crawl as the camera moves.

#include <epoxy/gl.h>

#include "engine/core/math.h"

namespace engine {

class GlShadowMap {
  public:
    ~GlShadowMap();
    /// Makes (or makes again) the map at size x size texels; false when the framebuffer is
    /// not supported.
    bool create(int size);
    int size() const { return size_; }
    GLuint texture() const { return depth_; }

    /// The light's view-projection for a sun shining along sunDir that covers `distance`
    /// metres in front of a camera at focus looking along forward.
    Mat4 fit(const Vec3& sunDir, const Vec3& focus, const Vec3& forward, float distance) const;
    /// Binds the map for drawing depth; end() restores nothing (the caller rebinds).
    void begin() const;

  private:
    GLuint fbo_ = 0;
    GLuint depth_ = 0;
    int size_ = 0;
};

}  // namespace engine
