// Raycasts: nearest hit, and what a ray skips (triggers, layers, one body).

#include "physics_fixture.h"

namespace physics_test {
namespace {

class RaycastTest : public PhysicsTest {
  protected:
    // The base constructor has already loaded the scene. Trigger, near box and far box stand at z
    // = 2, 5 and 10 on the line that forward() shoots along, half a metre above the ground. The
    // scene owns them; the members just point to them.
    RaycastTest() {
        ground();
        near_ = &scene().createEntity("Near");
        near_->transform().setPosition({0.f, 0.5f, 5.f});
        near_->addComponent<BoxCollider>();
        far_ = &scene().createEntity("Far");
        far_->transform().setPosition({0.f, 0.5f, 10.f});
        far_->addComponent<BoxCollider>();
        sensor_ = &triggerBox({0.f, 0.5f, 2.f}, Vec3(1.f));
    }
    std::optional<RaycastHit> forward(const RaycastOptions& o = {}) {
        return world().raycast({0.f, 0.5f, 0.f}, {0.f, 0.f, 1.f}, 50.f, o);
    }
    Entity* near_;
    Entity* far_;
    Entity* sensor_;
};

TEST_F(RaycastTest, FindsTheNearestSolidColliderPastTriggers) {
    auto hit = forward();
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider, near_->getComponent<BoxCollider>());
    // The near box is 1 m deep and centred at z = 5, so its front face is at 4.5. The ray starts
    // at z = 0, so distance and z agree.
    EXPECT_NEAR(hit->distance, 4.5f, 1e-3f);
    EXPECT_NEAR(hit->point.z, 4.5f, 1e-3f);
    EXPECT_NEAR(hit->normal.z, -1.f, 1e-3f);
}

TEST_F(RaycastTest, HitsTriggersOnlyWhenAsked) {
    auto hit = forward({.hitTriggers = true});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider, sensor_->getComponent<BoxCollider>());
}

TEST_F(RaycastTest, LayerMaskSkipsLayers) {
    near_->setLayer(Layers::IgnoreRaycast);
    // The collider takes its layer when it joins, so it has to be refreshed before the ray can see
    // the change. The default mask then skips it, while kAllLayers finds it again.
    near_->getComponent<BoxCollider>()->refresh();
    auto hit = forward();
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider, far_->getComponent<BoxCollider>());
    auto all = forward({.layerMask = kAllLayers});
    ASSERT_TRUE(all);
    EXPECT_EQ(all->collider, near_->getComponent<BoxCollider>());
}

TEST_F(RaycastTest, IgnoresTheGivenBodyAndNamesTheHitPart) {
    Entity& car = scene().createEntity("Car");
    car.transform().setPosition({0.f, 0.5f, 1.f});
    auto& rb = car.addComponent<Rigidbody>(RigidbodyDef{.useGravity = false});
    Entity& part = scene().createEntity("Part", &car);
    part.addComponent<BoxCollider>(BoxColliderDef{.size = Vec3(0.5f)});
    auto hit = forward();
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider, part.getComponent<BoxCollider>());
    // The collider sits on a child entity, but it is skipped through the Rigidbody of its parent.
    auto past = forward({.ignoreBody = &rb});
    ASSERT_TRUE(past);
    EXPECT_EQ(past->collider, near_->getComponent<BoxCollider>());
}

// In turn: nothing lies behind the start, a zero vector has no direction, a ray of length 0 covers
// nothing, and 4 m ends short of the face at 4.5.
TEST_F(RaycastTest, MissesAndDegenerateRaysReturnNothing) {
    EXPECT_FALSE(world().raycast({0.f, 0.5f, 0.f}, {0.f, 0.f, -1.f}, 50.f));
    EXPECT_FALSE(world().raycast({0.f, 0.5f, 0.f}, Vec3(0.f), 50.f));
    EXPECT_FALSE(world().raycast({0.f, 0.5f, 0.f}, {0.f, 0.f, 1.f}, 0.f));
    EXPECT_FALSE(world().raycast({0.f, 0.5f, 0.f}, {0.f, 0.f, 1.f}, 4.f));
}

}  // namespace
}  // namespace physics_test
