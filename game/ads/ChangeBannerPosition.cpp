/*
 * Registers the component with the class registry under its own name.
 */
#include "game/ads/ChangeBannerPosition.h"

#include "engine/core/class_registry.h"

namespace game {

void ChangeBannerPosition::registerClass() {
    engine::registerClass<ChangeBannerPosition>("ChangeBannerPosition");
}

}  // namespace game
