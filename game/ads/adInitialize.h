#pragma once
// adInitialize: a marker scenes may carry. It has no fields and does nothing; the ad manager
// starts the networks itself.

#include "engine/core/component.h"

namespace game {

class adInitialize : public engine::Component {
  public:
    static void registerClass();
};

}  // namespace game
