/*
 * Queues renderers until the car is first enabled, then fetches its meshes once and gives each
 * renderer still alive its picked one; later additions are served at once.
 */
#include "content/cars/car_meshes_on_show.h"

namespace content {

void CarMeshesOnShow::add(engine::MeshRenderer& renderer, Pick pick) {
    if (meshes_)
        renderer.mesh = pick(*meshes_);
    else
        waiting_.push_back({engine::Ref<engine::MeshRenderer>(renderer), std::move(pick)});
}

void CarMeshesOnShow::onEnable() {
    if (meshes_) return;
    meshes_ = carMeshes(*car_);
    for (Part& part : waiting_)
        if (engine::MeshRenderer* r = part.renderer.get()) r->mesh = part.pick(*meshes_);
    waiting_.clear();
}

}  // namespace content
