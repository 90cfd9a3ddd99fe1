// The one car builder: every roster car makes a level template that drives on its roster
// handling and carries the garage's model, with the styling slots the garage and the levels
// switch (four rim holders of five designs, the decal list, the low beams).

#include <gtest/gtest.h>

#include <functional>

#include "content/cars/car_builder.h"
#include "content/cars/car_meshes.h"
#include "engine/core/log.h"
#include "engine/render/mesh_renderer.h"
#include "tests/vehicle/car_fixture.h"

namespace vehicle_test {
namespace {

const content::CarRoster& roster() {
    return content::bundledCarRoster();
}

class CarBuilderTest : public CarTest {};

// Templates and roster cars are paired by index, so rosterCarTemplates must keep the roster's
// order. A car added to the roster also means changing the count of 14.
TEST_F(CarBuilderTest, EveryRosterCarIsATemplateThatDrivesOnItsOwnHandling) {
    const std::vector<Blueprint> templates = content::rosterCarTemplates();
    ASSERT_EQ(templates.size(), 14u);
    LogCapture log;
    for (std::size_t i = 0; i < templates.size(); ++i) {
        const content::CarSpec& spec = roster().cars[i];
        SCOPED_TRACE(spec.name);
        ASSERT_TRUE(templates[i]);
        // Cars stand 8 units apart so that they do not touch while settling. The last one, i = 13,
        // is at x = 104, well inside the lot, which reaches 200 to either side.
        Entity& car = engine.instantiate(templates[i], {static_cast<float>(i) * 8.f, 0.f, 0.f});
        EXPECT_EQ(car.tag(), "Player");
        auto* controller = car.getComponent<VehicleController>();
        ASSERT_NE(controller, nullptr);
        EXPECT_FLOAT_EQ(controller->maxspeed, spec.maxspeed);
        EXPECT_FLOAT_EQ(controller->maxEngineTorque, spec.maxEngineTorque);
        EXPECT_FLOAT_EQ(car.getComponent<Rigidbody>()->mass(), spec.mass);
        for (const char* path : content::kWheelPaths) {
            Entity* wheel = car.findPath(path);
            ASSERT_NE(wheel, nullptr) << path;
            EXPECT_EQ(wheel->children().size(), 1u) << "one rim holder and nothing doubled";
        }
    }
    EXPECT_FALSE(log.contains("no wheel model")) << "every wheel path has its model";
    run(1.f);
    // The lot is a root as well and has no controller, so it is skipped. Speeds are read after one
    // second shared by all the cars.
    for (const auto& root : scene().roots()) {
        if (auto* c = root->getComponent<VehicleController>()) {
            EXPECT_LT(std::abs(c->speed), 1.f) << root->name() << " settles on its wheels";
        }
    }
}

// Compares mesh pointers, not shapes: two equal meshes built separately would fail. Both builders
// therefore have to take their meshes from one shared source for the same spec.
TEST_F(CarBuilderTest, TheGarageModelAndTheLevelCarAreTheSameModel) {
    const content::CarSpec& spec = roster().cars[5];
    content::CarModel garage = content::buildGarageCar(scene(), spec, "GarageCar");
    Entity& level = engine.instantiate(content::carTemplate(spec), {10.f, 0.f, 0.f});
    const auto* shown = garage.root->findPath("Shell/Details")->getComponent<MeshRenderer>();
    const auto* driven = level.findPath("Shell/Details")->getComponent<MeshRenderer>();
    EXPECT_EQ(shown->mesh, driven->mesh) << "one mesh for both";
    const auto* shownRim = garage.root->findPath("Wheels/RearLeft/Rims/Rim2");
    const auto* drivenRim = level.findPath("Wheels/RearLeft/Rims/Rim2");
    EXPECT_EQ(shownRim->getComponent<MeshRenderer>()->mesh,
              drivenRim->getComponent<MeshRenderer>()->mesh);
    EXPECT_EQ(garage.bodyMaterial->color(), spec.bodyColor);
    // The ASSERT on the sizes comes before the children are indexed. In a holder of five designs
    // the one at spec.rim is active and the other four are off, so a switch of rims has to turn
    // one off and another on.
    ASSERT_EQ(garage.rimHolders.size(), 4u);
    for (Entity* holder : garage.rimHolders) {
        ASSERT_EQ(holder->children().size(), 5u);
        for (int k = 0; k < 5; ++k)
            EXPECT_EQ(holder->children()[k]->activeSelf(), k == spec.rim) << "rim " << k;
    }
    EXPECT_EQ(garage.decals.size(), spec.decals.size());
    ASSERT_NE(garage.lights, nullptr);
    EXPECT_FALSE(garage.lights->activeSelf()) << "the lamps start off";
    EXPECT_NE(garage.leftDoor, nullptr);
    EXPECT_EQ(level.findChild("Doors"), nullptr) << "the driven car's doors stay shut";
    EXPECT_NE(level.findPath(content::kLowBeamPath), nullptr);
}

// The garage holds every car of the roster and shows one: a hidden car's parts get their
// meshes when it first shows, every part at once (the hidden rim designs too).
TEST_F(CarBuilderTest, AShowroomCarGetsItsMeshesWhenItFirstShows) {
    const content::CarSpec& spec = roster().cars[4];
    Entity& stand = scene().createEntity("Stand");
    // The stand is switched off before the car is built beneath it, so the car is hidden from the
    // start and the null meshes below can be seen.
    stand.setActive(false);
    const content::CarModel car = content::buildGarageCar(scene(), spec, "Hidden", &stand);
    const auto* rim =
        car.root->findPath("Wheels/FrontLeft/Rims/Rim3")->getComponent<MeshRenderer>();
    EXPECT_EQ(car.bodyRenderer->mesh, nullptr) << "nothing made while hidden";
    EXPECT_EQ(rim->mesh, nullptr);
    // No frame runs between this and the checks, so the meshes must be there as soon as setActive
    // returns. Rim3 is checked along with the body to cover the rims.
    stand.setActive(true);
    // Asking again for the same spec has to hand back the very meshes the car received; a fresh
    // set on each call would fail the pointer comparisons.
    const auto meshes = content::carMeshes(spec);
    EXPECT_EQ(car.bodyRenderer->mesh, meshes->body);
    EXPECT_EQ(rim->mesh, meshes->rims[3]);
    EXPECT_EQ(car.leftDoor->findChild("Panel")->getComponent<MeshRenderer>()->mesh,
              meshes->doorLeft);
    // The stored hinge is for one side and the left door mirrors it in x: a hinge at x = 0.8 puts
    // the left door at -0.8, with y and z unchanged.
    EXPECT_EQ(car.leftDoor->transform().localPosition(),
              (Vec3{-meshes->doorHinge.x, meshes->doorHinge.y, meshes->doorHinge.z}))
        << "the hinge stands where the door mesh expects it";
}

// Two renderers in the whole tree keep a parked car cheap to draw. The price is that rimHolders is
// empty and lights is null, so code that switches styling must not expect them here.
TEST_F(CarBuilderTest, AParkedCarIsTwoDrawsWithNothingToSwitch) {
    const content::CarModel parked = content::buildParkedCar(scene(), roster().cars[3], "Parked");
    int renderers = 0;
    // Held in a std::function because the lambda calls itself by name; it counts the entity given
    // and everything below it.
    std::function<void(Entity&)> count = [&](Entity& e) {
        if (e.getComponent<MeshRenderer>()) ++renderers;
        for (const auto& c : e.children()) count(*c);
    };
    count(*parked.root);
    EXPECT_EQ(renderers, 2);
    EXPECT_TRUE(parked.rimHolders.empty());
    EXPECT_EQ(parked.lights, nullptr);
}

// The showroom's doors swing on renderers of their own, yet wear the body's paint: the live
// paint of the shared material and a stored swatch on the body's own copy.
TEST_F(CarBuilderTest, TheShowroomDoorsWearTheBodysPaint) {
    content::CarModel garage = content::buildGarageCar(scene(), roster().cars[2], "GarageCar");
    // Fetches the material anew on every call, since the one drawn may be a different object after
    // the body gets its own copy.
    auto door = [&] {
        return garage.leftDoor->findChild("Panel")->getComponent<MeshRenderer>()->drawnMaterial();
    };
    // Two clearly different colours, so the second check cannot pass on paint left over from the
    // first.
    const Vec4 live{0.1f, 0.9f, 0.2f, 1.f}, stored{0.9f, 0.8f, 0.1f, 1.f};
    garage.bodyMaterial->setColor(live);
    // The doors are given frames to pick up the paint: 0.05 s at 0.02 s a frame is 2.5, which run
    // rounds to 3.
    run(0.05f);
    EXPECT_EQ(door()->color(), live);
    // This colour goes through the body renderer's own material and not through bodyMaterial. The
    // doors must then show it in place of the live paint set before.
    garage.bodyRenderer->material().setColor(stored);
    run(0.05f);
    EXPECT_EQ(door()->color(), stored);
    EXPECT_EQ(garage.rightDoor->findChild("Panel")
                  ->getComponent<MeshRenderer>()
                  ->drawnMaterial()
                  ->color(),
              stored);
}

// Sets the controller's flag and lets frames run, so it covers the path from the flag to the
// object at kLowBeamPath; a model built with its lamps elsewhere would fail at the ASSERT.
TEST_F(CarBuilderTest, LowBeamsOfTheLevelCarAreTheModelsLamps) {
    Entity& car = engine.instantiate(content::carTemplate(roster().cars[0]));
    run(0.1f);
    auto& controller = *car.getComponent<VehicleController>();
    Entity* beams = car.findPath(content::kLowBeamPath);
    ASSERT_NE(beams, nullptr);
    EXPECT_FALSE(beams->activeSelf());
    controller.lowBeamHeadLightsOn = true;
    run(0.1f);
    EXPECT_TRUE(beams->activeSelf());
}

// Needs no engine or scene, as carMeshes works from the spec alone.
TEST(CarMeshes, EveryBodyStyleMakesAClosedBodyWithGlassLampsAndDoors) {
    // The index is cast to BodyStyle, so kBodyStyleNames must list the styles in the order of the
    // enum, with values counting up from 0.
    for (std::size_t style = 0; style < std::size(content::kBodyStyleNames); ++style) {
        content::CarSpec spec = roster().cars[0];
        spec.name = content::kBodyStyleNames[style];
        spec.body = static_cast<content::BodyStyle>(style);
        SCOPED_TRACE(spec.name);
        const auto meshes = content::carMeshes(spec);
        for (const auto& mesh : {meshes->body, meshes->details, meshes->headGlow, meshes->doorLeft,
                                 meshes->tyre, meshes->bodyClosed(), meshes->parkedDetails()})
            EXPECT_GT(mesh->triangleCount(), 0u);
        // The body must match the spec's length within 0.05 and may be lower than its height, but
        // not more than 0.01 above it.
        const Bounds b = meshes->body->bounds();
        EXPECT_NEAR(b.size().z, spec.size.z, 0.05f);
        EXPECT_LE(b.max.y, spec.size.y + 0.01f);
        for (const auto& design : content::kDecalDesignNames)
            EXPECT_EQ(meshes->decal(design) == nullptr, std::string(design) == "none") << design;
    }
}

}  // namespace
}  // namespace vehicle_test
