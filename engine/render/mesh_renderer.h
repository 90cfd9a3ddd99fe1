#pragma once
// MeshRenderer: draws a mesh with a material at its entity's pose.

#include <memory>

#include "engine/core/component.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"

namespace engine {

class MeshRenderer : public Component {
  public:
    MeshRenderer() = default;
    MeshRenderer(std::shared_ptr<const Mesh> m, std::shared_ptr<Material> mat)
        : mesh(std::move(m)), sharedMaterial(std::move(mat)) {}

    std::shared_ptr<const Mesh> mesh;
    /// The material as the scene set it, possibly shared with other renderers.
    std::shared_ptr<Material> sharedMaterial;
    bool castShadows = true;
    bool receiveShadows = true;

    /// This renderer's own material: a copy of the shared one made on first use, so that
    /// changing it changes only this renderer.
    Material& material();
    /// What is drawn (may be null: nothing is drawn).
    const Material* drawnMaterial() const;

  protected:
    void onEnable() override;
    void onDisable() override;

  public:
    ~MeshRenderer() override;

  private:
    std::shared_ptr<Material> own_;
};

}  // namespace engine
