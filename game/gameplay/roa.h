#pragma once
// roa: a turntable. Every frame it turns its object about its local vertical axis by speed
// degrees per second (the garage's customisable cars, spinning props).

#include "engine/core/component.h"

namespace game {

class roa : public engine::Component {
  public:
    float speed = 10.f;  // degrees per second

    static void registerClass();

  protected:
    void onUpdate() override;
};

}  // namespace game
