/*
 * Makes a car's meshes once and hands the same set to later requests with an equal key. carMeshes
 * builds the separate parts under one lock. The two merged forms, the body with shut doors and the
 * details with wheels, are put together from those parts only when bodyClosed or parkedDetails
 * first asks for them.
 */
#include "content/cars/car_meshes.h"

#include <algorithm>
#include <map>
#include <mutex>

#include "content/cars/car_model.h"
#include "engine/render/mesh_builder.h"

namespace content {
namespace {

// What the meshes depend on: a car of the same shape shares them.
// The numbers go in as their bytes: exact, and cheap enough for the thousands of parked cars
// a level scene asks for.
std::string shapeKey(const CarSpec& car) {
    const engine::Vec4 t = car.trimColor, r = car.rimColor;
    const float numbers[] = {car.size.x,
                             car.size.y,
                             car.size.z,
                             car.wheelRadius,
                             car.wheelbase,
                             t.r,
                             t.g,
                             t.b,
                             r.r,
                             r.g,
                             r.b,
                             static_cast<float>(car.body),
                             static_cast<float>(car.rim)};
    // The name is part of the key, so cars share a whole set only if their names match too. The
    // bytes can include zeros, hence the append with an explicit length.
    std::string key = car.name;
    key += '|';
    key.append(reinterpret_cast<const char*>(numbers), sizeof numbers);
    return key;
}

constexpr engine::Vec4 kTyre{0.07f, 0.07f, 0.08f, 1.f};

struct Wheels {
    MeshPtr tyre;
    std::array<MeshPtr, kRimDesigns> rims;
};

}  // namespace

// Door meshes are in their hinge's space, so each is moved to its hinge before merging: a right
// hinge at x = 0.85 puts the left door at x = -0.85.
MeshPtr closedBodyMesh(const CarMeshes& parts) {
    engine::MeshBuilder closed;
    closed.add(*parts.body);
    const engine::Vec3 h = parts.doorHinge;
    closed.add(*parts.doorRight, glm::translate(engine::Mat4(1.f), h));
    closed.add(*parts.doorLeft, glm::translate(engine::Mat4(1.f), {-h.x, h.y, h.z}));
    return std::make_shared<const engine::Mesh>(closed.copy());
}

MeshPtr parkedDetailsMesh(const CarSpec& car, const CarMeshes& parts) {
    engine::MeshBuilder parked;
    parked.add(*parts.details);
    const MeshPtr& rim =
        parts.rims[static_cast<std::size_t>(std::clamp(car.rim, 0, kRimDesigns - 1))];
    for (int i = 0; i < 4; ++i) {
        engine::Mat4 at = glm::translate(engine::Mat4(1.f), wheelCentre(car, i));
        parked.add(*parts.tyre, at, kTyre);
        // The left wheels face their rims outwards too.
        if (i % 2 == 0) at = glm::rotate(at, engine::kPi, engine::Vec3(0.f, 1.f, 0.f));
        // glm::rotate multiplies on the right, so the half turn above spins the rim about its own
        // wheel centre, not about the car's origin.
        parked.add(*rim, at, car.rimColor);
    }
    return std::make_shared<const engine::Mesh>(parked.copy());
}

MeshPtr CarMeshes::decal(const std::string& design) const {
    return shape ? decalMesh(*shape, design) : nullptr;
}

MeshPtr CarMeshes::bodyClosed() const {
    // merged_ points to shared state, so this const method can fill it. Threads that arrive
    // meanwhile wait for the one making the mesh.
    std::call_once(merged_->closedOnce, [&] { merged_->bodyClosed = closedBodyMesh(*this); });
    return merged_->bodyClosed;
}

MeshPtr CarMeshes::parkedDetails() const {
    std::call_once(merged_->parkedOnce,
                   [&] { merged_->parkedDetails = parkedDetailsMesh(*spec, *this); });
    return merged_->parkedDetails;
}

std::shared_ptr<const CarMeshes> carMeshes(const CarSpec& car) {
    static std::mutex mutex;
    static std::map<std::string, std::shared_ptr<const CarMeshes>> cache;
    const std::lock_guard lock(mutex);
    const std::string key = shapeKey(car);
    // A missing key inserts a null entry, which fails this test and is filled at the end. The lock
    // is held throughout, so a second thread asking for the same car waits and gets the finished
    // set.
    if (auto kept = cache[key]) return kept;
    auto meshes = std::make_shared<CarMeshes>();
    meshes->shape = std::make_shared<const CarShape>(car);
    meshes->spec = std::make_shared<const CarSpec>(car);
    buildBodyMeshes(*meshes->shape, *meshes);
    // A tyre and its rims depend on the wheel's radius only: cars with wheels of one size
    // share them.
    static std::map<float, Wheels> wheels;
    Wheels& w = wheels[car.wheelRadius];
    if (!w.tyre) {
        w.tyre = tyreMesh(car);
        for (int k = 0; k < kRimDesigns; ++k) w.rims[static_cast<std::size_t>(k)] = rimMesh(car, k);
    }
    meshes->tyre = w.tyre;
    meshes->rims = w.rims;
    cache[key] = meshes;
    return meshes;
}

}  // namespace content
