/*
 * Fixes the order within a frame: source events first, then the smoothing that reads the resulting
 * keys, then UI delivery, with ageing left to the frame's end.
 */
#include "engine/input/input_module.h"

#include "engine/core/engine.h"
#include "engine/input/input.h"

namespace engine {

void InputModule::pollInput(Engine& engine) {
    InputState& s = Input::state();
    if (source_) source_->pump(s);
    Input::update(engine.time().unscaledDeltaTime);
    if (deliverToUi_) bridge_.deliver(s);
}

void InputModule::endFrame(Engine&) {
    Input::state().beginFrame();
}

}  // namespace engine
