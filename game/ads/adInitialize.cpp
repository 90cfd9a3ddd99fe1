/*
 * Makes the component known to the class registry by name.
 */
#include "game/ads/adInitialize.h"

#include "engine/core/class_registry.h"

namespace game {

void adInitialize::registerClass() {
    engine::registerClass<adInitialize>("adInitialize");
}

}  // namespace game
