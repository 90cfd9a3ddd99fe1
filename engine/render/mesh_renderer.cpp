#include "engine/render/mesh_renderer.h"

#include "engine/render/render_registry.h"

namespace engine {

Material& MeshRenderer::material() {
    // A new shared material set since the copy was made gets a fresh copy.
    if (!own_ || sharedMaterial != own_) {
        own_ = sharedMaterial ? sharedMaterial->clone() : std::make_shared<Material>();
        sharedMaterial = own_;
    }
    return *own_;
}

const Material* MeshRenderer::drawnMaterial() const {
    return sharedMaterial.get();
}

void MeshRenderer::onEnable() {
    RenderRegistry::add(RenderRegistry::global().renderers, this);
}
void MeshRenderer::onDisable() {
    RenderRegistry::remove(RenderRegistry::global().renderers, this);
}
MeshRenderer::~MeshRenderer() {
    RenderRegistry::remove(RenderRegistry::global().renderers, this);
}

}  // namespace engine
