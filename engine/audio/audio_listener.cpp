/*
 * Forwards global volume and pause to the shared mixer and keeps no copy, so volume() returns the
 * mixer's clamped value.
 */
#include "engine/audio/audio_listener.h"

#include "engine/audio/mixer.h"

namespace engine {

void AudioListener::setVolume(float v) {
    Mixer::shared().setMasterVolume(v);
}
float AudioListener::volume() {
    return Mixer::shared().masterVolume();
}
void AudioListener::setPause(bool p) {
    Mixer::shared().setPaused(p);
}
bool AudioListener::pause() {
    return Mixer::shared().paused();
}

}  // namespace engine
