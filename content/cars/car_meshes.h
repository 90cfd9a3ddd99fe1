#pragma once
// The meshes of one car, made from its roster entry and kept while any car uses them (the
// garage's model and the level's car share them; a scene reload makes none anew).

#include <array>
#include <memory>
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
    MeshPtr bodyClosed;           // body with both doors shut: for cars whose doors stay shut
    MeshPtr parkedDetails;        // details with the four wheels and their rims: a parked car
    MeshPtr tyre;
    std::array<MeshPtr, kRimDesigns> rims;  // facing +X from the wheel centre
    engine::Vec3 doorHinge{0.f};            // right door's pivot (the left one is mirrored)
    engine::Vec3 headLampPosition{0.f};     // right headlamp (the left one is mirrored)
    /// The decal design's mesh (white where the decal's material shows), or null ("none").
    MeshPtr decal(const std::string& design) const;

    std::shared_ptr<const CarShape> shape;
};

/// The meshes of the car, made on first use.
std::shared_ptr<const CarMeshes> carMeshes(const CarSpec& car);

// The parts, one file each.
void buildBodyMeshes(const CarShape& shape, CarMeshes& out);
/// The door panels and the wheels merged into the closed body and the parked details.
void buildMergedMeshes(const CarSpec& car, CarMeshes& out);
MeshPtr tyreMesh(const CarSpec& car);
MeshPtr rimMesh(const CarSpec& car, int design);
MeshPtr decalMesh(const CarShape& shape, const std::string& design);

}  // namespace content
