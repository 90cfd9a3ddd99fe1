/*
 * Routes each touch by its phase, using the set of finger ids whose press an overlay took to keep
 * the rest of that touch from the UI.
 */
#include "engine/input/ui_pointer_bridge.h"

#include "engine/render/overlay_layer.h"

namespace engine {

void UiPointerBridge::deliver(const InputState& state) {
    for (const Touch& t : state.touches()) {
        const bool overlay = overlayOwned_.count(t.fingerId) > 0;
        switch (t.phase) {
            case TouchPhase::Began:
                // The press alone decides the owner; later moves do not ask the overlays again.
                if (OverlayLayer::global().press(t.position))
                    overlayOwned_.insert(t.fingerId);
                else
                    events_.pointerDown(t.fingerId, t.position);
                break;
            case TouchPhase::Moved:
                if (!overlay) events_.pointerMove(t.fingerId, t.position);
                break;
            case TouchPhase::Stationary:
                break;
            case TouchPhase::Ended:
                if (!overlay) events_.pointerUp(t.fingerId, t.position);
                // Forget the finger, so that a later touch with the same id is judged by its own
                // press.
                overlayOwned_.erase(t.fingerId);
                break;
            case TouchPhase::Canceled:
                // Released nowhere: no click.
                if (!overlay) events_.pointerUp(t.fingerId, Vec2(-1e6f));
                overlayOwned_.erase(t.fingerId);
                break;
        }
    }
}

// An overlay's claim ends once deliver has handled Ended or Canceled.
bool UiPointerBridge::captured(int id) const {
    return overlayOwned_.count(id) > 0 || events_.captured(id);
}

}  // namespace engine
