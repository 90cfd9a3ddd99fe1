/*
 * Dresses an empty root entity as a car: shell and details, then wheels, doors, decals and lamps
 * as the look requires. dressCarModel runs the steps and collects in CarModel the entities and
 * materials that callers later switch or recolour. Each builder names a mesh through a pick
 * function handed to PartMeshes, which either applies it at once or leaves it with
 * CarMeshesOnShow. Switchable parts, such as rims and decals, are all created up front and chosen
 * by activating entities.
 */
#include "content/cars/car_model.h"

#include <algorithm>
#include <cstdint>

#include "content/cars/car_meshes.h"
#include "content/cars/car_meshes_on_show.h"
#include "content/cars/car_shape.h"
#include "content/cars/paint_match.h"
#include "engine/core/scene.h"
#include "engine/core/strings.h"
#include "engine/render/light.h"

namespace content {
namespace {

using engine::Entity;
using engine::Vec3;
using engine::Vec4;

constexpr Vec4 kTyreColor{0.07f, 0.07f, 0.08f, 1.f};

Entity& part(Entity& parent, const std::string& name, const Vec3& position = Vec3(0.f)) {
    Entity& e = parent.scene().createEntity(name, &parent);
    e.transform().setLocalPosition(position);
    return e;
}

engine::MeshRenderer& draw(Entity& e, std::shared_ptr<const engine::Mesh> mesh,
                           std::shared_ptr<engine::Material> material) {
    return e.addComponent<engine::MeshRenderer>(std::move(mesh), std::move(material));
}

// Where the car's parts get their meshes: made at once, or (a showroom car) when the car is
// first shown.
class PartMeshes {
  public:
    // Exactly one of meshes_ and onShow_ gets set: ready meshes for a driven or parked car, or the
    // waiting component on the root for a showroom car.
    PartMeshes(Entity& root, const CarSpec& car, bool onShow) {
        if (!onShow) {
            meshes_ = carMeshes(car);
            return;
        }
        onShow_ = &root.addComponent<CarMeshesOnShow>(car);
    }
    engine::MeshRenderer& draw(Entity& e, CarMeshesOnShow::Pick pick,
                               std::shared_ptr<engine::Material> material) const {
        engine::MeshRenderer& r =
            content::draw(e, meshes_ ? pick(*meshes_) : nullptr, std::move(material));
        // A showroom renderer starts with a null mesh and is registered here to receive it. The
        // pick may therefore run long after the builder returned, so picks must capture by value.
        if (onShow_) onShow_->add(r, std::move(pick));
        return r;
    }

  private:
    std::shared_ptr<const CarMeshes> meshes_;
    CarMeshesOnShow* onShow_ = nullptr;
};

CarMeshesOnShow::Pick rimPick(int k) {
    return [k](const CarMeshes& m) { return m.rims[static_cast<std::size_t>(k)]; };
}

// Makes a new material on each call, so recolouring one car's body or rims leaves other cars of
// the same roster entry as they were.
std::shared_ptr<engine::Material> material(const Vec4& color, const std::string& name,
                                           float specular, const char* shader = "Standard") {
    auto m = std::make_shared<engine::Material>(shader, color);
    m->name = name;
    m->setFloat("_Specular", specular);
    return m;
}

// A wheel: the tyre on the wheel entity, and a holder of the five rim designs on its
// outer face (left wheels turned about Y so that their rims face outwards too).
Entity& buildWheel(Entity& root, const char* path, const Vec3& at, bool left,
                   const PartMeshes& meshes, const std::shared_ptr<engine::Material>& tyre,
                   const std::shared_ptr<engine::Material>& rim, int shownRim) {
    // The first wheel creates the Wheels entity and the other three find it.
    Entity& wheels = root.findChild("Wheels") ? *root.findChild("Wheels") : part(root, "Wheels");
    // Cutting seven characters drops the leading "Wheels/" of the path, as the parent already
    // supplies that level. Paths must begin with it for the physics to find the wheel there.
    Entity& wheel = part(wheels, std::string(path).substr(7), at);
    meshes
        .draw(
            wheel, [](const CarMeshes& m) { return m.tyre; }, tyre)
        .castShadows = true;
    Entity& holder = part(wheel, "Rims");
    if (left) holder.transform().setLocalEulerAngles({0.f, 180.f, 0.f});
    for (int k = 0; k < kRimDesigns; ++k) {
        Entity& design = part(holder, engine::cat("Rim", k));
        meshes.draw(design, rimPick(k), rim).castShadows = false;
        // All designs exist and one is active, so a change of rim needs only a switch of entities.
        // An index outside the range shows none.
        design.setActive(k == shownRim);
    }
    return holder;
}

// The pool the low beams throw on the ground ahead: a soft, widening fan that fades toward
// its far end and its sides. The lamps' own light grazes the ground too flatly to show there,
// as headlights at night must.
std::shared_ptr<const engine::Mesh> beamPoolMesh(const CarSpec& car, float noseZ, float groundY) {
    constexpr int kRows = 8;
    constexpr float kAcross[] = {-1.f, -0.45f, 0.45f, 1.f};
    constexpr float kAlpha[] = {0.f, 1.f, 1.f, 0.f};
    // The pool is shorter than the lamp's range and capped: a range of 30 gives 13.5, while 40
    // would give 18 and is cut to 14.
    const float reach = std::min(car.headLampReach * 0.45f, 14.f);
    engine::Mesh mesh;
    for (int r = 0; r <= kRows; ++r) {
        const float t = static_cast<float>(r) / kRows;
        const float halfWidth = car.size.x * (0.45f + 1.1f * t);
        // Brightness rises quickly from the nose and then falls to nothing: 0.3 at t = 0, about
        // 0.77 at the next row (t = 0.125), and 0 at t = 1. kAlpha does the same across, with both
        // outer columns at 0.
        const float fade = (1.f - t) * (1.f - t) * std::min(1.f, t * 6.f + 0.3f);
        for (int c = 0; c < 4; ++c) {
            engine::Vertex v;
            v.position = {kAcross[c] * halfWidth, groundY + 0.15f, noseZ + 0.2f + reach * t};
            v.color = Vec4(1.f, 1.f, 1.f, 0.45f * fade * kAlpha[c]);
            mesh.vertices.push_back(v);
        }
    }
    for (std::uint32_t r = 0; r < kRows; ++r)
        for (std::uint32_t c = 0; c < 3; ++c) {
            // Rows hold four vertices each, so a + 4 is the same column one row on. For r = 1, c =
            // 2 the corners are 6, 7, 10 and 11, giving triangles 6-10-7 and 7-10-11.
            const std::uint32_t a = r * 4 + c, b = a + 1, d = a + 4, e = d + 1;
            mesh.indices.insert(mesh.indices.end(), {a, d, b, b, d, e});
        }
    return std::make_shared<const engine::Mesh>(std::move(mesh));
}

void buildLamps(Entity& root, const CarSpec& car, const CarShape& shape, const PartMeshes& meshes,
                float groundY, CarModel& model) {
    Entity& lights = part(root, "Lights");
    Entity& beams = part(lights, "LowBeam");
    meshes
        .draw(
            part(beams, "Glow"), [](const CarMeshes& m) { return m.headGlow; },
            material(car.headLampColor, car.name + " lamps lit", 0.f, "Unlit"))
        .castShadows = false;
    meshes
        .draw(
            part(beams, "TailGlow"), [](const CarMeshes& m) { return m.tailGlow; },
            material(car.tailLampColor, car.name + " tail lamps lit", 0.f, "Unlit"))
        .castShadows = false;
    // The shape measures from the ground at y = 0 and Lights hangs on the root, not the lowered
    // shell, so groundY is added here.
    const Vec3 lamp = shape.headLamp() + Vec3(0.f, groundY, 0.f);
    draw(part(beams, "Pool"), beamPoolMesh(car, lamp.z, groundY),
         material(car.headLampColor, car.name + " beam pool", 0.f, "Glow"))
        .castShadows = false;
    // headLamp gives the right lamp; side mirrors its x for the left one and turns the two beams 4
    // degrees in opposite directions.
    for (float side : {-1.f, 1.f}) {
        Entity& beam = part(beams, side < 0 ? "BeamLeft" : "BeamRight",
                            {lamp.x * side, lamp.y, lamp.z + 0.05f});
        beam.transform().setLocalEulerAngles({9.f, side * 4.f, 0.f});
        auto& l = beam.addComponent<engine::Light>();
        l.type = engine::LightType::Spot;
        l.color = car.headLampColor;
        l.intensity = 3.2f;  // bright enough to light the ground they graze
        l.range = car.headLampReach;
        l.spotAngle = 60.f;
    }
    // Glows, pool and spots all hang under this one entity, so switching it turns the whole set on
    // or off.
    beams.setActive(false);
    model.lights = &beams;
}

// Needs model.bodyRenderer to be set already, since each panel's PaintMatch refers to it. The
// pivot sits at the hinge and the panel mesh is in the pivot's space, so turning the pivot swings
// the door.
void buildDoors(Entity& root, const CarShape& shape, const PartMeshes& meshes,
                const std::shared_ptr<engine::Material>& paint, float groundY, CarModel& model) {
    // The doors wear whatever paint the body shows, stored or live.
    auto painted = [&](Entity& panel) {
        panel.addComponent<PaintMatch>().body =
            engine::Ref<engine::MeshRenderer>(model.bodyRenderer);
    };
    Entity& doors = part(root, "Doors");
    for (float side : {-1.f, 1.f}) {
        const Vec3 h = shape.doorHinge();
        Entity& pivot = part(doors, side < 0 ? "Left" : "Right", {h.x * side, h.y + groundY, h.z});
        Entity& panel = part(pivot, "Panel");
        meshes.draw(
            panel,
            [left = side < 0](const CarMeshes& m) { return left ? m.doorLeft : m.doorRight; },
            paint);
        painted(panel);
        (side < 0 ? model.leftDoor : model.rightDoor) = &pivot;
    }
}

void buildDecals(Entity& root, const CarSpec& car, const PartMeshes& meshes, float groundY,
                 CarModel& model) {
    if (car.decals.empty()) return;
    Entity& decals = part(root, "Decals", {0.f, groundY, 0.f});
    for (std::size_t k = 0; k < car.decals.size(); ++k) {
        Entity& decal = part(decals, std::to_string(k));
        const std::string& design = car.decals[k];
        // A "none" design still gets its entity, without a renderer, so that index k in
        // model.decals stays index k in car.decals.
        if (hasDecalMesh(design))
            meshes
                .draw(
                    decal, [design](const CarMeshes& m) { return m.decal(design); },
                    material(Vec4(1.f), car.name + " decal", 0.2f))
                .castShadows = false;
        decal.setActive(k == 0);
        model.decals.push_back(&decal);
    }
}

}  // namespace

// Even wheels are on the left (negative x), and wheels 0 and 1 in front. The centre is inset from
// the car's side by 0.28 of the radius, at least 0.1. For a width of 1.8, radius 0.34 and
// wheelbase 2.6, the inset is 0.1, and wheel 2 at groundY 0 lies at (-0.8, 0.34, -1.3).
Vec3 wheelCentre(const CarSpec& car, int i, float groundY) {
    const float x = car.size.x / 2 - std::max(car.wheelRadius * 0.28f, 0.1f);
    const float z = car.wheelbase / 2;
    return {(i % 2 == 0) ? -x : x, groundY + car.wheelRadius, i < 2 ? z : -z};
}

CarModel dressCarModel(Entity& root, const CarSpec& car, float groundY, CarLook look) {
    CarModel model;
    model.root = &root;
    const bool showroom = look == CarLook::Showroom, parked = look == CarLook::Parked;
    // The garage holds every car and shows one: a showroom car's meshes wait until it shows.
    const PartMeshes meshes(root, car, showroom);
    model.bodyMaterial = material(car.bodyColor, car.name + " body", 0.55f);
    model.rimMaterial = material(car.rimColor, car.name + " rims", 0.6f);

    Entity& shell = part(root, "Shell", {0.f, groundY, 0.f});
    // Only a showroom car has separate doors, so it takes the body without them; the other looks
    // take the body with the doors merged in.
    model.bodyRenderer = &meshes.draw(
        shell, [showroom](const CarMeshes& m) { return showroom ? m.body : m.bodyClosed(); },
        model.bodyMaterial);
    meshes.draw(
        part(shell, "Details"),
        [parked](const CarMeshes& m) { return parked ? m.parkedDetails() : m.details; },
        material(Vec4(1.f), car.name + " details", 0.45f));
    // A parked car's wheels are already merged into its details, so it ends here with two
    // renderers. Its CarModel has no rim holders, doors, decals or lights.
    if (parked) return model;

    const auto tyre = material(kTyreColor, car.name + " tyres", 0.05f);
    for (int i = 0; i < 4; ++i)
        model.rimHolders.push_back(&buildWheel(root, kWheelPaths[i], wheelCentre(car, i, groundY),
                                               i % 2 == 0, meshes, tyre, model.rimMaterial,
                                               car.rim));
    // Made afresh from the car because a showroom car's shared meshes, and the shape kept with
    // them, may not exist yet.
    const CarShape shape(car);
    if (showroom) buildDoors(root, shape, meshes, model.bodyMaterial, groundY, model);
    buildDecals(root, car, meshes, groundY, model);
    buildLamps(root, car, shape, meshes, groundY, model);
    return model;
}

}  // namespace content
