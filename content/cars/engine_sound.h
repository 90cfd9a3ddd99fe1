#pragma once
// EngineSound: the car's engine loop. Each frame it gives the audio source on its entity
// (which loops the engine clip) the volume and pitch the car's vehicle controller works out
// from its revs, so that the sound rises and falls with the engine. addEngineSound puts
// both on a car.

#include "engine/core/component.h"

namespace content {

class EngineSound : public engine::Component {
  protected:
    void onUpdate() override;
};

/// Adds the looping engine source and its EngineSound to a car's root (while it is built).
void addEngineSound(engine::Entity& car);

}  // namespace content
