/*
 * Spins its object by a frame-time share of 40 degrees, so a full turn takes 9 s.
 */
#include "game/gameplay/rot.h"

#include "engine/core/class_registry.h"
#include "engine/core/engine.h"
#include "engine/core/entity.h"

namespace game {

void rot::onUpdate() {
    entity().transform().rotate({0.f, 0.f, kDegreesPerSecond * engine::Time::deltaTime()});
}

void rot::registerClass() {
    engine::registerClass<rot>("rot");
}

}  // namespace game
