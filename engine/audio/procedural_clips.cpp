/*
 * Builds mono clips by formula, from sines and noise shaped by decaying exponentials, and hands
 * out shared read-only copies of the pointer. Each getter goes through cached(), which runs a
 * maker the first time its key is asked for. The short effects are computed right there; a music
 * loop is cached as a clip with a known length whose samples wait for its first prepare().
 */
#include "engine/audio/procedural_clips.h"
#include "engine/core/math.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <vector>

namespace engine {
namespace {

constexpr int kRate = ProceduralClips::kSampleRate;

// A small deterministic noise source (the clips sound the same on every run).
struct Noise {
    // Must not be zero: shifts and xors would then give zero forever.
    std::uint32_t state = 0x9E3779B9u;
    float next() {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        // Scales the full 32-bit range to -1..1; a state of 2147483648 gives 0.
        return static_cast<float>(state) / 2147483648.f - 1.f;
    }
};

std::vector<float> buffer(float seconds) {
    // Partial samples are cut off: 0.05 s gives 1102, not 1102.5.
    return std::vector<float>(static_cast<std::size_t>(seconds * kRate), 0.f);
}
float timeAt(std::size_t i) {
    return static_cast<float>(i) / kRate;
}
float midiToHz(float note) {
    // Note 69 is 440 Hz and 12 notes double it, so 81 is 880 Hz.
    return 440.f * std::exp2((note - 69.f) / 12.f);
}

std::shared_ptr<const AudioClip> clip(const char* name, std::vector<float> s) {
    return std::make_shared<AudioClip>(name, kRate, 1, std::move(s));
}

std::shared_ptr<const AudioClip> makeClick() {
    auto s = buffer(0.05f);
    Noise n;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const float t = timeAt(i);
        // The decay reaches about 1% at 0.05 s, so the clip can end there without a pop.
        s[i] = (0.6f * std::sin(kTau * 1900.f * t) + 0.25f * n.next()) * std::exp(-t * 90.f);
    }
    return clip("click", std::move(s));
}

std::shared_ptr<const AudioClip> makeCrash() {
    auto s = buffer(0.9f);
    Noise n;
    float low = 0.f;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const float t = timeAt(i);
        // A one-pole low-pass: each step moves 8% of the way to the new noise value. That weakens
        // the signal, which the factor 2.2 below makes up for.
        low += (n.next() - low) * 0.08f;  // a dull, filtered crunch
        // With t inside the bracket too, the heard pitch is 70 - 60t, sliding from 70 Hz to 16 Hz
        // at the end.
        const float thump = std::sin(kTau * (70.f - 30.f * t) * t) * std::exp(-t * 9.f);
        const float crunch = (low * 2.2f + 0.3f * n.next()) * std::exp(-t * 4.5f);
        // tanh squeezes loud peaks smoothly below 1 where a hard clip would crackle.
        s[i] = std::tanh(0.8f * thump + 0.9f * crunch);
    }
    return clip("crash", std::move(s));
}

std::shared_ptr<const AudioClip> makeSuccess() {
    auto s = buffer(1.1f);
    const std::array<float, 4> notes{72.f, 76.f, 79.f, 84.f};
    // Notes begin 0.12 s apart and are added to the buffer, so earlier ones ring on under later
    // ones; the fourth starts at 0.36 s.
    for (std::size_t k = 0; k < notes.size(); ++k) {
        const float start = 0.12f * static_cast<float>(k);
        const float hz = midiToHz(notes[k]);
        for (std::size_t i = static_cast<std::size_t>(start * kRate); i < s.size(); ++i) {
            const float t = timeAt(i) - start;
            // The 5 ms ramp avoids a click at the note's start.
            const float env = std::min(t * 200.f, 1.f) * std::exp(-t * 3.5f);
            s[i] += 0.22f * env * (std::sin(kTau * hz * t) + 0.3f * std::sin(kTau * 2.f * hz * t));
        }
    }
    return clip("success", std::move(s));
}

std::shared_ptr<const AudioClip> makeEngine() {
    // One second with whole cycles of every part, so the loop has no seam.
    auto s = buffer(1.f);
    for (std::size_t i = 0; i < s.size(); ++i) {
        const float t = timeAt(i);
        const float firing = std::sin(kTau * 40.f * t) + 0.5f * std::sin(kTau * 80.f * t) +
                             0.25f * std::sin(kTau * 120.f * t) +
                             0.12f * std::sin(kTau * 200.f * t);
        // Any frequency used here must be a whole number to fit the one-second loop; this one
        // makes 8 cycles.
        const float rumble = 0.8f + 0.2f * std::sin(kTau * 8.f * t);
        s[i] = 0.3f * std::tanh(firing * rumble);
    }
    return clip("engine", std::move(s));
}

constexpr std::array<float, 4> kTempo{120.f, 110.f, 128.f, 100.f};

// Gives both the length promised by makeMusic() and the buffer filled later, so the two agree. At
// tempo 120 a beat is 0.5 s, a bar 2 s and the loop 8 s.
float musicSeconds(int index) {
    const float beat = 60.f / kTempo[static_cast<std::size_t>(index)];
    const float bar = beat * 4.f;
    return bar * 4.f;
}

// Four bars at the loop's tempo: bass, chords, a kick and a hi-hat.
std::vector<float> musicSamples(int index) {
    // One row per loop, one note number per bar.
    static const std::array<std::array<float, 4>, 4> roots{
        {{48, 55, 57, 53}, {45, 53, 48, 55}, {50, 46, 53, 48}, {52, 48, 55, 50}}};
    const auto& prog = roots[static_cast<std::size_t>(index)];
    const float beat = 60.f / kTempo[static_cast<std::size_t>(index)];
    const float bar = beat * 4.f;
    auto s = buffer(musicSeconds(index));
    Noise n;
    // Odd loops take the minor third, 3 semitones, and even ones the major, 4.
    const bool minor = index % 2 == 1;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const float t = timeAt(i);
        // The modulo keeps the index valid should rounding put the last samples at bar 4.
        const auto b = static_cast<std::size_t>(t / bar) % 4;
        const float inBeat = std::fmod(t, beat);
        // The hi-hat restarts every half beat, twice as often as bass and kick.
        const float inHalf = std::fmod(t, beat * 0.5f);
        const float root = prog[b];
        const float bass =
            0.28f * std::sin(kTau * midiToHz(root - 12.f) * t) * std::exp(-inBeat * 3.f);
        float chord = 0.f;
        for (float step : {0.f, minor ? 3.f : 4.f, 7.f})
            chord += std::sin(kTau * midiToHz(root + 12.f + step) * t);
        chord *= 0.06f * (0.7f + 0.3f * std::sin(kTau * 0.5f * t));
        // The pitch falls as 110 - 600 × inBeat, so it is down to 50 Hz after 0.1 s, and the decay
        // silences the rest.
        const float kick =
            0.5f * std::sin(kTau * (110.f - 300.f * inBeat) * inBeat) * std::exp(-inBeat * 18.f);
        const float hat = 0.05f * n.next() * std::exp(-inHalf * 60.f);
        s[i] = std::tanh(bass + chord + kick + hat);
    }
    return s;
}

// The loops are made when first played: the menu holds all four and plays one.
std::shared_ptr<const AudioClip> makeMusic(int index) {
    // The index is captured by value because the function runs long after this call returns.
    return std::make_shared<AudioClip>("music" + std::to_string(index), kRate, 1,
                                       static_cast<std::size_t>(musicSeconds(index) * kRate),
                                       [index] { return musicSamples(index); });
}

template <class Make>
std::shared_ptr<const AudioClip> cached(const std::string& key, Make make) {
    // Statics in a template exist once per Make type: the makers passed as plain functions share
    // one map, and the music lambda has its own. The lock is held while make() runs, so two
    // threads can't build the same clip twice, and a maker must not call back into cached() with
    // its own type.
    static std::mutex mutex;
    static std::map<std::string, std::shared_ptr<const AudioClip>> clips;
    std::lock_guard lock(mutex);
    auto it = clips.find(key);
    if (it != clips.end()) return it->second;
    return clips.emplace(key, make()).first->second;
}

}  // namespace

std::shared_ptr<const AudioClip> ProceduralClips::click() {
    return cached("click", makeClick);
}
std::shared_ptr<const AudioClip> ProceduralClips::crash() {
    return cached("crash", makeCrash);
}
std::shared_ptr<const AudioClip> ProceduralClips::success() {
    return cached("success", makeSuccess);
}
std::shared_ptr<const AudioClip> ProceduralClips::engineLoop() {
    return cached("engine", makeEngine);
}

std::shared_ptr<const AudioClip> ProceduralClips::music(int index) {
    // The second modulo handles negatives: -1 gives -1, then 3, then 3.
    const int i = ((index % kMusicLoops) + kMusicLoops) % kMusicLoops;
    return cached("music" + std::to_string(i), [i] { return makeMusic(i); });
}

std::shared_ptr<const AudioClip> ProceduralClips::byName(std::string_view name) {
    if (name == "click") return click();
    if (name == "crash") return crash();
    if (name == "success") return success();
    if (name == "engine") return engineLoop();
    // Accepts exactly one digit in range, so "music7" is unknown here although music(7) would wrap
    // to 3.
    if (name.size() == 6 && name.substr(0, 5) == "music" && name[5] >= '0' && name[5] <= '3')
        return music(name[5] - '0');
    return nullptr;
}

}  // namespace engine
