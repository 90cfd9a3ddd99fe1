#pragma once
// AAA: forwards its scene to the main menu 3 seconds after the scene starts.

#include "engine/core/component.h"

namespace game {

class AAA : public engine::Component {
  public:
    static constexpr float kDelaySeconds = 3.f;
    /// Loads "MainMenu".
    void Up();

    static void registerClass();

  protected:
    void onStart() override;
};

}  // namespace game
