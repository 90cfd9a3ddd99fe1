#pragma once
// What a player can see and press on the screen right now: the pressable controls and the
// texts of every canvas, each with the screen rectangle it takes, as the painter draws them
// (clipped by scroll views, and left out when a later opaque image covers them whole).
// Used to check that nothing a player needs lies under an ad.

#include <string>
#include <vector>

#include "engine/ui/rect_transform.h"

namespace engine {

class Engine;
class Entity;

struct UiScreenItem {
    enum class Kind { Control, Text };
    Kind kind = Kind::Control;
    const Entity* entity = nullptr;
    Rect screen;  ///< screen pixels, min top left: the widget's rect, a text's drawn glyphs
};

/// Every pressable control (button, slider, scroll view) and every text with something to
/// read on the loaded scenes' canvases, in draw order.
std::vector<UiScreenItem> uiScreenItems(const Engine& engine);

/// The area two screen rects share, in square pixels (0 when they only touch).
float overlapArea(const Rect& a, const Rect& b);

}  // namespace engine
