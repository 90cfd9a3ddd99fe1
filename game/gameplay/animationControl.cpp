/*
 * Waits for a collider tagged as the player, then switches the zone's collider off and the prop's
 * animator on. playAnim is true only between the accepted contact and the end of play(), all
 * within one call, so it does not tell whether the animation has started; the two computed values
 * do.
 */
#include "game/gameplay/animationControl.h"

#include "engine/anim/animator.h"
#include "engine/core/class_registry.h"
#include "engine/core/log.h"
#include "engine/physics/box_collider.h"
#include "game/gameplay/ContactTags.h"

namespace game {

void animationControl::onTriggerEnter(engine::Collider& other) {
    engine::Log::info("Hello 1");
    if (!taggedObject(other, "Player")) return;
    engine::Log::info("Hello 2");
    playAnim = true;
    play();
}

void animationControl::play() {
    // Comes before the prop is looked up, so the zone is used up even when AnimObj is empty or has
    // no animator.
    if (auto* zone = entity().getComponent<engine::BoxCollider>()) zone->setEnabled(false);
    if (engine::Entity* prop = AnimObj.get())
        if (auto* animator = prop->getComponent<engine::Animator>()) animator->setEnabled(true);
    playAnim = false;
}

void animationControl::registerClass() {
    engine::registerClass<animationControl>("animationControl")
        .field("AnimObj", &animationControl::AnimObj)
        .field("playAnim", &animationControl::playAnim)
        // Whether the zone still listens, and whether the prop's animator runs (for scripts).
        .computed("zoneOn", engine::FieldKind::Bool,
                  [](animationControl& a) {
                      // A zone without a box collider reads as off.
                      auto* zone = a.entity().getComponent<engine::BoxCollider>();
                      return engine::FieldValue(zone && zone->enabled());
                  })
        .computed("animating", engine::FieldKind::Bool, [](animationControl& a) {
            engine::Entity* prop = a.AnimObj.get();
            auto* animator = prop ? prop->getComponent<engine::Animator>() : nullptr;
            return engine::FieldValue(animator && animator->enabled());
        });
}

}  // namespace game
