#pragma once
// AudioClip: sound in memory, float samples from -1 to 1, interleaved when stereo.

#include <atomic>
#include <cstddef>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

namespace engine {

class AudioClip {
  public:
    AudioClip(std::string name, int sampleRate, int channels, std::vector<float> samples);
    /// A clip of `frames` frames whose samples `make` computes when the clip is first
    /// started or read: a synthesised loop nobody plays costs neither time nor memory.
    AudioClip(std::string name, int sampleRate, int channels, std::size_t frames,
              std::function<std::vector<float>()> make);
    const std::string& name() const { return name_; }
    int sampleRate() const { return sampleRate_; }
    int channels() const { return channels_; }
    /// Sample frames (one sample per channel each).
    std::size_t frames() const { return frames_; }
    double length() const { return static_cast<double>(frames()) / sampleRate_; }
    const std::vector<float>& samples() const {
        prepare();
        return samples_;
    }
    /// Computes the samples of a clip made on demand, once (any thread; the mixer does it on
    /// its own thread before it first mixes the clip). Nothing for a clip made with its
    /// samples.
    void prepare() const;
    /// True once the samples are there (always for a clip made with them).
    bool prepared() const { return ready_.load(std::memory_order_acquire); }
    /// The sample of a channel at a frame (frames past the end, and a clip not prepared
    /// yet, read 0).
    float at(std::size_t frame, int channel) const;

  private:
    std::string name_;
    int sampleRate_;
    int channels_;
    std::size_t frames_ = 0;
    mutable std::vector<float> samples_;
    mutable std::function<std::vector<float>()> make_;
    mutable std::once_flag made_;
    mutable std::atomic<bool> ready_{false};
};

}  // namespace engine
