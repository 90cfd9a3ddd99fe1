/*
 * Keeps one counter that decides whether a run can still be completed: an obstacle hit or the
 * first arrival at the target raises it, and the target counts only while it is zero. Both
 * contacts end with the body kinematic, so forces no longer move it. playerDance stands apart and
 * touches neither the counter nor this object's body.
 */
#include "game/gameplay/player.h"

#include "engine/anim/animator.h"
#include "engine/core/class_registry.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/strings.h"
#include "engine/physics/collision.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "game/gameplay/ContactTags.h"

namespace game {

void player::stop() {
    if (auto* body = entity().getComponent<engine::Rigidbody>()) body->setKinematic(true);
}

void player::onCollisionEnter(const engine::Collision& collision) {
    if (!collision.collider || !taggedObject(*collision.collider, "obstacles")) return;
    // Counted before any arrival at the target, a single hit is enough to keep the confetti
    // hidden.
    triggercount += 1;
    stop();
}

void player::onTriggerEnter(engine::Collider& other) {
    if (triggercount != 0 || !taggedObject(other, "Comple")) return;
    if (engine::Entity* confetti = myConfetti.get()) confetti->setActive(true);
    stop();
    // Raising the count here makes a second entry into the target do nothing.
    triggercount += 1;
}

void player::playerDance() {
    engine::Engine& engine = entity().scene().engine();
    const engine::Entity* spawn = playerSpawnPoint.get();
    engine::Entity* figure = nullptr;
    // The figure needs both its template and its spawn point; the camera below is created either
    // way.
    if (playerObj && spawn)
        figure = &engine.instantiate(playerObj, spawn->transform().position(),
                                     spawn->transform().rotation());
    engine::Entity& cam = engine.createEntity("PlayerCam");
    cam.addComponent<engine::Camera>();
    if (const engine::Entity* at = CameraSpawnPosition.get())
        cam.transform().setPositionAndRotation(at->transform().position(),
                                               at->transform().rotation());
    const int r = engine::Random::range(1, 7);
    engine::Log::info(engine::cat("Random : ", r));
    // The number drawn names the animator flag to set: r = 3 sets "Dance3".
    if (figure)
        if (auto* animator = figure->getComponentInChildren<engine::Animator>(true))
            animator->setBool(engine::cat("Dance", r), true);
}

void player::registerClass() {
    engine::registerClass<player>("player")
        .field("triggercount", &player::triggercount)
        .field("myConfetti", &player::myConfetti)
        .op("playerDance", &player::playerDance);
}

}  // namespace game
