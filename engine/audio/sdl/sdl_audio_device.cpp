/*
 * Opens an SDL playback device whose callback pulls sound from the shared mixer on SDL's audio
 * thread. open() tries the real device first and SDL's dummy driver second, and lets the callback
 * run only once the object is ready. When the device is lost, running() turns false, which tells
 * the owner to move the mixer on by itself.
 */
#include "engine/audio/sdl/sdl_audio_device.h"

#include <filesystem>
#include <fstream>

#include "engine/audio/mixer.h"
#include "engine/core/log.h"
#include "engine/core/strings.h"

namespace engine {

bool SdlAudioDevice::tryOpen(std::string& error) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = SDL_GetError();
        return false;
    }
    SDL_AudioSpec want{};
    want.freq = 44100;
    want.format = AUDIO_F32SYS;
    want.channels = 2;
    want.samples = 1024;
    want.callback = &SdlAudioDevice::callback;
    want.userdata = this;
    // Only the frequency may differ from the request, since the callback relies on stereo floats;
    // spec_ receives the rate actually granted.
    device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &spec_, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
    if (device_ == 0) {
        error = SDL_GetError();
        // Shuts audio down again so that a second try picks its driver afresh.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    const char* d = SDL_GetCurrentAudioDriver();
    driver_ = d ? d : "?";
    return true;
}

bool SdlAudioDevice::nothingToPlayOn() {
    if (SDL_getenv("SDL_AUDIODRIVER")) return false;  // the player chose
    std::ifstream cards("/proc/asound/cards");
    std::string line;
    const bool noCards =
        !cards || (std::getline(cards, line) && line.find("no soundcards") != std::string::npos);
    const char* runtime = SDL_getenv("XDG_RUNTIME_DIR");
    // A PulseAudio or PipeWire server can play sound even when the machine lists no card.
    const bool server =
        SDL_getenv("PULSE_SERVER") ||
        (runtime && (std::filesystem::exists(std::string(runtime) + "/pulse/native") ||
                     std::filesystem::exists(std::string(runtime) + "/pipewire-0")));
    return noCards && !server;
}

std::unique_ptr<SdlAudioDevice> SdlAudioDevice::open(std::string& error) {
    std::unique_ptr<SdlAudioDevice> dev(new SdlAudioDevice());
    std::string first = "no sound card";
    // If the real device is never tried, first keeps its preset text for the error message.
    if (nothingToPlayOn() || !dev->tryOpen(first)) {
        // No sound card: SDL's dummy driver keeps the timing without a device.
        SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
        std::string second;
        if (!dev->tryOpen(second)) {
            error = cat("no audio device (", first, "; dummy driver: ", second, ")");
            return nullptr;
        }
    }
    dev->running_ = true;
    // SDL opens devices paused; the callback starts with this call.
    SDL_PauseAudioDevice(dev->device_, 0);
    return dev;
}

SdlAudioDevice::~SdlAudioDevice() {
    running_ = false;
    // Closing waits for a running callback, which still uses this object. The id is 0 after a
    // loss, when the device is already closed.
    if (device_) SDL_CloseAudioDevice(device_);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::string SdlAudioDevice::describe() const {
    return cat(driver_, " at ", spec_.freq, " Hz", running() ? "" : " (lost)");
}

bool SdlAudioDevice::deviceRemoved(const SDL_AudioDeviceEvent& e) {
    // Ignores recording devices and other ids; clearing device_ below makes a repeated event do
    // nothing.
    if (e.iscapture || e.which != device_ || !device_) return false;
    running_ = false;
    SDL_CloseAudioDevice(device_);
    device_ = 0;
    Log::error("The audio device was lost; the game goes on without sound");
    return true;
}

void SdlAudioDevice::callback(void* self, Uint8* stream, int len) {
    auto* dev = static_cast<SdlAudioDevice*>(self);
    // len is in bytes and a stereo float frame takes 8, so 8192 bytes are 1024 frames.
    const int frames = len / static_cast<int>(sizeof(float) * 2);
    Mixer::shared().mix(reinterpret_cast<float*>(stream), frames, dev->spec_.freq);
}

}  // namespace engine
