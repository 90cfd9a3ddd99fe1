#pragma once
// GlRenderTargets: a framebuffer (colour texture and depth) for each render
// texture drawn into, made on first use; those of render textures that are gone are freed
// by sweep().

#include <epoxy/gl.h>

#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/render/render_texture.h"
#include "engine/render/screen_regions.h"

namespace engine {

struct GlTarget {
    GLuint fbo = 0;
    GLuint color = 0;
    GLuint depth = 0;
    int width = 0;
    int height = 0;
    // Where its last render drew something (its pixels): cleared to nothing around that, so
    // a surface showing it shows nothing elsewhere. `everywhere` when that is not known.
    bool drawnEverywhere = true;
    std::vector<PixelRect> drawn;
};

class GlRenderTargets {
  public:
    ~GlRenderTargets();
    GlTarget& get(const std::shared_ptr<RenderTexture>& texture);
    /// The colour texture of a render texture (made if needed).
    GLuint colorOf(const std::shared_ptr<RenderTexture>& texture) { return get(texture).color; }
    void sweep();

  private:
    struct Entry {
        std::weak_ptr<RenderTexture> texture;
        GlTarget gl;
    };
    static void release(GlTarget& t);
    std::unordered_map<std::uint64_t, Entry> entries_;
};

}  // namespace engine
