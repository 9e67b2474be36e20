// Particle emitters: bursts, rate, lifetime, gravity, colour and size over life, time, limits.
#include <gtest/gtest.h>

#include <vector>

#include "engine/particles/ParticleEmitter.h"

namespace engine {
namespace {

// Drives an emitter frame by frame and checks how many particles live, where they are and how they
// draw. Each test changes a few settings from Quiet(), builds an emitter from them, makes
// particles through Play() or Emit(), and advances time with Update(). Results are read back
// through Particles() and Draw(). Expected counts follow from frames times kFrame, so a change to
// the frame length shifts them.
constexpr float kFrame = 1.0f / 60.0f;

// With the rate at zero, particles come just from bursts or direct Emit() calls, and the fixed
// seed keeps the random draws repeatable.
ParticleEmitterSettings Quiet() {
    ParticleEmitterSettings s;
    s.rate = 0.0f;
    s.seed = 7;
    return s;
}

TEST(ParticleEmitter, BurstsFireAtTheirTimesOncePerCycle) {
    ParticleEmitterSettings s = Quiet();
    s.duration = 1.0f;
    s.lifetimeMin = s.lifetimeMax = 10.0f;
    // Time, count, cycles and interval: the second burst fires 3 at 0.5 s and 3 more at 0.6 s.
    // Nothing dies within the test because lifetimes are 10 s, so the counts add up: 5, then 8,
    // then 11, then 16 when the loop repeats the first burst.
    s.bursts = {{0.0f, 5, 1, 0.0f}, {0.5f, 3, 2, 0.1f}};
    ParticleEmitter emitter(s);
    emitter.Play();
    emitter.Update(kFrame, kFrame);
    EXPECT_EQ(emitter.Particles().size(), 5u);
    for (int i = 0; i < 30; ++i) emitter.Update(kFrame, kFrame);
    EXPECT_EQ(emitter.Particles().size(), 8u);
    for (int i = 0; i < 10; ++i) emitter.Update(kFrame, kFrame);
    EXPECT_EQ(emitter.Particles().size(), 11u);
    for (int i = 0; i < 30; ++i) emitter.Update(kFrame, kFrame);  // past 1 s: the loop starts again
    EXPECT_EQ(emitter.Particles().size(), 16u);
}

TEST(ParticleEmitter, RateEmitsEvenlyAndMaxParticlesCaps) {
    ParticleEmitterSettings s = Quiet();
    s.rate = 30.0f;
    s.lifetimeMin = s.lifetimeMax = 100.0f;
    s.maxParticles = 50;
    ParticleEmitter emitter(s);
    emitter.Play();
    for (int i = 0; i < 60; ++i) emitter.Update(kFrame, kFrame);
    EXPECT_NEAR(static_cast<int>(emitter.Particles().size()), 30, 1);
    // 180 frames at 30 per second would make 90 particles, so the count stops at the cap of 50.
    for (int i = 0; i < 120; ++i) emitter.Update(kFrame, kFrame);
    EXPECT_EQ(emitter.Particles().size(), 50u);
}

TEST(ParticleEmitter, ParticlesLiveTheirLifetimeAndFallUnderGravity) {
    ParticleEmitterSettings s = Quiet();
    s.lifetimeMin = s.lifetimeMax = 0.5f;
    s.speedMin = s.speedMax = 2.0f;
    s.direction = {1, 0};
    s.spread = 0.0f;
    s.gravity = {0, -10};
    ParticleEmitter emitter(s);
    emitter.SetPosition({5, 5});
    emitter.Emit(4);
    // A quarter second at speed 2 moves x by 0.5. The exact fall is 0.5 * 10 * 0.25 * 0.25 =
    // 0.3125, so the 0.25 bound below leaves room for the integrator's error.
    for (int i = 0; i < 15; ++i) emitter.Update(kFrame, kFrame);
    ASSERT_EQ(emitter.Particles().size(), 4u);
    const Particle& p = emitter.Particles()[0];
    EXPECT_NEAR(p.position.x, 5.5f, 1e-3f);
    EXPECT_LT(p.position.y, 5.0f - 0.25f);
    // 31 frames make about 0.517 s, just past the 0.5 s lifetime.
    for (int i = 0; i < 16; ++i) emitter.Update(kFrame, kFrame);
    EXPECT_TRUE(emitter.Particles().empty());
    EXPECT_FALSE(emitter.IsAlive());
}

TEST(ParticleEmitter, ColourAndSizeChangeOverLife) {
    ParticleEmitterSettings s = Quiet();
    s.lifetimeMin = s.lifetimeMax = 1.0f;
    s.speedMin = s.speedMax = 0.0f;
    s.sizeMin = s.sizeMax = 2.0f;
    s.startColor = {1, 1, 1, 1};
    s.colorOverLifetime = ColorGradient({{0.0f, {1, 0, 0, 1}}, {1.0f, {1, 1, 0, 0}}});
    s.sizeOverLifetime = Curve::Linear(0, 1, 1, 0);
    ParticleEmitter emitter(s);
    emitter.Emit(1);
    for (int i = 0; i < 30; ++i) emitter.Update(kFrame, kFrame);
    std::vector<ParticleDraw> draws;
    emitter.Draw(draws);
    ASSERT_EQ(draws.size(), 1u);
    // At half life green has risen from 0 to 0.5, alpha has dropped from 1 to 0.5, and the size is
    // 2 * 0.5 = 1.
    EXPECT_NEAR(draws[0].color.g, 0.5f, 0.02f);
    EXPECT_NEAR(draws[0].color.a, 0.5f, 0.02f);
    EXPECT_NEAR(draws[0].size, 1.0f, 0.05f);
}

TEST(ParticleEmitter, RunsOnTheClockItIsSetTo) {
    ParticleEmitterSettings s = Quiet();
    s.lifetimeMin = s.lifetimeMax = 0.2f;
    ParticleEmitter scaled(s);
    // Set between the two constructions, so that only the second emitter is built to follow the
    // real clock.
    s.unscaledTime = true;
    ParticleEmitter real(s);
    scaled.Emit(1);
    real.Emit(1);
    for (int i = 0; i < 30; ++i) {
        scaled.Update(0.0f, kFrame);  // the game is paused
        real.Update(0.0f, kFrame);
    }
    EXPECT_EQ(scaled.Particles().size(), 1u);
    EXPECT_TRUE(real.Particles().empty());
}

TEST(ParticleEmitter, OneShotEmittersStopAfterTheirDurationAndLocalParticlesFollow) {
    ParticleEmitterSettings s = Quiet();
    s.looping = false;
    s.duration = 0.5f;
    s.rate = 20.0f;
    s.lifetimeMin = s.lifetimeMax = 5.0f;
    s.speedMin = s.speedMax = 0.0f;
    s.worldSpace = false;
    ParticleEmitter emitter(s);
    emitter.Play();
    for (int i = 0; i < 60; ++i) emitter.Update(kFrame, kFrame);
    EXPECT_FALSE(emitter.IsEmitting());
    // 20 per second over the 0.5 s duration gives 10, although the loop ran for a full second.
    EXPECT_NEAR(static_cast<int>(emitter.Particles().size()), 10, 1);
    EXPECT_TRUE(emitter.IsAlive());
    emitter.SetPosition({100, 0});
    std::vector<ParticleDraw> draws;
    emitter.Draw(draws);
    // The particles have no speed and are placed relative to the emitter, so moving it carries
    // them to x = 100.
    EXPECT_FLOAT_EQ(draws[0].position.x, 100.0f);
    emitter.Stop(true);
    EXPECT_FALSE(emitter.IsAlive());
}

TEST(ParticleEmitter, TheSameSeedGivesTheSameParticles) {
    ParticleEmitterSettings s = Quiet();
    // A real speed range is needed here: with equal bounds the speeds would match whatever the
    // seed.
    s.speedMin = 1.0f;
    s.speedMax = 5.0f;
    ParticleEmitter a(s), b(s);
    a.Emit(20);
    b.Emit(20);
    for (size_t i = 0; i < 20; ++i) EXPECT_FLOAT_EQ(a.Particles()[i].velocity.x, b.Particles()[i].velocity.x);
}

}  // namespace
}  // namespace engine
