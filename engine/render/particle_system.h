#pragma once
// ParticleSystem: a burst (or a stream) of small coloured quads that fly out, fall and
// shrink away: the celebration confetti, the crash sparks. Simulated every frame, headless
// too; the GL backend draws the live particles as camera-facing squares.

#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace engine {

struct ParticleSettings {
    int burstCount = 80;       // particles per play()
    float emissionRate = 0.f;  // more per second while playing and looping
    bool looping = false;      // a looping system bursts again every duration seconds
    float duration = 1.f;
    bool playOnAwake = false;  // play when enabled (shown)
    float lifetime = 1.6f;     // seconds, +- lifetimeJitter
    float lifetimeJitter = 0.4f;
    float speedMin = 3.f;  // metres per second at birth
    float speedMax = 7.f;
    float coneAngle = 35.f;  // degrees around the entity's up
    float size = 0.16f;      // metres; shrinks to 0 at the end of life
    Vec3 gravity{0.f, -6.f, 0.f};
    float drag = 0.6f;  // share of the speed lost per second
    std::vector<Vec4> colors{{1.f, 0.25f, 0.3f, 1.f},
                             {1.f, 0.85f, 0.2f, 1.f},
                             {0.3f, 0.8f, 1.f, 1.f},
                             {0.45f, 1.f, 0.4f, 1.f}};
    int maxParticles = 600;
};

struct Particle {
    Vec3 position{0.f};
    Vec3 velocity{0.f};
    Vec4 color{1.f};
    float size = 0.1f;
    float age = 0.f;
    float lifetime = 1.f;
    /// The size drawn now (shrinks over the last part of life).
    float currentSize() const;
};

class ParticleSystem : public Component {
  public:
    ParticleSettings settings;

    /// Starts playing: one burst now (and more while looping).
    void play();
    /// Stops emitting; live particles finish their flight unless clear is set.
    void stop(bool clear = false);
    /// Adds n particles now, at the entity's position.
    void emit(int n);
    bool isPlaying() const { return playing_; }
    /// Playing or any particle still alive.
    bool isAlive() const { return playing_ || !particles_.empty(); }
    const std::vector<Particle>& particles() const { return particles_; }
    /// Moves the particles on by dt seconds (the frame's scaled time, called every frame).
    void simulate(float dt);

  protected:
    void onEnable() override;
    void onDisable() override;
    void onUpdate() override;

  public:
    ~ParticleSystem() override;

  private:
    std::vector<Particle> particles_;
    bool playing_ = false;
    float sinceBurst_ = 0.f;
    float emitCarry_ = 0.f;
};

}  // namespace engine
