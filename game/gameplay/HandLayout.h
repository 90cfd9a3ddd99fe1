#pragma once
// HandLayout: moves the driving controls onto their left- or right-hand places. Only the
// position changes (the control's pivot lands on the place's pivot); sizes, rotations and
// parents stay as the scene made them.

#include <array>

#include "engine/core/ref.h"
#include "engine/ui/rect_transform.h"

namespace game {

class HandLayout {
  public:
    static constexpr std::size_t kControls = 7;
    using Rects = std::array<engine::Ref<engine::RectTransform>, kControls>;

    /// Moves controls[i] onto places[i]; a missing control or place is skipped.
    static void moveOnto(const Rects& controls, const Rects& places);
    /// Moves one control so its pivot sits on the place's pivot, in canvas units.
    static void moveOnto(engine::RectTransform& control, const engine::RectTransform& place);
};

}  // namespace game
