#pragma once
// The meshes of one car, made from its roster entry and kept while any car uses them (the
// garage's model and the level's car share them; a scene reload makes none anew).

#include <array>
#include <memory>
#include <mutex>
#include <string>

#include "content/cars/car_roster.h"
#include "content/cars/car_shape.h"
#include "engine/render/mesh.h"

namespace content {

using MeshPtr = std::shared_ptr<const engine::Mesh>;

struct CarMeshes {
    MeshPtr body;     // painted: lower body, glass house frame, mirrors (white: the paint shows)
    MeshPtr details;  // windows, trim (bumpers, grille, underside, shut lines) and lamp lenses
                      // in their own colours: one draw for all of them
    MeshPtr headGlow, tailGlow;   // the lenses lit (unlit shader, lamp colours)
    MeshPtr doorLeft, doorRight;  // door panels in their pivots' space
    MeshPtr tyre;
    std::array<MeshPtr, kRimDesigns> rims;  // facing +X from the wheel centre
    engine::Vec3 doorHinge{0.f};            // right door's pivot (the left one is mirrored)
    engine::Vec3 headLampPosition{0.f};     // right headlamp (the left one is mirrored)
    /// The decal design's mesh (white where the decal's material shows), or null ("none").
    MeshPtr decal(const std::string& design) const;
    /// The body with both doors shut: for cars whose doors stay shut (the garage's open
    /// and never needs it). Made on first use, from any thread.
    MeshPtr bodyClosed() const;
    /// The details with the four wheels and their rims: a parked car. Made on first use.
    MeshPtr parkedDetails() const;

    std::shared_ptr<const CarShape> shape;
    std::shared_ptr<const CarSpec> spec;  // what the merged meshes are made from

  private:
    struct Merged {
        std::once_flag closedOnce, parkedOnce;
        MeshPtr bodyClosed, parkedDetails;
    };
    std::shared_ptr<Merged> merged_ = std::make_shared<Merged>();
};

/// The meshes of the car, made on first use.
std::shared_ptr<const CarMeshes> carMeshes(const CarSpec& car);

// The parts, one file each.
void buildBodyMeshes(const CarShape& shape, CarMeshes& out);
/// The door panels merged into the body, and the wheels into the details.
MeshPtr closedBodyMesh(const CarMeshes& parts);
MeshPtr parkedDetailsMesh(const CarSpec& car, const CarMeshes& parts);
MeshPtr tyreMesh(const CarSpec& car);
MeshPtr rimMesh(const CarSpec& car, int design);
MeshPtr decalMesh(const CarShape& shape, const std::string& design);
/// False for the design "none", which draws nothing.
bool hasDecalMesh(const std::string& design);

}  // namespace content
