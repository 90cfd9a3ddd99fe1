/*
 * Starts this object's animator and holds the player's car when it enters, then frees the car by a
 * delayed call. theCar carries the car from onTriggerEnter to unfreezPos, and contacts without the
 * "Player" tag change nothing.
 */
#include "game/gameplay/playMyAnim.h"

#include "engine/anim/animator.h"
#include "engine/core/class_registry.h"
#include "engine/physics/rigidbody.h"
#include "game/gameplay/ContactTags.h"

namespace game {

void playMyAnim::onTriggerEnter(engine::Collider& other) {
    engine::Entity* car = taggedObject(other, "Player");
    if (!car) return;
    theCar = engine::Ref<engine::Entity>(car);
    if (auto* animator = entity().getComponent<engine::Animator>()) animator->setEnabled(true);
    // Y and the rotation axes stay free, so a rising platform can still lift the car.
    if (auto* body = car->getComponent<engine::Rigidbody>())
        body->setConstraints(engine::RigidbodyConstraints::FreezePositionX |
                             engine::RigidbodyConstraints::FreezePositionZ);
    invokeLater("unfreezPos", kHoldSeconds, [this] { unfreezPos(); });
}

void playMyAnim::unfreezPos() {
    // The car may be gone when the delay ends, so the reference is checked again. None lifts every
    // constraint, not only X and Z.
    if (engine::Entity* car = theCar.get())
        if (auto* body = car->getComponent<engine::Rigidbody>())
            body->setConstraints(engine::RigidbodyConstraints::None);
}

void playMyAnim::registerClass() {
    engine::registerClass<playMyAnim>("playMyAnim")
        .field("theCar", &playMyAnim::theCar)
        .computed("carConstraints", engine::FieldKind::Int,
                  [](playMyAnim& p) {
                      // With no car yet, or a car without a rigid body, the field reads 0.
                      engine::Entity* car = p.theCar.get();
                      auto* body = car ? car->getComponent<engine::Rigidbody>() : nullptr;
                      return engine::FieldValue(static_cast<long long>(
                          body ? static_cast<std::uint32_t>(body->constraints()) : 0u));
                  })
        .op("unfreezPos", &playMyAnim::unfreezPos);
}

}  // namespace game
