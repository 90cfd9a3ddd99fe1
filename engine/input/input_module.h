#pragma once
// InputModule: the input step of the frame. It pumps the source (SDL in the window), moves
// the smoothed axes on and delivers touches to the overlays and the UI. At the end of the
// frame it ages the input ("down this frame" flags, movements, finished touches), so that
// whatever is set between two frames (tests, scripts) counts for the next one.

#include <memory>

#include "engine/core/engine_module.h"
#include "engine/input/input_source.h"
#include "engine/input/ui_pointer_bridge.h"

namespace engine {

class InputModule : public EngineModule {
  public:
    explicit InputModule(Engine& engine) : bridge_(engine) {}
    void setSource(InputSource* source) { source_ = source; }
    /// When false, touches are not handed to the UI (a console that has the keyboard still
    /// lets the UI take presses; tests drive UiEvents themselves).
    void setDeliverToUi(bool on) { deliverToUi_ = on; }
    UiPointerBridge& pointers() { return bridge_; }
    void pollInput(Engine& engine) override;
    void endFrame(Engine& engine) override;

  private:
    InputSource* source_ = nullptr;
    UiPointerBridge bridge_;
    bool deliverToUi_ = true;
};

}  // namespace engine
