#pragma once
// ChangeBannerPosition: a marker scenes may carry. It has no fields and does nothing.

#include "engine/core/component.h"

namespace game {

class ChangeBannerPosition : public engine::Component {
  public:
    static void registerClass();
};

}  // namespace game
