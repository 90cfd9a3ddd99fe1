#pragma once
// AutopilotProbe: on the autopilot's car, counts what the crash detector counts: contacts
// with obstacles tagged "isfailed" as crashes, entering the "Comple" trigger as parked.

#include "engine/core/component.h"

namespace content {

class AutopilotProbe : public engine::Component {
  public:
    int crashes = 0;
    bool parked = false;
    float parkedAt = 0.f;  // seconds of game time when the car entered the bay's centre

  protected:
    void onTriggerEnter(engine::Collider& other) override;
    void onCollisionEnter(const engine::Collision& collision) override;
};

}  // namespace content
