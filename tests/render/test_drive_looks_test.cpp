/*
 * Dresses a scene holding a "Lot" and a "ParkingSpot" entity and counts the named children this
 * adds. The fixture creates both entities before each test, and the tests differ in whether the
 * spot has the BoxCollider that its outline is sized from.
 */
#include <gtest/gtest.h>

#include <string>

#include "content/test_drive/test_drive_looks.h"
#include "engine/physics/box_collider.h"
#include "render_fixture.h"

using namespace engine;

namespace {

int childrenNamed(const Entity& e, const std::string& name) {
    int n = 0;
    for (const auto& c : e.children()) n += c->name() == name ? 1 : 0;
    return n;
}

class TestDriveLooksTest : public rendertest::RenderFixture {
  protected:
    Entity* lot = nullptr;
    Entity* spot = nullptr;
    void SetUp() override {
        RenderFixture::SetUp();
        lot = &scene().createEntity("Lot");
        spot = &scene().createEntity("ParkingSpot");
    }
};

TEST_F(TestDriveLooksTest, TheSpotIsOutlinedOnceAtItsBoxSize) {
    spot->addComponent<BoxCollider>().setSize({2.5f, 1.f, 5.f});
    content::dressTestDrive(scene());
    // The second call must find the first one's work: dressing again may not double the four lines
    // or the surface.
    content::dressTestDrive(scene());
    EXPECT_EQ(childrenNamed(*spot, "Line"), 4);
    EXPECT_EQ(childrenNamed(*lot, "LotSurface"), 1);
}

TEST_F(TestDriveLooksTest, ASpotWithoutItsBoxIsLeftBareAndTheRestIsStillDressed) {
    content::dressTestDrive(scene());
    EXPECT_EQ(childrenNamed(*spot, "Line"), 0);
    EXPECT_EQ(childrenNamed(*lot, "LotSurface"), 1);
    EXPECT_EQ(childrenNamed(*lot, "Kerb"), 4);
    EXPECT_NE(scene().findPath("Sun"), nullptr);
}

}  // namespace
