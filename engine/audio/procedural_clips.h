#pragma once
// The game's sounds, made when first asked for (the game ships no recordings): a button
// click, a crash, a success jingle, an engine loop (played with a pitch that follows the
// engine) and four short music loops. Each is made once and shared.

#include <memory>
#include <string_view>

#include "engine/audio/audio_clip.h"

namespace engine {

class ProceduralClips {
  public:
    static constexpr int kSampleRate = 22050;
    static constexpr int kMusicLoops = 4;

    static std::shared_ptr<const AudioClip> click();
    static std::shared_ptr<const AudioClip> crash();
    static std::shared_ptr<const AudioClip> success();
    static std::shared_ptr<const AudioClip> engineLoop();
    /// Music loop 0..3 (others wrap).
    static std::shared_ptr<const AudioClip> music(int index);
    /// By name: "click", "crash", "success", "engine", "music0".."music3"; null if unknown.
    static std::shared_ptr<const AudioClip> byName(std::string_view name);
};

}  // namespace engine
