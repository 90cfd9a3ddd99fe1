/*
 * Drives audio sources through a whole engine on a simulated clock, so seconds of sound pass
 * without real waiting and without a sound device. The fixture adds the audio module, loads an
 * empty scene and steps it in frames of 0.02 s, and the tests then read a source's state or the
 * voice count of the one shared mixer. The plain tests at the end check the generated clips, and
 * an SDL device on the dummy driver that is reported lost and then handed to the module.
 */
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <cmath>

#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_module.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/procedural_clips.h"
#include "engine/audio/sdl/sdl_audio_device.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"

using namespace engine;

namespace {

class AudioSourceTest : public ::testing::Test {
  protected:
    // Declared before the engine because members are initialised in order and the engine's
    // initialiser copies this pointer.
    std::shared_ptr<SimulatedClock> clock = std::make_shared<SimulatedClock>();
    Engine engine{{clock, 0.02f}};
    // The engine owns the module; this pointer is valid only as long as the engine is.
    AudioModule* module = nullptr;
    void SetUp() override {
        module = &engine.addModule(std::make_unique<AudioModule>());
        // The scene builder does nothing, since each test makes the sources it needs.
        engine.setBuildList({{0, "T", [](Scene&) {}}});
        engine.loadSceneNow("T");
    }
    void runFor(double seconds) {
        // Fifty frames make a second. The cast truncates, so adding 0.5 rounds to the nearest
        // frame: a product of 9.999 still gives 10.
        for (int i = 0; i < static_cast<int>(seconds * 50 + 0.5); ++i) {
            clock->advance(0.02);
            engine.runFrame();
        }
    }
    // As a scene builder makes it: the fields are set before the source wakes.
    AudioSource& source(std::shared_ptr<const AudioClip> clip, bool playOnAwake = false,
                        bool loop = false) {
        // The scope lasts until the return, after the last field is written, so playOnAwake finds
        // its clip and loop flag in place.
        Engine::BuildScope build(engine);
        auto& s = engine.activeScene()->createEntity("Speaker").addComponent<AudioSource>();
        s.playOnAwake = playOnAwake;
        s.loop = loop;
        s.clip = std::move(clip);
        return s;
    }
};

TEST_F(AudioSourceTest, WithoutADeviceClipsStillEndOnTime) {
    ASSERT_FALSE(module->audible());
    auto& s = source(ProceduralClips::success());
    s.play();
    EXPECT_TRUE(s.isPlaying());
    runFor(0.5);
    EXPECT_TRUE(s.isPlaying());
    // 25 frames of 0.02 s make 0.5 s; the tolerance leaves room for one frame more or less.
    EXPECT_NEAR(s.time(), 0.5f, 0.03f);
    runFor(1.0);
    EXPECT_FALSE(s.isPlaying()) << "the jingle is 1.1 s long";
}

TEST_F(AudioSourceTest, PlayOnAwakeLoopsStopAndDisable) {
    auto& s = source(ProceduralClips::engineLoop(), true, true);
    EXPECT_TRUE(s.isPlaying());
    // The engine clip is about one second long, so this passes its end twice.
    runFor(2.5);
    EXPECT_TRUE(s.isPlaying()) << "looping";
    s.entity().setActive(false);
    EXPECT_FALSE(s.isPlaying()) << "a hidden source stops";
    s.entity().setActive(true);
    EXPECT_TRUE(s.isPlaying()) << "and plays again on awake";
    s.stop();
    EXPECT_FALSE(s.isPlaying());
}

TEST_F(AudioSourceTest, MuteKeepsPlayingAndTheListenerPauseHoldsTime) {
    auto& s = source(ProceduralClips::music(0));
    s.mute = true;
    s.play();
    runFor(0.2);
    EXPECT_TRUE(s.isPlaying());
    const float before = s.time();
    // The pause belongs to the listener, not to the source, yet it holds the source's time still
    // over 25 frames.
    AudioListener::setPause(true);
    runFor(0.5);
    EXPECT_FLOAT_EQ(s.time(), before);
    AudioListener::setPause(false);
    runFor(0.2);
    EXPECT_GT(s.time(), before);
    AudioListener::setVolume(3.f);
    EXPECT_FLOAT_EQ(AudioListener::volume(), 1.f) << "kept in 0..1";
}

TEST_F(AudioSourceTest, OneShotsOverlapAndStopWithTheSource) {
    auto& s = source(nullptr);
    s.playOneShot(ProceduralClips::click());
    s.playOneShot(ProceduralClips::crash(), 0.5f);
    EXPECT_FALSE(s.isPlaying()) << "one-shots are not the source's clip";
    // Counted before any frame runs, as the click lasts at most 0.1 s and its voice would soon
    // end.
    EXPECT_EQ(Mixer::shared().activeVoices(), 2u);
    s.stop();
    EXPECT_EQ(Mixer::shared().activeVoices(), 0u);
    s.play();
    EXPECT_FALSE(s.isPlaying()) << "no clip, nothing plays";
}

TEST(ProceduralClips, AreMadeOnceAudibleAndDistinct) {
    struct Case {
        const char* name;
        double minSeconds, maxSeconds;
    };
    const Case cases[] = {{"click", 0.02, 0.1},   {"crash", 0.5, 1.5},   {"success", 0.8, 1.5},
                          {"engine", 0.99, 1.01}, {"music0", 6.0, 12.0}, {"music1", 6.0, 12.0},
                          {"music2", 6.0, 12.0},  {"music3", 6.0, 12.0}};
    for (const Case& c : cases) {
        auto clip = ProceduralClips::byName(c.name);
        ASSERT_TRUE(clip) << c.name;
        // This compares shared pointers, so it passes only if both calls return the same clip
        // object, not merely equal samples.
        EXPECT_EQ(clip, ProceduralClips::byName(c.name)) << "made once";
        EXPECT_GE(clip->length(), c.minSeconds) << c.name;
        EXPECT_LE(clip->length(), c.maxSeconds) << c.name;
        float peak = 0.f;
        for (float v : clip->samples()) peak = std::max(peak, std::abs(v));
        EXPECT_GT(peak, 0.1f) << c.name << " is audible";
        EXPECT_LE(peak, 1.f) << c.name;
    }
    EXPECT_EQ(ProceduralClips::byName("nope"), nullptr);
    EXPECT_NE(ProceduralClips::music(0)->samples(), ProceduralClips::music(1)->samples());
    // The tunes are music0 to music3, so 5 wraps round to 5 - 4 = 1.
    EXPECT_EQ(ProceduralClips::music(5), ProceduralClips::music(1)) << "wraps";
    // The engine loop joins its end to its start without a click.
    const auto& e = ProceduralClips::engineLoop()->samples();
    EXPECT_NEAR(e.front(), e.back(), 0.05f);
}

TEST(SdlAudioDevice, TheDummyDriverPlaysAndALostDeviceGoesSilent) {
    // Must come before the device is opened, since SDL reads the variable when its audio starts;
    // the 1 replaces a value already set.
    SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
    std::string error;
    auto dev = SdlAudioDevice::open(error);
    ASSERT_TRUE(dev) << error;
    EXPECT_TRUE(dev->running());
    EXPECT_NE(dev->describe().find("dummy"), std::string::npos);
    LogCapture log;
    SDL_AudioDeviceEvent other{};
    // An id that is not this device's: the event must be ignored and leave the device running.
    other.which = dev->deviceId() + 100;
    EXPECT_FALSE(dev->deviceRemoved(other));
    SDL_AudioDeviceEvent mine{};
    mine.which = dev->deviceId();
    EXPECT_TRUE(dev->deviceRemoved(mine));
    EXPECT_FALSE(dev->running());
    EXPECT_TRUE(log.contains("audio device was lost"));

    // The module then runs the mixer on the game's clock, silently.
    auto clock = std::make_shared<SimulatedClock>();
    Engine engine{{clock, 0.02f}};
    auto& module = engine.addModule(std::make_unique<AudioModule>());
    // The module takes ownership, so dev is empty from here on. The device has already stopped
    // running, which is why the module is not audible.
    module.setOutput(std::move(dev));
    EXPECT_FALSE(module.audible());
    const VoiceId v = Mixer::shared().start(ProceduralClips::click(), VoiceParams{});
    // The click lasts at most 0.1 s, so a single frame after a jump of 0.5 s is enough to end it.
    clock->advance(0.5);
    engine.runFrame();
    EXPECT_FALSE(Mixer::shared().playing(v));
}

}  // namespace
