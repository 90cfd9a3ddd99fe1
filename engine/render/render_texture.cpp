/*
 * Fixes a target's id and clamps its description at construction; no GPU work happens here.
 */
#include "engine/render/render_texture.h"

#include <algorithm>
#include <atomic>

namespace engine {
namespace {
std::atomic<std::uint64_t> gNextTargetId{1};
}  // namespace

RenderTexture::RenderTexture(RenderTextureDef def) : def_(def), id_(gNextTargetId.fetch_add(1)) {
    def_.width = std::clamp(def_.width, 1, 8192);
    def_.height = std::clamp(def_.height, 1, 8192);
    // A depth of 32 or -1 becomes 24.
    if (def_.depthBits != 0 && def_.depthBits != 16) def_.depthBits = 24;
}

}  // namespace engine
