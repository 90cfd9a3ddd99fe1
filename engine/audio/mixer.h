#pragma once
// Mixer: plays voices (a clip with a volume, a pitch and a loop flag) into a stereo float
// buffer. The game's thread starts, changes and stops voices; the audio device's thread
// calls mix(). Each call holds a mutex briefly; mix() never allocates.
//
// Without a device, advance() moves the voices on by the game's time instead, so clips
// still end and sources report it, silently.

#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

#include "engine/audio/audio_clip.h"

namespace engine {

using VoiceId = std::uint32_t;

struct VoiceParams {
    float volume = 1.f;
    float pitch = 1.f;
    bool loop = false;
    bool paused = false;
    /// Paused with everything else when the listener pauses (one-shot UI clicks too).
    bool followsListenerPause = true;
};

class Mixer {
  public:
    static constexpr int kMaxVoices = 48;

    /// The mixer of the process.
    static Mixer& shared();

    /// Starts a voice at the clip's beginning; 0 when the clip is empty or the mixer full.
    VoiceId start(std::shared_ptr<const AudioClip> clip, const VoiceParams& params,
                  double startSeconds = 0);
    void update(VoiceId id, const VoiceParams& params);
    void stop(VoiceId id);
    void stopAll();
    bool playing(VoiceId id) const;
    /// Seconds into the clip; 0 for a voice that ended.
    double position(VoiceId id) const;
    std::size_t activeVoices() const;

    void setMasterVolume(float v);
    float masterVolume() const;
    void setPaused(bool paused);
    bool paused() const;

    /// Mixes frames of interleaved stereo at sampleRate into out (overwrites it).
    void mix(float* out, int frames, int sampleRate);
    /// Moves every voice on by seconds without making sound.
    void advance(double seconds);

  private:
    /// Makes the samples of started clips made on demand (see AudioClip).
    void prepareClips();
    struct Voice {
        VoiceId id = 0;
        std::shared_ptr<const AudioClip> clip;
        VoiceParams params;
        double frame = 0;  // position in clip frames
        bool ended = false;
    };
    Voice* find(VoiceId id);
    const Voice* find(VoiceId id) const;
    bool step(Voice& v, double frames);  // false when it ended

    mutable std::mutex mutex_;
    std::vector<Voice> voices_;
    VoiceId nextId_ = 1;
    float master_ = 1.f;
    bool paused_ = false;
};

}  // namespace engine
