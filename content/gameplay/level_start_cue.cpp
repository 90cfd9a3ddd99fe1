/*
 * Runs the bound actions one after another, in list order.
 */
#include "content/gameplay/level_start_cue.h"

namespace content {

void LevelStartCue::onStart() {
    for (const engine::ActionBinding& action : actions) action.run();
}

}  // namespace content
