#pragma once
// RenderTexture: a colour picture with a depth buffer that a camera renders into (the
// floor reflection). The GL backend makes the GPU side when first used.

#include <cstdint>

namespace engine {

struct RenderTextureDef {
    int width = 256;
    int height = 256;
    int depthBits = 24;  // 0, 16 or 24
};

class RenderTexture {
  public:
    explicit RenderTexture(RenderTextureDef def = {});
    int width() const { return def_.width; }
    int height() const { return def_.height; }
    int depthBits() const { return def_.depthBits; }
    std::uint64_t id() const { return id_; }

  private:
    RenderTextureDef def_;
    std::uint64_t id_;
};

}  // namespace engine
