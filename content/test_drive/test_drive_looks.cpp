/*
 * Adds visible meshes, paint, light and a camera to entities that another builder has already laid
 * out. Each step looks its entities up by path or tag and derives mesh sizes from their box
 * colliders where it can, so what is drawn follows what is collided with. New meshes become
 * children of those entities, and their offsets are therefore local. The lot is dressed first, and
 * its surface doubles as the mark that the scene is done.
 */
#include "content/test_drive/test_drive_looks.h"

#include "content/cars/engine_sound.h"
#include "content/scenes/prop_meshes.h"
#include "engine/core/engine.h"
#include "engine/core/entity.h"
#include "engine/physics/box_collider.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/shapes.h"

namespace content {
namespace {

using engine::Entity;
using engine::Material;
using engine::Vec3;
using engine::Vec4;

std::shared_ptr<Material> paint(Vec4 c, float specular = 0.15f) {
    auto m = std::make_shared<Material>("Standard", c);
    m->setFloat("_Specular", specular);
    return m;
}

// Painted lines on the ground: a rectangle outline of the given size around a centre.
void outline(Entity& parent, Vec3 centre, float width, float length,
             const std::shared_ptr<Material>& white) {
    const float t = 0.12f;
    // Two meshes serve all four lines, as opposite sides differ only in position.
    auto side = share(engine::shapes::box({t, 0.01f, length}));
    auto end = share(engine::shapes::box({width, 0.01f, t}));
    // For a 3 by 5 outline the sides land at x = -1.5 and 1.5 and the ends at z = -2.5 and 2.5
    // from the centre.
    for (const float half : {-0.5f, 0.5f}) {
        drawable(parent.scene(), &parent, "Line", side, white,
                 centre + Vec3(width * half, 0.f, 0.f), false);
        drawable(parent.scene(), &parent, "Line", end, white,
                 centre + Vec3(0.f, 0.f, length * half), false);
    }
}

void dressLot(engine::Scene& s) {
    Entity* lot = s.findPath("Lot");
    if (!lot) return;
    // The lot's box collider has its top at y = 0; its entity sits half a metre lower.
    const float top = -lot->transform().position().y;
    const auto* box = lot->getComponent<engine::BoxCollider>();
    // Without a box collider the lot falls back to 80 by 80, the same size the test drive builder
    // uses.
    const Vec3 size = box ? box->size() : Vec3(80.f, 1.f, 80.f);
    drawable(s, lot, "LotSurface", share(engine::shapes::plane(size.x, size.z, 1.f, 8)),
             paint({0.30f, 0.31f, 0.33f, 1.f}, 0.05f), {0.f, top, 0.f}, false);
    // The grass also runs beneath the lot, so it is set 0.03 lower to keep the two planes from
    // flickering through each other.
    drawable(s, lot, "Grass", share(engine::shapes::plane(400.f, 400.f, 1.f, 16)),
             paint({0.32f, 0.5f, 0.25f, 1.f}, 0.02f), {0.f, top - 0.03f, 0.f}, false);
    // The X kerbs are longer by two kerb widths to fill the corners: for an 80-wide lot they end
    // at 40.3, exactly the outer face of the Z kerbs centred at 40.15.
    auto kerbX = share(engine::shapes::box({size.x + 0.6f, 0.15f, 0.3f}));
    auto kerbZ = share(engine::shapes::box({0.3f, 0.15f, size.z}));
    auto concrete = paint({0.62f, 0.62f, 0.6f, 1.f}, 0.05f);
    drawable(s, lot, "Kerb", kerbX, concrete, {0.f, top + 0.075f, size.z * 0.5f + 0.15f});
    drawable(s, lot, "Kerb", kerbX, concrete, {0.f, top + 0.075f, -size.z * 0.5f - 0.15f});
    drawable(s, lot, "Kerb", kerbZ, concrete, {size.x * 0.5f + 0.15f, top + 0.075f, 0.f});
    drawable(s, lot, "Kerb", kerbZ, concrete, {-size.x * 0.5f - 0.15f, top + 0.075f, 0.f});
    // Bays beside the target spot, and bollards along one side.
    auto white = paint({0.93f, 0.93f, 0.9f, 1.f}, 0.05f);
    // The box is 0.01 high and centred 0.006 up, which leaves its underside 0.001 above the
    // surface.
    auto line = share(engine::shapes::box({0.12f, 0.01f, 5.f}));
    // Lines fall every 3 units from -13.5 to 10.5. Indices 0 and 1 would give -1.5 and 1.5, the
    // edges of the target spot, which dressBlocks outlines in its own colour.
    for (int i = -4; i <= 4; ++i)
        if (i != 0 && i != 1)
            drawable(s, lot, "BayLine", line, white,
                     {-1.5f + 3.f * static_cast<float>(i), top + 0.006f, 14.5f}, false);
    // The bollard mesh stands on y = 0, so it needs no half-height offset, unlike the kerbs. Seven
    // of them share it, from z = -6 to 18.
    auto bollard = bollardMesh();
    auto neutral = paint(Vec4(1.f));
    for (int i = -3; i <= 3; ++i)
        drawable(s, lot, "Bollard", bollard, neutral,
                 {-14.f, top, 6.f + 4.f * static_cast<float>(i)});
}

void dressBlocks(engine::Scene& s) {
    Entity* spot = s.findPath("ParkingSpot");
    // A missing spot and a spot without a collider both end as null here, and the outline is
    // skipped.
    if (const auto* box = spot ? spot->getComponent<engine::BoxCollider>() : nullptr) {
        const Vec3 size = box->size();
        // The spot's box stands on the ground: its lines go at the box's bottom.
        outline(*spot, {0.f, -size.y * 0.5f + 0.007f, 0.f}, size.x, size.z,
                paint({1.f, 0.8f, 0.1f, 1.f}, 0.05f));
    }
    // Draws a box of exactly the collider's size at the entity's centre; a name that is not found,
    // or has no box collider, is passed over.
    auto dress = [&](const char* name, Vec4 color) {
        Entity* e = s.findPath(name);
        auto* box = e ? e->getComponent<engine::BoxCollider>() : nullptr;
        if (box)
            drawable(s, e, "Mesh", share(engine::shapes::box(box->size())), paint(color),
                     Vec3(0.f));
    };
    dress("Wall", {0.66f, 0.64f, 0.6f, 1.f});
    dress("CrateLeft", {0.72f, 0.5f, 0.25f, 1.f});
    dress("CrateRight", {0.72f, 0.5f, 0.25f, 1.f});
    dress("CrateBack", {0.72f, 0.5f, 0.25f, 1.f});
}

// The car brings its own model; the lot gives it its engine's sound.
void dressCar(engine::Scene& s) {
    if (Entity* car = s.engine().findWithTag("Player")) addEngineSound(*car);
}

void addSunAndCamera(engine::Scene& s) {
    Entity& sun = s.createEntity("Sun");
    sun.transform().setEulerAngles({50.f, 30.f, 0.f});
    auto& light = sun.addComponent<engine::Light>();
    light.color = {1.f, 0.96f, 0.88f, 1.f};
    light.intensity = 1.1f;
    // An existing camera keeps its settings and only gains the tag; the field of view and clip
    // distance apply just to one added here.
    if (Entity* cam = s.findPath("Main Camera")) {
        cam->setTag("MainCamera");
        if (!cam->getComponent<engine::Camera>()) {
            auto& c = cam->addComponent<engine::Camera>();
            c.fieldOfView = 60.f;
            c.farClipPlane = 400.f;
        }
    }
}

}  // namespace

void dressTestDrive(engine::Scene& s) {
    // dressLot creates the LotSurface child, so renaming it there means renaming it here, or a
    // repeated call would add everything twice, the sun included.
    Entity* lot = s.findPath("Lot");
    if (lot && lot->findChild("LotSurface")) return;  // dressed already
    dressLot(s);
    dressBlocks(s);
    dressCar(s);
    addSunAndCamera(s);
}

}  // namespace content
