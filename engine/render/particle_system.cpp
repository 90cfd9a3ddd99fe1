/*
 * Simulates particles on the CPU: play() starts a burst, and simulate() ages and moves the live
 * ones, drops the expired, then emits new ones from the stream or the next burst. Emission goes
 * through emit(), which enforces the particle limit. Positions are in world space, so particles
 * already flying do not follow the entity when it moves. Enabling registers the system for
 * drawing, while disabling unregisters it and clears its particles.
 */
#include "engine/render/particle_system.h"

#include <algorithm>
#include <cmath>

#include "engine/core/engine.h"
#include "engine/core/entity.h"
#include "engine/core/random.h"
#include "engine/render/render_registry.h"

namespace engine {

float Particle::currentSize() const {
    // With a lifetime of 1.5, a particle stays at full size until age 1; at 1.2 a fifth of its
    // life is left and it is drawn at 0.6 of its size.
    const float left = lifetime > 0.f ? 1.f - age / lifetime : 0.f;
    // Full size for most of the flight, then shrinking away (no alpha blending needed).
    return size * std::clamp(left * 3.f, 0.f, 1.f);
}

void ParticleSystem::play() {
    playing_ = true;
    // Restarts the burst timer only: live particles stay, and the new burst shares the limit with
    // them.
    sinceBurst_ = 0.f;
    emit(settings.burstCount);
}

void ParticleSystem::stop(bool clear) {
    playing_ = false;
    if (clear) particles_.clear();
}

void ParticleSystem::emit(int n) {
    const Transform& t = transform();
    const Vec3 origin = t.position();
    const Quat rot = t.rotation();
    const float cone = glm::radians(std::clamp(settings.coneAngle, 0.f, 180.f));
    // Particles beyond maxParticles are dropped, not queued for later.
    for (int i = 0; i < n && static_cast<int>(particles_.size()) < settings.maxParticles; ++i) {
        // A direction inside the cone around the entity's up.
        const float yaw = Random::range(0.f, 6.2831853f);
        // The square root spreads directions about evenly over a narrow cone; a plain random share
        // would crowd them around the axis.
        const float tilt = cone * std::sqrt(Random::value());
        const Vec3 local(std::sin(tilt) * std::cos(yaw), std::cos(tilt),
                         std::sin(tilt) * std::sin(yaw));
        Particle p;
        p.position = origin;
        p.velocity =
            rot * local *
            Random::range(settings.speedMin, std::max(settings.speedMin, settings.speedMax));
        p.color = settings.colors.empty() ? Vec4(1.f)
                                          : settings.colors[static_cast<std::size_t>(Random::range(
                                                0, static_cast<int>(settings.colors.size())))];
        p.size = settings.size * Random::range(0.7f, 1.3f);
        // The floor of 0.05 s holds even when the jitter exceeds the lifetime.
        p.lifetime =
            std::max(0.05f, settings.lifetime + Random::range(-1.f, 1.f) * settings.lifetimeJitter);
        particles_.push_back(p);
    }
}

void ParticleSystem::simulate(float dt) {
    if (dt <= 0.f) return;
    // Clamped at 0, so a long step with strong drag stops a particle instead of reversing it. With
    // drag 0.6 and a step of 0.1 s, 0.94 of the speed is kept.
    const float keep = std::max(0.f, 1.f - settings.drag * dt);
    for (Particle& p : particles_) {
        p.age += dt;
        p.velocity = (p.velocity + settings.gravity * dt) * keep;
        p.position += p.velocity * dt;
    }
    // Expired particles go before new ones are emitted, which frees room under the limit; new ones
    // first move on the next step.
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
    if (!playing_) return;
    sinceBurst_ += dt;
    if (settings.emissionRate > 0.f) {
        // Fractions carry over: at 100 per second and steps of 0.016 s, the first step emits 1 and
        // carries 0.6, the second reaches 2.2 and emits 2.
        emitCarry_ += settings.emissionRate * dt;
        const int n = static_cast<int>(emitCarry_);
        emitCarry_ -= static_cast<float>(n);
        emit(n);
    }
    // At most one repeat burst per call, however long the step; time past the duration is dropped.
    if (sinceBurst_ >= settings.duration) {
        if (settings.looping) {
            sinceBurst_ = 0.f;
            emit(settings.burstCount);
        } else {
            playing_ = false;
        }
    }
}

void ParticleSystem::onEnable() {
    RenderRegistry::add(RenderRegistry::global().particleSystems, this);
    if (settings.playOnAwake) play();
}

void ParticleSystem::onDisable() {
    RenderRegistry::remove(RenderRegistry::global().particleSystems, this);
    stop(true);
}

void ParticleSystem::onUpdate() {
    simulate(Time::deltaTime());
}

ParticleSystem::~ParticleSystem() {
    // Repeats the removal from onDisable, so the registry keeps no pointer to a destroyed system.
    RenderRegistry::remove(RenderRegistry::global().particleSystems, this);
}

}  // namespace engine
