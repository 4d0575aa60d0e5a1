/*
 * Runs particle systems frame by frame in a test scene and checks their particle counts, motion,
 * looks and play state. Make prepares a system on an inactive object; a test adds further settings
 * and then activates the object, which starts playback unless play on awake is off. Particles
 * appear only when a later Step advances the system, so the expected numbers are worked out from
 * frames of 1/60 s. Time scale is static state shared beyond one system, so tests that change it
 * set it back to 1.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/Mathf.h"
#include "platform/core/Scene.h"
#include "platform/fx/ParticleSystem.h"
#include "platform/time/Time.h"
#include "support/FieldValues.h"
#include "support/SceneHarness.h"

using namespace vantage;

namespace {

// The framework builds a new fixture for each test, so systems made in one test are not in the
// scene of the next.
class ParticleFixture : public ::testing::Test {
protected:
    // Made on an inactive object so that its settings are in place before it plays on enabling.
    ParticleSystem& Make(const std::string& name, float duration, bool looping, int burst, float rate,
                         float lifetime, Transform* parent = nullptr) {
        GameObject& object = harness.ActiveScene().CreateObject(name, parent);
        object.SetActive(false);
        ParticleSystem& system = object.AddComponent<ParticleSystem>();
        system.SetDuration(duration);
        system.SetLooping(looping);
        system.SetBurstCount(burst);
        system.SetEmissionRate(rate);
        system.SetStartLifetime(lifetime);
        return system;
    }

    test::SceneHarness harness;
};

TEST_F(ParticleFixture, EnablingPlaysABurstThenTheRate) {
    ParticleSystem& blood = Make("Blood", 1.0f, false, 5, 60.0f, 10.0f);
    EXPECT_FALSE(blood.IsPlaying());
    blood.GetGameObject().SetActive(true);
    EXPECT_TRUE(blood.IsPlaying());
    EXPECT_EQ(blood.ParticleCount(), 0) << "particles come when the system advances";
    harness.Step();
    // The first frame gives the burst of 5 and one particle from the rate: 60 per second times
    // 1/60 s.
    EXPECT_EQ(blood.ParticleCount(), 6);
    harness.Step(29);
    // After 30 frames the rate has given 30 particles on top of the burst of 5. With a lifetime of
    // 10 s none has died yet.
    EXPECT_EQ(blood.ParticleCount(), 35);
    EXPECT_NEAR(blood.PlaybackTime(), 0.5f, 1e-5f);
}

TEST_F(ParticleFixture, ANonLoopingSystemPlaysUntilItsDurationHasPassedAndItsParticlesAreGone) {
    ParticleSystem& flash = Make("Flash", 0.5f, false, 3, 0.0f, 1.0f);
    flash.GetGameObject().SetActive(true);
    // 45 frames are 0.75 s, between the duration of 0.5 s and the lifetime of 1 s, so emission is
    // over while the burst is still alive.
    harness.Step(45);
    EXPECT_FALSE(flash.IsEmitting()) << "the duration is over";
    EXPECT_TRUE(flash.IsPlaying()) << "its particles live on";
    EXPECT_EQ(flash.ParticleCount(), 3);
    EXPECT_FLOAT_EQ(flash.Duration(), 0.5f);
    // 62 frames in all are about 1.03 s. The burst came on the first frame, so its age has just
    // passed 1 s.
    harness.Step(17);
    EXPECT_EQ(flash.ParticleCount(), 0);
    EXPECT_FALSE(flash.IsPlaying());
}

// A cycle of 0.25 s is 15 frames, so bursts of 2 fall on frames 1, 16 and 31.
TEST_F(ParticleFixture, ALoopingSystemBurstsAtTheStartOfEveryCycle) {
    ParticleSystem& smoke = Make("Smoke", 0.25f, true, 2, 0.0f, 10.0f);
    smoke.GetGameObject().SetActive(true);
    harness.Step();
    EXPECT_EQ(smoke.ParticleCount(), 2);
    harness.Step(15);
    EXPECT_EQ(smoke.ParticleCount(), 4);
    harness.Step(15);
    EXPECT_EQ(smoke.ParticleCount(), 6);
    // This runs past the 10 s lifetime, so early particles expire while new bursts come. The exact
    // count is left open and only the cap is checked.
    harness.Step(600);
    EXPECT_TRUE(smoke.IsPlaying());
    EXPECT_LE(smoke.ParticleCount(), smoke.MaxParticles());
}

TEST_F(ParticleFixture, StopEndsPlayingAtOnceAndClearRemovesTheParticles) {
    ParticleSystem& sparks = Make("Sparks", 1.0f, true, 4, 0.0f, 0.5f);
    sparks.GetGameObject().SetActive(true);
    harness.Step(2);
    sparks.Stop();
    EXPECT_FALSE(sparks.IsPlaying());
    EXPECT_EQ(sparks.ParticleCount(), 4) << "without clear, particles live out their lifetimes";
    // 40 more frames are about 0.67 s, longer than the lifetime of 0.5 s. A stopped system must
    // still age its particles for them to disappear.
    harness.Step(40);
    EXPECT_EQ(sparks.ParticleCount(), 0);

    sparks.Play();
    harness.Step();
    sparks.Clear();
    EXPECT_EQ(sparks.ParticleCount(), 0);
    EXPECT_TRUE(sparks.IsPlaying()) << "clearing does not stop";
    // The first flag takes the children along, the second removes the particles as well.
    sparks.Stop(true, true);
    EXPECT_EQ(sparks.ParticleCount(), 0);
    harness.Step(5);
    EXPECT_EQ(sparks.ParticleCount(), 0);
}

TEST_F(ParticleFixture, PlayingAPlayingEffectRestartsIt) {
    ParticleSystem& impact = Make("Impact", 1.0f, false, 3, 0.0f, 5.0f);
    impact.GetGameObject().SetActive(true);
    harness.Step(30);
    ASSERT_NEAR(impact.PlaybackTime(), 0.5f, 1e-5f);

    // Moved to the next impact and restarted: cleared, from its beginning, with a new burst.
    impact.GetTransform().SetPosition({4, 0, 0});
    // Stopping with clear comes first because Play on its own keeps the old particles, as the end
    // of this test shows.
    impact.Stop(true, true);
    impact.Play();
    EXPECT_EQ(impact.PlaybackTime(), 0.0f);
    harness.Step();
    EXPECT_EQ(impact.ParticleCount(), 3);
    for (const ParticleSystem::Particle& p : impact.Particles()) {
        EXPECT_EQ(p.position, glm::vec3(4, 0, 0));
    }

    harness.Step(10);
    impact.Play();
    harness.Step();
    // 3 particles from the run before are still within their 5 s, and the restart adds a burst of
    // 3.
    EXPECT_EQ(impact.ParticleCount(), 6) << "Play again restarts without clearing";
    EXPECT_NEAR(impact.PlaybackTime(), 1.0f / 60.0f, 1e-5f);
    // With the frame already run since Play this makes 60 frames, the full duration of 1 s counted
    // from the restart and not from the first play.
    harness.Step(59);
    EXPECT_FALSE(impact.IsEmitting());
}

TEST_F(ParticleFixture, ChildrenFollowWhenAskedAndOnlyWhenActive) {
    ParticleSystem& parent = Make("Explosion", 1.0f, true, 1, 0.0f, 5.0f);
    ParticleSystem& debris = Make("Debris", 1.0f, true, 2, 0.0f, 5.0f, &parent.GetTransform());
    ParticleSystem& fire = Make("Fire", 1.0f, true, 2, 0.0f, 5.0f, &parent.GetTransform());
    debris.SetPlayOnAwake(false);
    // Debris is active in itself but still under an inactive parent, so it is enabled only with
    // the parent on the next line. Fire is never activated.
    debris.GetGameObject().SetActive(true);
    parent.GetGameObject().SetActive(true);
    EXPECT_TRUE(parent.IsPlaying());
    EXPECT_FALSE(debris.IsPlaying()) << "not set to play when enabled";

    // Without the flag only the parent restarts; the plain call below includes children by
    // default.
    parent.Play(false);
    EXPECT_FALSE(debris.IsPlaying());
    parent.Play();
    EXPECT_TRUE(debris.IsPlaying());
    EXPECT_FALSE(fire.IsPlaying()) << "an inactive child does not play";
    harness.Step();
    EXPECT_EQ(debris.ParticleCount(), 2);

    parent.Stop(true, true);
    EXPECT_FALSE(debris.IsPlaying());
    EXPECT_EQ(debris.ParticleCount(), 0);
    parent.Play();
    harness.Step();
    // Both systems hold particles here, so the parent's 0 and the 2 left in debris show that
    // clearing without children stays with the one system.
    parent.Clear(false);
    EXPECT_EQ(parent.ParticleCount(), 0);
    EXPECT_EQ(debris.ParticleCount(), 2);
}

TEST_F(ParticleFixture, DisablingClearsAndEnablingPlaysFromTheStart) {
    ParticleSystem& halo = Make("Halo", 2.0f, false, 1, 10.0f, 5.0f);
    halo.GetGameObject().SetActive(true);
    harness.Step(30);
    halo.GetGameObject().SetActive(false);
    EXPECT_FALSE(halo.IsPlaying());
    EXPECT_EQ(halo.ParticleCount(), 0);
    // The call is not remembered either: the playback seen after activation starts at 0, as on any
    // enabling.
    halo.Play();
    EXPECT_FALSE(halo.IsPlaying()) << "an inactive system cannot play";
    halo.GetGameObject().SetActive(true);
    EXPECT_TRUE(halo.IsPlaying());
    EXPECT_EQ(halo.PlaybackTime(), 0.0f);
}

TEST_F(ParticleFixture, ParticlesFlyAlongTheObjectsForwardAxisInGameTime) {
    ParticleSystem& muzzle = Make("Muzzle", 1.0f, true, 1, 0.0f, 5.0f);
    muzzle.SetShapeAngle(0.0f);
    muzzle.SetStartSpeed(10.0f);
    muzzle.SetStartSize(0.25f);
    muzzle.SetStartColor({1, 0.5f, 0, 1});
    // A quarter turn about Y takes the forward axis from +Z to +X. With a shape angle of 0 there
    // is no spread, so all the motion must be in x.
    muzzle.GetTransform().SetRotation(Mathf::Euler(0, 90, 0));
    muzzle.GetGameObject().SetActive(true);
    // The first frame emits the particle at the origin and the second moves it by 10 / 60, about
    // 0.167.
    harness.Step(2);
    ASSERT_EQ(muzzle.ParticleCount(), 1);
    const ParticleSystem::Particle& p = muzzle.Particles()[0];
    EXPECT_NEAR(p.position.x, 10.0f / 60.0f, 1e-4f) << "moved on the frame after it was emitted";
    EXPECT_NEAR(p.position.z, 0.0f, 1e-4f);
    EXPECT_EQ(p.size, 0.25f);
    EXPECT_EQ(p.color, (Color{1, 0.5f, 0, 1}));

    Time::SetTimeScale(0.0f);
    harness.Step(10);
    EXPECT_NEAR(muzzle.Particles()[0].position.x, 10.0f / 60.0f, 1e-4f) << "paused game time";
    Time::SetTimeScale(1.0f);

    muzzle.SetGravityModifier(1.0f);
    // Gravity set after emission acts on the living particle: one frame changes its upward speed
    // by -kGravity / 60.
    harness.Step();
    EXPECT_NEAR(muzzle.Particles()[0].velocity.y, -ParticleSystem::kGravity / 60.0f, 1e-4f);
}

TEST_F(ParticleFixture, ParticlesLaidAtNoSpeedStayUntilALaterSpeedOrGravityMovesThem) {
    ParticleSystem& tracer = Make("Tracer", 0.25f, true, 1, 0.0f, 10.0f);
    tracer.SetStartSpeed(0.0f);
    tracer.GetGameObject().SetActive(true);
    // Ten frames lie within the first cycle of 15, so there is one particle only.
    harness.Step(10);
    ASSERT_EQ(tracer.ParticleCount(), 1);
    EXPECT_EQ(tracer.Particles()[0].position, glm::vec3(0.0f));
    EXPECT_EQ(tracer.Particles()[0].velocity, glm::vec3(0.0f));

    // The next cycle's particle leaves at speed beside the one that stays.
    tracer.SetShapeAngle(0.0f);
    tracer.SetStartSpeed(6.0f);
    // Frame 20 is reached here. The second burst came on frame 16, with the new speed, and has had
    // time to move along +Z.
    harness.Step(10);
    ASSERT_EQ(tracer.ParticleCount(), 2);
    const auto& laid = tracer.Particles();
    const float first = laid[0].position.z;
    const float second = laid[1].position.z;
    // The smaller and larger values are compared so that the test does not depend on the order of
    // the particles.
    EXPECT_EQ(std::min(first, second), 0.0f);
    EXPECT_GT(std::max(first, second), 0.0f);

    tracer.SetStartSpeed(0.0f);
    tracer.SetGravityModifier(1.0f);
    // No burst falls on frame 21, so both particles were laid before gravity was turned on.
    harness.Step();
    for (const ParticleSystem::Particle& p : tracer.Particles()) {
        EXPECT_LT(p.velocity.y, 0.0f) << "gravity pulls even the particles laid still";
    }
}

TEST_F(ParticleFixture, ConeSpreadStaysWithinItsAngle) {
    ParticleSystem& spray = Make("Spray", 1.0f, false, 200, 0.0f, 5.0f);
    spray.SetShapeAngle(30.0f);
    spray.GetGameObject().SetActive(true);
    harness.Step();
    ASSERT_EQ(spray.ParticleCount(), 200);
    float widest = 0.0f;
    for (const ParticleSystem::Particle& p : spray.Particles()) {
        // Angle to the object's forward axis, which is +Z as the object is not turned. It needs
        // particles with some speed, since a zero velocity has no direction.
        widest = std::max(widest, Mathf::Angle(glm::vec3(0, 0, 1), p.velocity));
    }
    // The small excess allows for rounding. The lower bound guards against a cone that hardly
    // spreads at all, which the upper bound alone would accept.
    EXPECT_LE(widest, 30.01f);
    EXPECT_GT(widest, 20.0f);
}

TEST_F(ParticleFixture, ColourSizeAndSpeedVaryOverALifeWhenAsked) {
    ParticleSystem& smoke = Make("Smoke", 1.0f, false, 100, 0.0f, 1.0f);
    smoke.SetStartColor({1, 1, 1, 1});
    smoke.SetEndColor({0, 0.5f, 1, 0});
    smoke.SetStartSize(2.0f);
    smoke.SetSizeOverLifetime(3.0f);
    smoke.SetStartSpeed(10.0f);
    smoke.SetSpeedSpread(0.5f);
    smoke.GetGameObject().SetActive(true);
    harness.Step();
    ASSERT_EQ(smoke.ParticleCount(), 100);
    // A copy, so its age can be set freely without changing the system.
    ParticleSystem::Particle p = smoke.Particles()[0];
    // Without ColorOverLifetime the colour stays the start colour; the size always follows its factor.
    p.age = 0.5f;
    EXPECT_EQ(smoke.ColorOf(p), (Color{1, 1, 1, 1}));
    // Half way through a life of 1 s the size factor is half way from 1 to 3, that is 2, and 2
    // times the start size of 2 gives 4.
    EXPECT_FLOAT_EQ(smoke.SizeOf(p), 4.0f);
    smoke.SetColorOverLifetime(true);
    EXPECT_EQ(smoke.ColorOf(p), (Color{0.5f, 0.75f, 1, 0.5f}));
    // An age beyond the lifetime counts as its end: the end colour, and a size of 2 times 3.
    p.age = 2.0f;
    EXPECT_EQ(smoke.ColorOf(p), (Color{0, 0.5f, 1, 0}));
    EXPECT_FLOAT_EQ(smoke.SizeOf(p), 6.0f);
    // Speeds spread between half and all of the start speed.
    float slowest = 10.0f;
    for (const ParticleSystem::Particle& q : smoke.Particles()) {
        const float speed = glm::length(q.velocity);
        EXPECT_GE(speed, 4.999f);
        EXPECT_LE(speed, 10.001f);
        slowest = std::min(slowest, speed);
    }
    // With a spread that had no effect all speeds would be 10 and pass the range check above; this
    // line rules that out.
    EXPECT_LT(slowest, 6.0f);
}

TEST_F(ParticleFixture, ParticleCountIsCappedAndBadSettingsStayHarmless) {
    // A cycle of no length and a rate far beyond the range of an int must neither hang the step
    // nor overflow the count; the cap of 50 holds.
    ParticleSystem& many = Make("Many", 0.0f, true, 100000, 1e30f, 5.0f);
    many.SetMaxParticles(50);
    many.GetGameObject().SetActive(true);
    harness.Step(3);
    EXPECT_EQ(many.ParticleCount(), 50);

    ParticleSystem& odd = Make("Odd", std::nanf(""), true, -5, -10.0f, -1.0f);
    // Written by field name and not through SetMaxParticles, so a negative cap is tried along with
    // the NaN duration and the negative burst, rate and lifetime.
    test::SetField(odd, "MaxParticles", -3);
    odd.GetGameObject().SetActive(true);
    harness.Step(3);
    EXPECT_EQ(odd.ParticleCount(), 0);
    EXPECT_TRUE(odd.IsPlaying());
}

TEST_F(ParticleFixture, AMovingEmitterLeavesAnUnbrokenTrailAndABurstStartsWhereItIs) {
    // 600 per second over 1/60 s gives 10 particles a frame, with no burst to add to them.
    ParticleSystem& tracer = Make("Tracer", 1.0f, true, 0, 600.0f, 5.0f);
    tracer.SetShapeAngle(0.0f);
    tracer.SetStartSpeed(0.0f);
    tracer.GetGameObject().SetActive(true);
    harness.Step();
    const int first = tracer.ParticleCount();
    ASSERT_EQ(first, 10);
    for (const ParticleSystem::Particle& p : tracer.Particles()) {
        EXPECT_EQ(p.position, glm::vec3(0.0f)) << "a first emission has no way behind it";
    }

    // Six metres in a frame, as the bullet camera's rig flies: ten particles spread over the way.
    tracer.GetTransform().SetPosition({0.0f, 0.0f, 6.0f});
    harness.Step();
    ASSERT_EQ(tracer.ParticleCount(), first + 10);
    for (int i = 0; i < 10; ++i) {
        // The ten new particles follow the older ones in the list, 0.6 apart from z = 0.6 up to
        // 6.0, the emitter's present place.
        EXPECT_NEAR(tracer.Particles()[first + i].position.z, 0.6f * static_cast<float>(i + 1), 1e-4f);
    }

    // Played again somewhere else: no trail from where it was.
    tracer.GetTransform().SetPosition({50.0f, 0.0f, 0.0f});
    // Play drops the remembered position, so the jump to x = 50 is not filled with particles.
    // Clear then removes those of the first run, leaving only new ones to check.
    tracer.Play();
    tracer.Clear();
    harness.Step();
    ASSERT_GT(tracer.ParticleCount(), 0);
    for (const ParticleSystem::Particle& p : tracer.Particles()) {
        EXPECT_EQ(p.position, glm::vec3(50.0f, 0.0f, 0.0f));
    }
}

TEST_F(ParticleFixture, ATrailByDistanceLaysItsParticlesEvenlyAlongTheWayWhateverTheFrameRate) {
    ParticleSystem& trail = Make("Trail", 1.0f, true, 0, 0.0f, 5.0f);
    trail.SetStartSpeed(0.0f);
    // 5 particles per metre means one every 0.2 m travelled; the rate over time is 0, so nothing
    // else emits.
    trail.SetRateOverDistance(5.0f);
    trail.GetGameObject().SetActive(true);
    harness.Step(3);
    EXPECT_EQ(trail.ParticleCount(), 0) << "standing still, it leaves nothing";

    // Slowed to a tenth, as the bullet camera slows the game: the same metres give the same particles.
    Time::SetTimeScale(0.1f);
    trail.GetTransform().SetPosition({0.0f, 0.0f, 6.0f});
    harness.Step();
    // 6 m times 5 gives 30, the first at 0.2 and the last at 6.0. If emission followed game time,
    // the slowed frame would give fewer.
    ASSERT_EQ(trail.ParticleCount(), 30);
    EXPECT_NEAR(trail.Particles()[0].position.z, 0.2f, 1e-4f);
    EXPECT_NEAR(trail.Particles()[29].position.z, 6.0f, 1e-4f);
    // 0.3 m is one and a half steps: one particle is laid and the remaining 0.1 m waits for
    // further movement.
    trail.GetTransform().SetPosition({0.0f, 0.0f, 6.3f});
    harness.Step();
    EXPECT_EQ(trail.ParticleCount(), 31) << "part of a step is carried over to the next";
    Time::SetTimeScale(1.0f);
}

}  // namespace
