/*
 * Moves a runner in the fixed step and starts its dance from the frame update. The fixed step sets
 * the body's velocity until that body turns kinematic, then logs the stop once. The two paths keep
 * separate timers and flags, so the dance depends on the confetti and not on the stop.
 */
#include "content/celebration/lane_runner.h"

#include "engine/core/class_registry.h"
#include "engine/core/engine.h"
#include "engine/core/entity.h"
#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/physics/rigidbody.h"
#include "game/gameplay/player.h"

namespace content {

void LaneRunner::onFixedStep() {
    runningFor_ += engine::Time::fixedDeltaTime();
    auto* body = entity().getComponent<engine::Rigidbody>();
    if (!body) return;
    if (body->isKinematic()) {
        if (!stopped_) reportStop();
        return;
    }
    const bool going = runningFor_ >= startDelay;
    // The whole velocity is replaced on each step, so a push during the start delay is wiped out
    // too.
    body->setVelocity(going ? entity().transform().forward() * speed : engine::Vec3(0.f));
}

void LaneRunner::reportStop() {
    stopped_ = true;
    auto* runner = entity().getComponent<game::player>();
    const engine::Entity* confetti = runner ? runner->myConfetti.get() : nullptr;
    const engine::Entity* lane = entity().parent();
    engine::Log::info(engine::cat("Celebration: ", lane ? lane->name() : entity().name(),
                                  " runner stopped, confetti ",
                                  confetti && confetti->activeSelf() ? "on" : "off"));
}

void LaneRunner::onUpdate() {
    auto* runner = entity().getComponent<game::player>();
    engine::Entity* confetti = runner ? runner->myConfetti.get() : nullptr;
    if (danceStarted || !confetti || !confetti->activeSelf()) return;
    // Time adds up only while the confetti is active; switching it off pauses the wait without
    // resetting it.
    confettiFor_ += engine::Time::deltaTime();
    if (confettiFor_ < danceDelay) return;
    danceStarted = true;
    runner->playerDance();
}

void LaneRunner::registerClass() {
    engine::registerClass<LaneRunner>("LaneRunner")
        .field("speed", &LaneRunner::speed)
        .field("danceStarted", &LaneRunner::danceStarted);
}

}  // namespace content
