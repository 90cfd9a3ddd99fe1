/*
 * Stores a clip's samples, either handed over complete or computed by a function on the first
 * prepare(). The frame count is fixed at construction in both cases, so length can be asked before
 * any sample exists.
 */
#include "engine/audio/audio_clip.h"

#include <algorithm>

namespace engine {

AudioClip::AudioClip(std::string name, int sampleRate, int channels, std::vector<float> samples)
    : name_(std::move(name)),
      sampleRate_(std::max(sampleRate, 1)),
      channels_(std::clamp(channels, 1, 2)),
      samples_(std::move(samples)) {
    frames_ = samples_.size() / static_cast<std::size_t>(channels_);
    // Drops an incomplete last frame: 5 stereo samples become 2 frames.
    samples_.resize(frames_ * static_cast<std::size_t>(channels_));
    ready_ = true;
}

AudioClip::AudioClip(std::string name, int sampleRate, int channels, std::size_t frames,
                     std::function<std::vector<float>()> make)
    : name_(std::move(name)),
      sampleRate_(std::max(sampleRate, 1)),
      channels_(std::clamp(channels, 1, 2)),
      frames_(frames),
      make_(std::move(make)) {}

void AudioClip::prepare() const {
    // Threads that arrive together wait here until the one maker is done.
    std::call_once(made_, [this] {
        if (!make_) return;
        samples_ = make_();
        samples_.resize(frames_ * static_cast<std::size_t>(channels_), 0.f);
        make_ = nullptr;
        // Stored last, so a thread that sees true in prepared() also sees the finished samples.
        ready_.store(true, std::memory_order_release);
    });
}

float AudioClip::at(std::size_t frame, int channel) const {
    // A mono clip answers channel 1 with channel 0.
    const std::size_t i = frame * static_cast<std::size_t>(channels_) +
                          static_cast<std::size_t>(std::min(channel, channels_ - 1));
    return i < samples_.size() ? samples_[i] : 0.f;
}

}  // namespace engine
