/*
 * Keeps the list of playing voices and moves each through its clip, either while adding it to an
 * output buffer in mix() or silently in advance(). Both go through step(), which decides whether a
 * voice loops or ends, and both drop the ended ones. One mutex guards the voices, master volume
 * and pause flag; find() and step() take no lock and rely on the caller holding it.
 */
#include "engine/audio/mixer.h"

#include <algorithm>
#include <cmath>

namespace engine {

Mixer& Mixer::shared() {
    static Mixer m;
    return m;
}

Mixer::Voice* Mixer::find(VoiceId id) {
    for (Voice& v : voices_)
        if (v.id == id) return &v;
    return nullptr;
}

const Mixer::Voice* Mixer::find(VoiceId id) const {
    for (const Voice& v : voices_)
        if (v.id == id) return &v;
    return nullptr;
}

VoiceId Mixer::start(std::shared_ptr<const AudioClip> clip, const VoiceParams& params,
                     double startSeconds) {
    if (!clip || clip->frames() == 0) return 0;
    std::lock_guard lock(mutex_);
    // New voices go to the back and erasing keeps the order, so the first one that doesn't loop is
    // the oldest. Loops are never pushed out: with 48 of them playing, the start fails with 0.
    if (voices_.size() >= kMaxVoices) {
        // The oldest one-shot gives way.
        auto oldest = std::find_if(voices_.begin(), voices_.end(),
                                   [](const Voice& v) { return !v.params.loop; });
        if (oldest == voices_.end()) return 0;
        voices_.erase(oldest);
    }
    // Reserved once at full size, so later starts never reallocate the list while holding the
    // lock.
    if (voices_.capacity() < kMaxVoices) voices_.reserve(kMaxVoices);
    Voice v;
    v.id = nextId_++;
    // Id 0 means no voice, so it is skipped when the counter wraps.
    if (nextId_ == 0) nextId_ = 1;
    // Seconds become clip frames: 0.5 s at 22050 Hz is frame 11025. This has to read the clip
    // before the next line moves it away.
    v.frame = std::clamp(startSeconds, 0.0, clip->length()) * clip->sampleRate();
    v.clip = std::move(clip);
    v.params = params;
    voices_.push_back(std::move(v));
    return voices_.back().id;
}

void Mixer::update(VoiceId id, const VoiceParams& params) {
    std::lock_guard lock(mutex_);
    if (Voice* v = find(id)) v->params = params;
}

void Mixer::stop(VoiceId id) {
    std::lock_guard lock(mutex_);
    std::erase_if(voices_, [&](const Voice& v) { return v.id == id; });
}

void Mixer::stopAll() {
    std::lock_guard lock(mutex_);
    voices_.clear();
}

bool Mixer::playing(VoiceId id) const {
    std::lock_guard lock(mutex_);
    return find(id) != nullptr;
}

double Mixer::position(VoiceId id) const {
    std::lock_guard lock(mutex_);
    const Voice* v = find(id);
    return v ? v->frame / v->clip->sampleRate() : 0.0;
}

std::size_t Mixer::activeVoices() const {
    std::lock_guard lock(mutex_);
    return voices_.size();
}

void Mixer::setMasterVolume(float v) {
    std::lock_guard lock(mutex_);
    master_ = std::clamp(v, 0.f, 1.f);
}

float Mixer::masterVolume() const {
    std::lock_guard lock(mutex_);
    return master_;
}

void Mixer::setPaused(bool p) {
    std::lock_guard lock(mutex_);
    paused_ = p;
}

bool Mixer::paused() const {
    std::lock_guard lock(mutex_);
    return paused_;
}

bool Mixer::step(Voice& v, double frames) {
    v.frame += frames;
    const auto len = static_cast<double>(v.clip->frames());
    if (v.frame < len) return true;
    if (!v.params.loop) return false;
    // Keeps the overshoot so the loop stays in time: in a clip of 100 frames, 99.5 + 1.5 lands on
    // 1, not 0. start() refuses empty clips, so len is never zero here.
    v.frame = std::fmod(v.frame, len);
    return true;
}

void Mixer::prepareClips() {
    // Outside the lock: the game's thread never waits for a clip being made.
    std::vector<std::shared_ptr<const AudioClip>> unmade;
    {
        // The copied pointers keep a clip alive if its voice is stopped while the samples are
        // being made.
        std::lock_guard lock(mutex_);
        for (const Voice& v : voices_)
            if (!v.clip->prepared()) unmade.push_back(v.clip);
    }
    for (const auto& clip : unmade) clip->prepare();
}

void Mixer::mix(float* out, int frames, int sampleRate) {
    std::fill(out, out + static_cast<std::ptrdiff_t>(frames) * 2, 0.f);
    prepareClips();
    std::lock_guard lock(mutex_);
    for (Voice& v : voices_) {
        if (v.params.paused || (paused_ && v.params.followsListenerPause)) continue;
        const AudioClip& c = *v.clip;
        if (!c.prepared()) continue;  // started since: it begins in the next block
        // Clip frames per output frame: a 22050 Hz clip at pitch 1 on a 44100 Hz output moves by
        // 0.5. The floor of 0.01 keeps a voice with zero or negative pitch creeping forward.
        const double rate = std::max(0.01f, v.params.pitch) * c.sampleRate() / sampleRate;
        const float gain = v.params.volume * master_;
        const auto len = c.frames();
        for (int i = 0; i < frames; ++i) {
            const auto f0 = static_cast<std::size_t>(v.frame);
            const float t = static_cast<float>(v.frame - static_cast<double>(f0));
            // The neighbour to blend with: after the last frame a loop blends into its first,
            // while a single play holds the last.
            const std::size_t f1 = f0 + 1 < len ? f0 + 1 : (v.params.loop ? 0 : f0);
            for (int ch = 0; ch < 2; ++ch) {
                const float s = c.at(f0, ch) * (1.f - t) + c.at(f1, ch) * t;
                out[i * 2 + ch] += s * gain;
            }
            if (!step(v, rate)) {
                // Only marked here, because erasing would upset the loop over the voices.
                v.ended = true;
                break;
            }
        }
    }
    std::erase_if(voices_, [](const Voice& v) { return v.ended; });
    // Voices add up, so the sum can leave the range even when each one is inside it.
    for (int i = 0; i < frames * 2; ++i) out[i] = std::clamp(out[i], -1.f, 1.f);
}

void Mixer::advance(double seconds) {
    std::lock_guard lock(mutex_);
    std::erase_if(voices_, [&](Voice& v) {
        if (v.params.paused || (paused_ && v.params.followsListenerPause)) return false;
        // Same pause rule and pitch floor as mix(), and it needs no samples, just the frame count.
        // At 22050 Hz and pitch 2, half a second moves 22050 frames.
        return !step(v, seconds * std::max(0.01f, v.params.pitch) * v.clip->sampleRate());
    });
}

}  // namespace engine
