#pragma once
// UiPointerBridge: hands this frame's touches to the overlays first, then to the UI.
// A press that lands on an overlay (an ad, the console) belongs to it until released;
// others go to the UI's pointer delivery.

#include <set>

#include "engine/input/input_state.h"
#include "engine/ui/ui_events.h"

namespace engine {

class Engine;

class UiPointerBridge {
  public:
    explicit UiPointerBridge(Engine& engine) : events_(engine) {}
    void deliver(const InputState& state);
    UiEvents& events() { return events_; }
    /// True while the touch's press went to an overlay or a UI widget.
    bool captured(int fingerId) const;

  private:
    UiEvents events_;
    std::set<int> overlayOwned_;
};

}  // namespace engine
