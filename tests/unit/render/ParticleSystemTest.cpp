// Particle state is simulated headless too, so game tests can check what an effect is doing.
#include <gtest/gtest.h>

#include "platform/core/Time.h"
#include "platform/render/ParticleSystem.h"
#include "support/TestWorld.h"

namespace sq {
namespace {

// Checks how emission, particle age and the playing state change as world time is stepped. The
// fixture leaves a stopped system with no emission of its own and a half-second lifetime, and each
// test then changes only what it needs. Particles come from Emit in exact numbers, or from Play at
// emissionRate.
class ParticleTest : public ::testing::Test {
protected:
    ParticleTest() {
        ps = &world.Create("Blood").AddComponent<ParticleSystem>();
        ps->playOnAwake = false;
        ps->emissionRate = 0;
        ps->startLifetime = 0.5f;
        // The settings above are made after the component was added, so this stop gives each test
        // the same idle start.
        ps->Stop(true);
    }
    test::TestWorld world;
    ParticleSystem* ps;
};

TEST_F(ParticleTest, BurstLivesItsLifetime) {
    ps->Play();
    EXPECT_TRUE(ps->isPlaying());
    ps->Emit(10);
    EXPECT_EQ(ps->particleCount(), 10);
    world.StepSeconds(0.4);
    EXPECT_EQ(ps->particleCount(), 10);
    world.StepSeconds(0.2);
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_TRUE(ps->isPlaying()) << "a looping system plays on with nothing in the air";
}

TEST_F(ParticleTest, StopEndsEmissionButLetsParticlesFinish) {
    ps->emissionRate = 60;
    ps->Play();
    world.StepSeconds(0.25);
    int inAir = ps->particleCount();
    // 60 a second for 0.25 s is 15, and none has reached its 0.5 s lifetime; the tolerance allows
    // for one emission falling on either side of a step.
    EXPECT_NEAR(inAir, 15, 1);
    ps->Stop();
    EXPECT_FALSE(ps->isPlaying());
    world.Step();
    EXPECT_LE(ps->particleCount(), inAir);
    EXPECT_GT(ps->particleCount(), 0);
    world.StepSeconds(0.5);
    EXPECT_EQ(ps->particleCount(), 0);
}

TEST_F(ParticleTest, OneShotStopsPlayingWhenItsLastParticleDies) {
    ps->looping = false;
    ps->duration = 0.2f;
    ps->emissionRate = 50;
    ps->Play();
    world.StepSeconds(0.5);
    // Emission ended at 0.2 s, but the system counts as playing while particles are in the air.
    EXPECT_TRUE(ps->isPlaying());
    EXPECT_FALSE(ps->isEmitting());
    EXPECT_EQ(ps->particleCount(), 10) << "0.2 s at 50 a second, none older than its lifetime yet";
    // The last particle is born by 0.2 s and dead by 0.7 s, well before the 1 s reached here.
    world.StepSeconds(0.5);
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_FALSE(ps->isPlaying());
}

TEST_F(ParticleTest, GravityPullsAndPauseFreezes) {
    // Without a starting speed, only gravity can move the particle.
    ps->startSpeed = 0;
    ps->gravityModifier = 1;
    ps->startLifetime = 5;
    ps->Emit(1);
    world.StepSeconds(0.5);
    float y = ps->particles()[0].position.y;
    EXPECT_LT(y, -0.5f);
    Time::SetTimeScale(0);
    world.StepSeconds(1);
    // No scaled time passes, so the height must match exactly.
    EXPECT_EQ(ps->particles()[0].position.y, y);
    // The scale is set through a static call, not on this world, so it is put back for whatever
    // runs next.
    Time::SetTimeScale(1);
}

TEST_F(ParticleTest, ShowingTheObjectAgainReplaysAndHidingClears) {
    ps->playOnAwake = true;
    ps->Emit(3);
    ps->gameObject().SetActive(false);
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_FALSE(ps->isPlaying());
    ps->gameObject().SetActive(true);
    EXPECT_TRUE(ps->isPlaying());
}

}  // namespace
}  // namespace sq
