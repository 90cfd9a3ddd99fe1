#pragma once
// UiOcclusion: takes out of a UI draw list the quads of which nothing would be seen: those
// off the screen and those inside a later opaque quad (a plain colour, fully opaque, not
// turned). What is left draws the same picture with fewer pixels shaded.

#include "engine/ui/ui_draw_list.h"

namespace engine {

class UiOcclusion {
  public:
    /// A plain, fully opaque, unturned quad: what lies under it is hidden.
    static bool isOpaque(const UiQuad& q);
    /// Removes the hidden quads of the list, keeping the order of the rest. True when the
    /// first quad left is opaque and covers the whole screen: then nothing drawn before
    /// the list (the cameras) shows.
    static bool cull(UiDrawList& list, Vec2 screenSize);
};

}  // namespace engine
