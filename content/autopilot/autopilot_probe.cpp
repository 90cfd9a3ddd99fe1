/*
 * Turns physics callbacks into a crash tally and a parking time, which autopilotOutcome reads when
 * the scene has no cardetection component.
 */
#include "content/autopilot/autopilot_probe.h"

#include "engine/core/engine.h"
#include "engine/core/entity.h"
#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/physics/collider.h"
#include "engine/physics/collision.h"

namespace content {

void AutopilotProbe::onTriggerEnter(engine::Collider& other) {
    // A later entry leaves here, so parkedAt keeps the time of the first one.
    if (parked || !other.entity().compareTag("Comple")) return;
    parked = true;
    parkedAt = static_cast<float>(entity().scene().engine().time().time);
}

void AutopilotProbe::onCollisionEnter(const engine::Collision& collision) {
    const engine::Entity& hit = collision.collider->entity();
    // Contacts after parking no longer count.
    if (!hit.compareTag("isfailed") || parked) return;
    ++crashes;
    engine::Log::info(engine::cat("Autopilot: crashed into ", hit.path()));
}

}  // namespace content
