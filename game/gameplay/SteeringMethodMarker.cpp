#include "game/gameplay/SteeringMethodMarker.h"

#include "engine/core/entity.h"
#include "engine/ui/graphic.h"
#include "game/shell/PlayerState.h"

namespace game {

// The marker's image is switched rather than its object, so that it keeps running.
void SteeringMethodMarker::onUpdate() {
    const bool chosen =
        PlayerState::get(keys::controlers, keys::kLevelControlsWhenAbsent) == method;
    if (auto* image = entity().getComponent<engine::Image>()) image->setEnabled(chosen);
}

}  // namespace game
