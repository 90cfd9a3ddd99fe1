#pragma once
// AudioOutput: a device that drains the shared mixer (SDL in the window). Without one, or
// after the device is lost, the audio module runs the mixer silently on the game's clock.

#include <string>

namespace engine {

class AudioOutput {
  public:
    virtual ~AudioOutput() = default;
    virtual bool running() const = 0;
    virtual std::string describe() const = 0;
};

}  // namespace engine
