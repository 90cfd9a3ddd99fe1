#pragma once
// AudioListener: the global volume and pause of everything the game plays. Pausing the
// listener holds every source in place (they resume where they were).

namespace engine {

class AudioListener {
  public:
    static void setVolume(float volume);
    static float volume();
    static void setPause(bool paused);
    static bool pause();
};

}  // namespace engine
