#include <gtest/gtest.h>

#include "engine/core/random.h"
#include "engine/render/particle_system.h"
#include "render_fixture.h"

using namespace engine;

namespace {

class ParticleTest : public rendertest::RenderFixture {
  protected:
    ParticleSystem& system(ParticleSettings s) {
        Entity& e = scene().createEntity("Fx");
        e.transform().setPosition({0.f, 1.f, 0.f});
        auto& p = e.addComponent<ParticleSystem>();
        p.settings = s;
        return p;
    }
};

TEST_F(ParticleTest, ABurstFliesFallsAndIsGoneAfterItsLifetime) {
    ParticleSettings s;
    s.burstCount = 30;
    s.lifetime = 1.f;
    s.lifetimeJitter = 0.f;
    s.duration = 0.4f;
    s.gravity = {0.f, -10.f, 0.f};
    s.drag = 0.f;
    auto& p = system(s);
    EXPECT_FALSE(p.isAlive());
    p.play();
    ASSERT_EQ(p.particles().size(), 30u);
    for (const Particle& q : p.particles()) {
        EXPECT_EQ(q.position, Vec3(0.f, 1.f, 0.f));
        EXPECT_GT(q.velocity.y, 0.f) << "inside the cone around up";
    }
    p.simulate(0.5f);
    EXPECT_EQ(p.particles().size(), 30u);
    EXPECT_FALSE(p.isPlaying()) << "a burst that does not loop stops after its duration";
    p.simulate(0.6f);
    EXPECT_TRUE(p.particles().empty());
    EXPECT_FALSE(p.isAlive());
}

TEST_F(ParticleTest, SizeShrinksToNothingAtTheEndOfLife) {
    Particle q;
    q.size = 1.f;
    q.lifetime = 3.f;
    q.age = 0.f;
    EXPECT_FLOAT_EQ(q.currentSize(), 1.f);
    q.age = 2.5f;
    EXPECT_NEAR(q.currentSize(), 0.5f, 1e-5f);
    q.age = 3.f;
    EXPECT_FLOAT_EQ(q.currentSize(), 0.f);
}

TEST_F(ParticleTest, LoopingBurstsAgainAndTheCapHolds) {
    ParticleSettings s;
    s.burstCount = 40;
    s.looping = true;
    s.duration = 0.5f;
    s.lifetime = 10.f;
    s.maxParticles = 100;
    auto& p = system(s);
    p.play();
    p.simulate(0.5f);
    EXPECT_EQ(p.particles().size(), 80u);
    p.simulate(0.5f);
    EXPECT_EQ(p.particles().size(), 100u) << "capped";
    EXPECT_TRUE(p.isPlaying());
    p.stop();
    EXPECT_FALSE(p.isPlaying());
    EXPECT_TRUE(p.isAlive()) << "live particles finish their flight";
    p.stop(true);
    EXPECT_FALSE(p.isAlive());
}

TEST_F(ParticleTest, PlayOnAwakePlaysWhenShownAndHidingClears) {
    ParticleSettings s;
    s.playOnAwake = true;
    s.burstCount = 5;
    Entity& e = scene().createEntity("Confetti");
    e.setActive(false);
    e.addComponent<ParticleSystem>().settings = s;
    auto* p = e.getComponent<ParticleSystem>();
    EXPECT_FALSE(p->isAlive());
    e.setActive(true);
    EXPECT_EQ(p->particles().size(), 5u);
    frame();
    EXPECT_FALSE(p->particles().empty()) << "simulated in the frame";
    e.setActive(false);
    EXPECT_TRUE(p->particles().empty());
}

TEST_F(ParticleTest, TheSameSeedGivesTheSameBurst) {
    ParticleSettings s;
    s.burstCount = 10;
    auto& a = system(s);
    auto& b = system(s);
    Random::setSeed(7);
    a.play();
    Random::setSeed(7);
    b.play();
    for (std::size_t i = 0; i < 10; ++i) {
        EXPECT_EQ(a.particles()[i].velocity, b.particles()[i].velocity);
        EXPECT_EQ(a.particles()[i].color, b.particles()[i].color);
    }
}

}  // namespace
