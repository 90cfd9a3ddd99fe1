/*
 * Calls the mixer directly, with no device or engine: voices start on clips of known samples, are
 * then mixed into a buffer or advanced by seconds, and their output and position are compared with
 * numbers worked out by hand. Mixing moves the voices on as well as writing sound, so the order of
 * calls within a test matters. Each test has its own mixer, so no voice carries over.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/audio/mixer.h"

using namespace engine;

namespace {

// A clip of constant value, at 100 frames per second so positions are easy to read.
std::shared_ptr<const AudioClip> constant(float value, int frames, int channels = 1) {
    return std::make_shared<AudioClip>(
        "c", 100, channels, std::vector<float>(static_cast<std::size_t>(frames * channels), value));
}

std::vector<float> mix(Mixer& m, int frames, int rate = 100) {
    // The output is interleaved stereo, two floats per frame. It starts filled with 9, so a sample
    // the mixer failed to write cannot pass for silence.
    std::vector<float> out(static_cast<std::size_t>(frames) * 2, 9.f);
    m.mix(out.data(), frames, rate);
    return out;
}

TEST(Mixer, VoicesAddUpScaledByVolumeAndMasterAndClipAtOne) {
    Mixer m;
    VoiceParams half;
    half.volume = 0.5f;
    m.start(constant(0.4f, 50), half);
    m.start(constant(0.2f, 50), VoiceParams{});
    auto out = mix(m, 10);
    // 0.4 at half volume plus 0.2 at full volume is 0.4; the halved master volume below brings
    // that to 0.2.
    EXPECT_NEAR(out[0], 0.4f, 1e-6f);
    EXPECT_NEAR(out[1], 0.4f, 1e-6f) << "mono to both channels";
    m.setMasterVolume(0.5f);
    out = mix(m, 10);
    EXPECT_NEAR(out[0], 0.2f, 1e-6f);
    m.setMasterVolume(1.f);
    m.start(constant(0.9f, 50), VoiceParams{});
    // The first two voices are at frame 20 of 50 and still sound, so the sum is 0.4 + 0.9 = 1.3
    // before clipping.
    out = mix(m, 1);
    EXPECT_FLOAT_EQ(out[0], 1.f) << "clipped";
}

TEST(Mixer, AVoiceEndsUnlessItLoops) {
    Mixer m;
    const VoiceId once = m.start(constant(1.f, 20), VoiceParams{});
    VoiceParams looping;
    looping.loop = true;
    const VoiceId loop = m.start(constant(0.1f, 20), looping);
    // 25 frames run past the 20-frame clips: the one-shot ends, while the loop is back at frame 5,
    // or 0.05 s at 100 frames per second.
    mix(m, 25);
    EXPECT_FALSE(m.playing(once));
    EXPECT_TRUE(m.playing(loop));
    EXPECT_NEAR(m.position(loop), 0.05, 1e-9) << "wrapped past the end";
    auto out = mix(m, 1);
    EXPECT_NEAR(out[0], 0.1f, 1e-6f);
    m.stop(loop);
    EXPECT_FALSE(m.playing(loop));
    EXPECT_EQ(m.activeVoices(), 0u);
}

TEST(Mixer, PitchChangesSpeedAndPauseHoldsThePlace) {
    Mixer m;
    VoiceParams fast;
    fast.pitch = 2.f;
    const VoiceId a = m.start(constant(1.f, 100), fast);
    const VoiceId b = m.start(constant(1.f, 100), VoiceParams{});
    // Moves the voices on without writing any sound. Positions count seconds of the clip, so 0.25
    // s at pitch 2 reaches 0.5.
    m.advance(0.25);
    EXPECT_NEAR(m.position(a), 0.5, 1e-9);
    EXPECT_NEAR(m.position(b), 0.25, 1e-9);
    m.setPaused(true);
    m.advance(0.25);
    EXPECT_NEAR(m.position(b), 0.25, 1e-9);
    auto out = mix(m, 4);
    EXPECT_EQ(out[0], 0.f) << "silent while paused";
    // A voice that ignores the listener's pause plays on.
    VoiceParams ui;
    ui.followsListenerPause = false;
    const VoiceId c = m.start(constant(0.3f, 100), ui);
    out = mix(m, 1);
    EXPECT_NEAR(out[0], 0.3f, 1e-6f);
    m.setPaused(false);
    // Each clip is one second long and the slowest case is the voice started last: at 0.01 s after
    // one mixed frame, it reaches 1.01 s and ends.
    m.advance(1.0);
    EXPECT_FALSE(m.playing(a));
    EXPECT_FALSE(m.playing(b));
    EXPECT_FALSE(m.playing(c));
}

TEST(Mixer, ResamplesToTheDeviceRate) {
    Mixer m;
    std::vector<float> ramp(100);
    for (std::size_t i = 0; i < ramp.size(); ++i) ramp[i] = static_cast<float>(i) / 100.f;
    m.start(std::make_shared<AudioClip>("ramp", 100, 1, ramp), VoiceParams{});
    auto out = mix(m, 4, 200);  // twice the clip's rate: halfway samples in between
    EXPECT_NEAR(out[0], 0.f, 1e-6f);
    // Index 2 is the left sample of the second frame, at clip position 0.5: halfway between 0 and
    // 0.01.
    EXPECT_NEAR(out[2], 0.005f, 1e-6f);
    EXPECT_NEAR(out[4], 0.01f, 1e-6f);
}

TEST(Mixer, EmptyClipsAndAFullMixerAreRefusedGently) {
    Mixer m;
    // An id of 0 means that no voice was started.
    EXPECT_EQ(m.start(nullptr, VoiceParams{}), 0u);
    EXPECT_EQ(m.start(constant(1.f, 0), VoiceParams{}), 0u);
    VoiceParams looping;
    looping.loop = true;
    for (int i = 0; i < Mixer::kMaxVoices; ++i) m.start(constant(1.f, 10), looping);
    EXPECT_EQ(m.start(constant(1.f, 10), looping), 0u) << "every voice loops: none gives way";
    m.stopAll();
    for (int i = 0; i < Mixer::kMaxVoices; ++i) m.start(constant(1.f, 10), VoiceParams{});
    EXPECT_NE(m.start(constant(1.f, 10), VoiceParams{}), 0u) << "the oldest one-shot gives way";
    // The new voice took the place of an old one, so the count stays at the limit.
    EXPECT_EQ(m.activeVoices(), static_cast<std::size_t>(Mixer::kMaxVoices));
}

}  // namespace

TEST(Mixer, AClipMadeOnDemandIsMadeOnceByTheMixerAndPlaysItsSamples) {
    int made = 0;
    // The frame count of 50 is given up front, so the length is known before the samples exist.
    // The function captures the counter by reference, so the counter must outlive its use.
    auto clip = std::make_shared<AudioClip>("lazy", 100, 1, 50, [&made] {
        ++made;
        return std::vector<float>(40, 0.25f);  // short: the rest reads silence
    });
    EXPECT_EQ(clip->frames(), 50u);
    EXPECT_DOUBLE_EQ(clip->length(), 0.5);
    EXPECT_EQ(made, 0) << "nothing is made for a clip nobody plays";
    Mixer m;
    m.start(clip, VoiceParams{});
    EXPECT_EQ(made, 0) << "starting it does not hold the game's thread";
    auto out = mix(m, 10);
    EXPECT_EQ(made, 1) << "the mixer made it before mixing it";
    EXPECT_NEAR(out[0], 0.25f, 1e-6f);
    m.start(clip, VoiceParams{});
    EXPECT_EQ(clip->samples().size(), 50u);
    // The function made 40 samples for 50 declared frames, so index 45 falls in the part filled
    // with zeros.
    EXPECT_EQ(clip->samples()[45], 0.f);
    EXPECT_EQ(made, 1) << "made once";
}
