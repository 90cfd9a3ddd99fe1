#include "engine/audio/audio_module.h"

#include "engine/audio/mixer.h"
#include "engine/core/engine.h"

namespace engine {

AudioModule::AudioModule() = default;

AudioModule::~AudioModule() {
    output_.reset();  // the device stops pulling before the voices go
    Mixer::shared().stopAll();
    Mixer::shared().setPaused(false);
    Mixer::shared().setMasterVolume(1.f);
}

void AudioModule::endFrame(Engine& engine) {
    if (!audible()) Mixer::shared().advance(engine.time().unscaledDeltaTime);
}

}  // namespace engine
