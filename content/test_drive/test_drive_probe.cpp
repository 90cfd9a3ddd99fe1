/*
 * Records physics events on the entity it is attached to: each callback raises its counter, stores
 * the other entity's name and writes a log line. The registered field names expose the same four
 * values outside C++.
 */
#include "content/test_drive/test_drive_probe.h"

#include "engine/core/class_registry.h"
#include "engine/core/entity.h"
#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/physics/collider.h"
#include "engine/physics/collision.h"

namespace content {

void TestDriveProbe::registerClass() {
    engine::registerClass<TestDriveProbe>("TestDriveProbe")
        .field("triggerEnters", &TestDriveProbe::triggerEnters)
        .field("collisionEnters", &TestDriveProbe::collisionEnters)
        .field("lastTrigger", &TestDriveProbe::lastTrigger)
        .field("lastCollision", &TestDriveProbe::lastCollision);
}

void TestDriveProbe::onTriggerEnter(engine::Collider& other) {
    ++triggerEnters;
    // The name is copied into a string member, so it stays readable after the other entity is
    // gone.
    lastTrigger = other.entity().name();
    engine::Log::info(
        engine::cat("TestDrive: trigger entered ", lastTrigger, " (", other.entity().tag(), ")"));
}

void TestDriveProbe::onCollisionEnter(const engine::Collision& collision) {
    ++collisionEnters;
    // The collider is dereferenced unchecked, so a collision must arrive with one set.
    const engine::Entity& hit = collision.collider->entity();
    lastCollision = hit.name();
    engine::Log::info(
        engine::cat("TestDrive: collision entered ", lastCollision, " (", hit.tag(), ")"));
}

}  // namespace content
