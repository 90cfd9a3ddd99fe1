#pragma once
// Clocks and the engine's time values.

#include <chrono>
#include <cstdint>
#include <memory>

namespace engine {

/// Source of "now", in seconds. Real in the window, simulated in tests and headless runs.
class Clock {
  public:
    virtual ~Clock() = default;
    virtual double now() const = 0;
};

class RealClock : public Clock {
  public:
    RealClock() : start_(std::chrono::steady_clock::now()) {}
    double now() const override {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
    }

  private:
    std::chrono::steady_clock::time_point start_;
};

class SimulatedClock : public Clock {
  public:
    double now() const override { return now_; }
    void advance(double seconds) { now_ += seconds; }
    void set(double seconds) { now_ = seconds; }

  private:
    double now_ = 0;
};

/// The time values of the current frame. Scaled values follow timeScale; unscaled do not.
struct GameTime {
    float deltaTime = 0;                 // scaled seconds since the last frame (clamped)
    float unscaledDeltaTime = 0;         // real seconds since the last frame
    float timeScale = 1;                 // pausing sets 0.00001
    double time = 0;                     // scaled seconds since start
    double unscaledTime = 0;             // real seconds since start, as of this frame
    float fixedDeltaTime = 0.02f;        // physics step (scaled)
    float maximumDeltaTime = 1.f / 3.f;  // longest step the scaled time takes in one frame
    std::uint64_t frameCount = 0;
    bool inFixedStep = false;  // true while the fixed-step callbacks run
};

}  // namespace engine
