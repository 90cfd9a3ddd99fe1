#include "content/cars/engine_sound.h"

#include <algorithm>

#include "engine/audio/audio_source.h"
#include "engine/audio/procedural_clips.h"
#include "engine/core/entity.h"
#include "vehicle/vehicle_controller.h"

namespace content {

void addEngineSound(engine::Entity& car) {
    auto& source = car.addComponent<engine::AudioSource>();
    source.clip = engine::ProceduralClips::engineLoop();
    source.loop = true;
    source.volume = 0.f;  // silent until the controller's first step
    car.addComponent<EngineSound>();
}

void EngineSound::onUpdate() {
    auto* source = entity().getComponent<engine::AudioSource>();
    const auto* car = entity().getComponent<vehicle::VehicleController>();
    if (!source || !car) return;
    source->volume = std::clamp(car->engineSoundVolume, 0.f, 1.f);
    // Pitch 0 would hold the voice still: keep it where the mixer plays it.
    source->pitch = std::clamp(car->engineSoundPitch, 0.25f, 3.f);
    if (!source->isPlaying() && source->volume > 0.f) source->play();
}

}  // namespace content
