#pragma once
// Pointer and touch delivery to the UI: hit-testing finds the top-most active raycast
// target under a point; its nearest Selectable receives the press if it is interactable.
// Canvases draw in sortingOrder, and within a canvas later siblings draw on top.

#include <map>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/ui/graphic.h"
#include "engine/ui/selectable.h"

namespace engine {

class Engine;
class Canvas;

class UiEvents {
  public:
    explicit UiEvents(Engine& engine) : engine_(engine) {}

    /// The top-most raycast target under the screen pixel (origin top left), or nullptr.
    Graphic* raycast(Vec2 screenPixel) const;
    /// The pressable widget that a press at the screen pixel reaches, or nullptr.
    Selectable* pick(Vec2 screenPixel) const;
    bool overUi(Vec2 screenPixel) const { return raycast(screenPixel) != nullptr; }

    // One pointer or touch (by id) going down, moving and going up, in screen pixels.
    void pointerDown(int id, Vec2 screenPixel);
    void pointerMove(int id, Vec2 screenPixel);
    void pointerUp(int id, Vec2 screenPixel);
    /// True while the pointer's press started on the UI (the game then ignores it).
    bool captured(int id) const;

  private:
    Vec2 toCanvas(const Selectable& s, Vec2 screenPixel) const;
    Engine& engine_;
    std::map<int, Ref<Selectable>> captured_;
};

}  // namespace engine
