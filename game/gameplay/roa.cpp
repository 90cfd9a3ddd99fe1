/*
 * Turns its object by speed times the frame time, so at 10 a full turn takes 36 s.
 */
#include "game/gameplay/roa.h"

#include "engine/core/class_registry.h"
#include "engine/core/engine.h"
#include "engine/core/entity.h"

namespace game {

void roa::onUpdate() {
    entity().transform().rotate({0.f, speed * engine::Time::deltaTime(), 0.f});
}

void roa::registerClass() {
    engine::registerClass<roa>("roa").field("speed", &roa::speed);
}

}  // namespace game
