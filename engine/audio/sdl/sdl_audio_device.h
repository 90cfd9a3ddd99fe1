#pragma once
// SdlAudioDevice: an SDL2 audio device that pulls the shared mixer. open() tries the
// default driver, then SDL's "dummy" driver; when both fail it returns nullptr with the
// reason, and the game runs silent. A device that goes away (unplugged, server gone) is
// closed by deviceRemoved(); the game goes on silent.

#include <SDL2/SDL.h>

#include <atomic>
#include <memory>
#include <string>

#include "engine/audio/audio_output.h"

namespace engine {

class SdlAudioDevice : public AudioOutput {
  public:
    static std::unique_ptr<SdlAudioDevice> open(std::string& error);
    ~SdlAudioDevice() override;
    SdlAudioDevice(const SdlAudioDevice&) = delete;
    SdlAudioDevice& operator=(const SdlAudioDevice&) = delete;

    bool running() const override { return running_.load(); }
    SDL_AudioDeviceID deviceId() const { return device_; }
    std::string describe() const override;
    /// An SDL_AUDIODEVICEREMOVED event: true when it was this device (now closed).
    bool deviceRemoved(const SDL_AudioDeviceEvent& e);

  private:
    SdlAudioDevice() = default;
    static void callback(void* self, Uint8* stream, int len);
    bool tryOpen(std::string& error);
    /// True when there is no sound card and no sound server to reach: SDL's default driver
    /// would only fail (and print its errors), so the dummy driver is used at once.
    static bool nothingToPlayOn();

    SDL_AudioDeviceID device_ = 0;
    SDL_AudioSpec spec_{};
    std::string driver_;
    std::atomic<bool> running_{false};
};

}  // namespace engine
