#pragma once
// CarMeshesOnShow: gives a car's parts their meshes when the car is first shown. The garage
// holds a model of every car in the roster and shows one at a time (none until it opens
// over the menu): the others' meshes are made only if the player browses to them.

#include <functional>
#include <memory>
#include <vector>

#include "content/cars/car_meshes.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/render/mesh_renderer.h"

namespace content {

class CarMeshesOnShow : public engine::Component {
  public:
    using Pick = std::function<MeshPtr(const CarMeshes&)>;
    explicit CarMeshesOnShow(const CarSpec& car) : car_(std::make_shared<const CarSpec>(car)) {}

    /// The renderer's mesh is pick's choice of the car's meshes, from when the car shows
    /// (at once if it already has).
    void add(engine::MeshRenderer& renderer, Pick pick);

  protected:
    void onEnable() override;

  private:
    struct Part {
        engine::Ref<engine::MeshRenderer> renderer;
        Pick pick;
    };
    std::shared_ptr<const CarSpec> car_;
    std::shared_ptr<const CarMeshes> meshes_;
    std::vector<Part> waiting_;
};

}  // namespace content
