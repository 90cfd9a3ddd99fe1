#pragma once
// LaneRunner: keeps a runner of the celebration stage moving down its lane at a steady pace
// until something stops it (its body turns kinematic), and starts the dance on the podium
// a moment after the runner's confetti went off. It logs once where its runner stopped and
// whether the confetti showed ("Celebration: CleanLane runner stopped, confetti on").

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace game {
class player;
}

namespace content {

class LaneRunner : public engine::Component {
  public:
    float speed = 4.f;       // metres per second along the runner's forward direction
    float startDelay = 1.f;  // seconds before it sets off
    float danceDelay = 1.f;  // seconds from the confetti to the dance
    bool danceStarted = false;

    static void registerClass();

  protected:
    void onFixedStep() override;
    void onUpdate() override;

  private:
    void reportStop();

    float runningFor_ = 0.f;
    float confettiFor_ = 0.f;
    bool stopped_ = false;
};

}  // namespace content
