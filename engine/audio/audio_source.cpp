/*
 * Controls voices in the shared mixer through their ids: one for the main clip and a list for
 * one-shots. A voice can end inside the mixer at any moment, so a held id may be stale; the mixer
 * ignores such ids.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>

namespace engine {

VoiceParams AudioSource::params() const {
    VoiceParams p;
    // Mute sends zero volume instead of stopping, so the position keeps moving.
    p.volume = mute ? 0.f : std::clamp(volume, 0.f, 1.f);
    p.pitch = pitch;
    p.loop = loop;
    p.paused = paused_;
    p.followsListenerPause = !ignoreListenerPause;
    return p;
}

void AudioSource::play() {
    Mixer& m = Mixer::shared();
    // Without this the old voice would play on with no id left to stop it.
    if (voice_) m.stop(voice_);
    paused_ = false;
    voice_ = clip ? m.start(clip, params()) : 0;
}

void AudioSource::stop() {
    Mixer& m = Mixer::shared();
    if (voice_) m.stop(voice_);
    for (VoiceId id : oneShots_) m.stop(id);
    oneShots_.clear();
    voice_ = 0;
    paused_ = false;
}

void AudioSource::pause() {
    paused_ = true;
    sync();
}

void AudioSource::unPause() {
    paused_ = false;
    sync();
}

void AudioSource::playOneShot(std::shared_ptr<const AudioClip> oneShot, float volumeScale) {
    if (!oneShot) return;
    Mixer& m = Mixer::shared();
    // Forgets one-shots that ended, so the list doesn't grow with every call.
    std::erase_if(oneShots_, [&](VoiceId id) { return !m.playing(id); });
    // A one-shot keeps the values it starts with, as sync() updates just the main voice. Volume
    // 0.5 with scale 0.5 plays at 0.25.
    VoiceParams p = params();
    p.volume *= std::max(volumeScale, 0.f);
    p.loop = false;
    p.pitch = 1.f;
    p.paused = false;
    if (VoiceId id = m.start(std::move(oneShot), p)) oneShots_.push_back(id);
}

bool AudioSource::isPlaying() const {
    return voice_ && Mixer::shared().playing(voice_);
}

float AudioSource::time() const {
    return voice_ ? static_cast<float>(Mixer::shared().position(voice_)) : 0.f;
}

void AudioSource::sync() {
    if (voice_) Mixer::shared().update(voice_, params());
}

void AudioSource::onEnable() {
    if (playOnAwake && clip) play();
}

void AudioSource::onDisable() {
    stop();
}

AudioSource::~AudioSource() {
    if (voice_ || !oneShots_.empty()) stop();
}

}  // namespace engine
