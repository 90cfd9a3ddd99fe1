#include "content/cars/car_meshes.h"

#include <map>
#include <mutex>

#include "engine/core/strings.h"

namespace content {
namespace {

// What the meshes depend on: a car of the same shape shares them.
std::string shapeKey(const CarSpec& car) {
    return engine::cat(car.name, '|', static_cast<int>(car.body), '|', car.size.x, ',', car.size.y,
                       ',', car.size.z, '|', car.wheelRadius, ',', car.wheelbase);
}

}  // namespace

MeshPtr CarMeshes::decal(const std::string& design) const {
    return shape ? decalMesh(*shape, design) : nullptr;
}

std::shared_ptr<const CarMeshes> carMeshes(const CarSpec& car) {
    static std::mutex mutex;
    static std::map<std::string, std::shared_ptr<const CarMeshes>> cache;
    const std::lock_guard lock(mutex);
    const std::string key = shapeKey(car);
    if (auto kept = cache[key]) return kept;
    auto meshes = std::make_shared<CarMeshes>();
    meshes->shape = std::make_shared<const CarShape>(car);
    buildBodyMeshes(*meshes->shape, *meshes);
    meshes->tyre = tyreMesh(car);
    for (int k = 0; k < kRimDesigns; ++k)
        meshes->rims[static_cast<std::size_t>(k)] = rimMesh(car, k);
    cache[key] = meshes;
    return meshes;
}

}  // namespace content
