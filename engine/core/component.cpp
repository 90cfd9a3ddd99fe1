/*
 * Passes a component's requests on to the engine, which it reaches through the owning entity and
 * that entity's scene. Routines and delayed calls are registered with the component as their
 * owner, so the engine can end them together with it. Contacts are filtered here and reach the
 * callbacks only while the component is active and enabled. Except for startRoutine and the
 * activity check, the methods need an entity to be attached already.
 */
#include "engine/core/component.h"

#include "engine/core/engine.h"
#include "engine/core/entity.h"
#include "engine/core/log.h"

namespace engine {

Transform& Component::transform() const {
    return entity_->transform();
}

bool Component::isActiveAndEnabled() const {
    return enabled_ && !destroyed_ && entity_ && entity_->activeInHierarchy();
}

void Component::setEnabled(bool on) {
    if (enabled_ == on || destroyed_) return;
    // Stored before the hierarchy check, so a component on an inactive entity keeps the new flag
    // for Engine::wake to read later.
    enabled_ = on;
    Engine& engine = entity_->scene().engine();
    if (!entity_->activeInHierarchy()) return;
    if (on)
        engine.componentActivated(*this);
    else
        engine.sleep(*this);
}

RoutineId Component::startRoutine(Routine routine) {
    if (!entity_ || !entity_->activeInHierarchy() || destroyed_) {
        Log::warning("A routine cannot start on the inactive object " +
                     (entity_ ? entity_->path() : std::string("?")));
        return 0;
    }
    return entity_->scene().engine().routines().start(this, std::move(routine));
}

void Component::stopRoutine(RoutineId id) {
    entity_->scene().engine().routines().stop(id);
}

void Component::stopAllRoutines() {
    entity_->scene().engine().routines().stopAll(this);
}

void Component::notifyTriggerEnter(Collider& other) {
    if (isActiveAndEnabled()) onTriggerEnter(other);
}

void Component::notifyCollisionEnter(const Collision& collision) {
    if (isActiveAndEnabled()) onCollisionEnter(collision);
}

void Component::invokeLater(std::string name, float delay, std::function<void()> fn) {
    Engine& e = entity_->scene().engine();
    // The due time is absolute on the scaled clock: a delay of 2.5 at time 10 gives 12.5.
    e.delayedCalls().add(this, std::move(name), e.time().time + delay, 0, std::move(fn));
}

void Component::invokeRepeating(std::string name, float delay, float interval,
                                std::function<void()> fn) {
    Engine& e = entity_->scene().engine();
    // invokeLater passes 0 for a single call, so an interval of 0 or less becomes 0.0001 here to
    // keep the call repeating.
    e.delayedCalls().add(this, std::move(name), e.time().time + delay,
                         interval > 0 ? interval : 1e-4, std::move(fn));
}

void Component::cancelInvoke(std::string_view name) {
    entity_->scene().engine().delayedCalls().cancel(this, name);
}

void Component::cancelAllInvokes() {
    entity_->scene().engine().delayedCalls().cancelAll(this);
}

bool Component::isInvoking(std::string_view name) const {
    return entity_->scene().engine().delayedCalls().pending(this, name);
}

}  // namespace engine
