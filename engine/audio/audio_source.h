#pragma once
// AudioSource: plays a clip from its entity: play (from the start), stop, one-shots that
// overlap, volume, pitch (the engine loop follows the engine's speed), mute (plays on,
// silent) and loop. Changes to the fields reach the sound once per frame. A disabled or
// destroyed source stops.

#include <memory>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/mixer.h"
#include "engine/core/component.h"

namespace engine {

class AudioSource : public Component {
  public:
    std::shared_ptr<const AudioClip> clip;
    float volume = 1.f;
    float pitch = 1.f;
    bool loop = false;
    bool mute = false;
    bool playOnAwake = true;
    bool ignoreListenerPause = false;

    void play();
    void stop();
    void pause();
    void unPause();
    /// Plays another clip over whatever plays, at volume × volumeScale.
    void playOneShot(std::shared_ptr<const AudioClip> oneShot, float volumeScale = 1.f);
    /// True while the clip (not a one-shot) plays or is paused.
    bool isPlaying() const;
    /// Seconds into the clip.
    float time() const;
    /// Sends the fields to the sound now (done every frame anyway).
    void sync();

    ~AudioSource() override;

  protected:
    void onEnable() override;
    void onDisable() override;
    void onLateUpdate() override { sync(); }

  private:
    VoiceParams params() const;
    VoiceId voice_ = 0;
    bool paused_ = false;
    std::vector<VoiceId> oneShots_;
};

}  // namespace engine
