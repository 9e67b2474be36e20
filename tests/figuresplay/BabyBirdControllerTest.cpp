// The freed birds' flights and their reactions to the level's events, stepped frame by frame.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "Orbline/Scripts/Gameplay/Figures/BabyBirdController.h"
#include "Orbline/Scripts/Gameplay/Figures/GameplayAnimReporter.h"
#include "Orbline/Scripts/Gameplay/Scene/VisualRandom.h"
#include "engine/core/Log.h"

namespace {

// Steps controllers by hand at 60 frames a second and checks position, pose, hops and sounds at
// chosen moments. The flight tests set up a template, construct a second bird from it and activate
// only that one. The fixture's reporter plays the part of the level, and its calls reach the birds
// registered with it. Expected times are sums of a bird's delays and flights, with a step or two
// of slack because time moves in whole frames.
constexpr float DT = 1.0f / 60.0f;

class BabyBirdControllerTest : public ::testing::Test {
protected:
    BabyBirdControllerTest() {
        // A fixed seed makes whatever draws from VisualRandom repeat from run to run, so the time
        // windows below give the same result each time.
        VisualRandom::Seed(7);
        engine::Log::SetConsole(false);
    }
    ~BabyBirdControllerTest() override { engine::Log::SetConsole(true); }

    /// A template of `type` whose art faces right, with the edge-case landing area and exits.
    BabyBirdController Template(BabyBirdType type) {
        BabyBirdController t(&reporter);
        // Reads as x from -2 to -1 and y from -4 to -3.5, the bounds that the landing test checks.
        t.landingAreas = {{-2.0f, -1.0f, -4.0f, -3.5f}};
        t.flyAwayBirdScreenOutPoint = {{-6.0f, 8.0f}};
        t.dragonPath = {{0.0f, 4.0f}, {0.3f, 4.3f}, {2.5f, 9.0f}};
        // The type is turned back into the two flags that select it: a fly-away bird gives true
        // and false, a dragon bird false and true, a landing bird false twice.
        t.InitializeForLevel({BabyBirdTheme::BirdyPink, FaceDirection::RIGHT, type == BabyBirdType::FlyAwayBird},
                             type == BabyBirdType::DragonBird);
        t.landingDelay = 2.5f;  // no extra sitting: the bird keeps its own timing
        return t;
    }
    static void Run(BabyBirdController& bird, float seconds) {
        // Adding 0.5 rounds to the nearest whole frame, so 0.25 s gives 15 steps even if the
        // division comes out at 14.9999. A run can therefore miss the time asked for by up to half
        // a step.
        for (int i = 0, n = static_cast<int>(seconds / DT + 0.5f); i < n; ++i) bird.Step(DT);
    }
    static bool Heard(const BabyBirdController& bird, const std::string& clip) {
        return std::any_of(bird.sounds().begin(), bird.sounds().end(),
                           [&](const BabyBirdController::Sound& s) { return s.clip == clip; });
    }

    // A member of the fixture, so it outlives the birds, which are locals of the tests and may
    // still be registered when they are destroyed.
    GameplayAnimReporter reporter;
};

TEST_F(BabyBirdControllerTest, TheLookAndTheLevelFixTheType) {
    struct Case {
        bool flyAway;
        bool dragonLevel;
        BabyBirdType expected;
    };
    // The last case sets both flags, and the dragon level wins over the look.
    for (const Case& c : {Case{false, false, BabyBirdType::LandingBird}, Case{true, false, BabyBirdType::FlyAwayBird},
                          Case{false, true, BabyBirdType::DragonBird}, Case{true, true, BabyBirdType::DragonBird}}) {
        BabyBirdController t;
        t.InitializeForLevel({BabyBirdTheme::BirdyRed, FaceDirection::LEFT, c.flyAway}, c.dragonLevel);
        EXPECT_EQ(t.babybirdType, c.expected) << c.flyAway << c.dragonLevel;
        EXPECT_EQ(t.flipStyle, FaceDirection::LEFT);
        EXPECT_EQ(t.look, BabyBirdTheme::BirdyRed);
    }
}

TEST_F(BabyBirdControllerTest, ALandingBirdLandsInItsAreaAndHopsOnceIdle) {
    BabyBirdController tmpl = Template(BabyBirdType::LandingBird);
    BabyBirdController bird(tmpl);
    bird.ActivateAt({0.0f, 3.0f});
    // Activating the constructed bird must not wake the template it came from.
    EXPECT_FALSE(tmpl.active());
    Run(bird, DT + 2.5f + DT);
    ASSERT_GE(bird.arrivedAt(), 0.0f);
    EXPECT_NEAR(bird.arrivedAt(), DT + 2.5f, 2 * DT);
    EXPECT_GE(bird.position().x, -2.0f);
    EXPECT_LE(bird.position().x, -1.0f);
    EXPECT_GE(bird.position().y, -4.0f);
    EXPECT_LE(bird.position().y, -3.5f);
    EXPECT_EQ(bird.current().name, "Fly_Down");
    EXPECT_TRUE(reporter.Contains(&bird));  // a landing bird hears the level's events
    EXPECT_FALSE(Heard(bird, "birdReached"));
    // The arrival sound comes a little after the landing, so it is still missing just above and
    // must be there 0.2 s later.
    Run(bird, 0.2f + DT);
    EXPECT_TRUE(Heard(bird, "birdReached"));
    // It stays in "Fly_Down", not hopping, until the level says Normal.
    Run(bird, 12.0f);
    EXPECT_EQ(bird.hops(), 0);
    // The wait for the first hop starts here and not at the landing. It lasts 4 to 9 s, so the run
    // of 9.5 s below is sure to contain a hop.
    const float idleAt = bird.Now();
    reporter.Normal();
    EXPECT_EQ(bird.current().name, "Idle");
    Run(bird, 9.5f);
    ASSERT_GE(bird.hops(), 1);
    EXPECT_GE(bird.lastHopAt() - idleAt, 4.0f - DT);
    EXPECT_LE(bird.lastHopAt() - idleAt, 9.0f + DT);
}

TEST_F(BabyBirdControllerTest, ADragonBirdHitsTheDragonThenLeavesWithoutHearingTheLevel) {
    BabyBirdController tmpl = Template(BabyBirdType::DragonBird);
    BabyBirdController bird(tmpl);
    bird.ActivateAt({-1.0f, 2.0f});
    Run(bird, DT + 0.5f + 1.8f + 0.01f);
    EXPECT_NEAR(bird.position().x, 0.0f, 1e-3f);
    EXPECT_NEAR(bird.position().y, 4.0f, 1e-3f);
    Run(bird, 0.25f);
    EXPECT_EQ(bird.current().name, "Hit");
    EXPECT_FLOAT_EQ(bird.current().timeScale, 1.2f);
    EXPECT_FALSE(reporter.Contains(&bird));
    // 0.5 s on the dragon, 0.1 + 1.8 s away, then 1.05 s more.
    Run(bird, 3.3f);
    EXPECT_FALSE(bird.destroyed());
    Run(bird, 0.15f);
    EXPECT_TRUE(bird.destroyed());
    EXPECT_NEAR(bird.position().x, 3.0f, 1e-3f);  // the path's third point plus half a unit
}

TEST_F(BabyBirdControllerTest, AFlyAwayBirdIsRemovedASecondAfterItArrives) {
    BabyBirdController tmpl = Template(BabyBirdType::FlyAwayBird);
    BabyBirdController bird(tmpl);
    bird.ActivateAt({0.0f, 0.0f});
    Run(bird, DT + 2.5f + DT);
    ASSERT_GE(bird.arrivedAt(), 0.0f);
    EXPECT_FALSE(reporter.Contains(&bird));
    // The two runs bracket the removal: 0.95 s falls short of the second, and 0.95 + 0.1 = 1.05 s
    // is past it.
    Run(bird, 0.95f);
    EXPECT_FALSE(bird.destroyed());
    Run(bird, 0.1f);
    EXPECT_TRUE(bird.destroyed());
}

TEST_F(BabyBirdControllerTest, TheRulesLandingTimeDelaysTheFlightNotItsLength) {
    BabyBirdController tmpl = Template(BabyBirdType::LandingBird);
    // Set before the bird is constructed from the template. Half a second more than the usual 2.5
    // moves the arrival by the same half second.
    tmpl.landingDelay = 3.0f;
    BabyBirdController bird(tmpl);
    bird.ActivateAt({0.0f, 3.0f});
    Run(bird, 3.1f);
    EXPECT_NEAR(bird.arrivedAt(), DT + 3.0f, 2 * DT);
}

TEST_F(BabyBirdControllerTest, ABirdWhoseArtFacesRightTurnsForAGoalOnItsLeft) {
    BabyBirdController tmpl = Template(BabyBirdType::LandingBird);
    BabyBirdController bird(tmpl);
    bird.ActivateAt({0.0f, 3.0f});
    Run(bird, DT + 0.5f + DT);  // the flight has begun
    // The goal lies between x = -2 and -1 and the bird starts at 0, so it has to turn left. The
    // turn is gradual: partway here, complete at 180 after another 0.4 s.
    EXPECT_GT(bird.rotationY(), 0.0f);
    EXPECT_LT(bird.rotationY(), 180.0f);
    Run(bird, 0.4f);
    EXPECT_FLOAT_EQ(bird.rotationY(), 180.0f);
}

TEST_F(BabyBirdControllerTest, ALossWaitsForTheIdlePoseOfALandedBird) {
    BabyBirdController tmpl = Template(BabyBirdType::LandingBird);
    BabyBirdController bird(tmpl);
    bird.ActivateAt({0.0f, 3.0f});
    // Long enough to be down, since the arrival comes after about 2.5 s; the bird then holds
    // "Fly_Down" until an event releases it.
    Run(bird, 3.0f);
    ASSERT_EQ(bird.current().name, "Fly_Down");
    reporter.Lose();
    Run(bird, 5.0f);
    EXPECT_EQ(bird.current().name, "Fly_Down");
    reporter.Continue();
    EXPECT_EQ(bird.current().name, "Idle");
    // The loss reported earlier is still pending, so reaching the idle pose is enough to bring on
    // the sad one without a second Lose.
    Run(bird, 1.1f);
    EXPECT_EQ(bird.current().name, "Sad");
    // A win later makes it happy and jumping.
    reporter.Normal();
    reporter.Win();
    Run(bird, 2.1f + 4.1f);
    EXPECT_EQ(bird.current().name, "Happy");
    EXPECT_GE(bird.hops(), 1);
}

TEST_F(BabyBirdControllerTest, ALandedBirdTurnsSadOnALossWhileGameTimeIsStopped) {
    BabyBirdController tmpl = Template(BabyBirdType::LandingBird);
    BabyBirdController bird(tmpl);
    bird.ActivateAt({0.0f, 3.0f});
    Run(bird, 3.0f);
    reporter.Normal();
    ASSERT_EQ(bird.current().name, "Idle");
    reporter.Lose();
    // The continue menu stops game time; the wait for the sad pose counts real time.
    for (int i = 0; i < static_cast<int>(1.1f / DT); ++i) bird.Step(0.0f, DT);
    // Only the second argument of Step advanced, so a wait counted in game time would still show
    // "Idle" here.
    EXPECT_EQ(bird.current().name, "Sad");
}

TEST_F(BabyBirdControllerTest, OnlyADragonBirdHasASecondGoal) {
    int errors = 0;
    const int id = engine::Log::AddListener([&](const engine::LogEntry& e) {
        if (e.level == engine::LogLevel::Error && e.text == "2nd target does not exist") ++errors;
    });
    BabyBirdController landing = Template(BabyBirdType::FlyAwayBird);
    const BoardVec2 second = landing.GetSecondTarget();
    EXPECT_FLOAT_EQ(second.x, -6.0f);  // the first goal instead
    // Called just for the error it logs. Together with GetSecondTarget above that makes two, and
    // the dragon bird's call below must add none.
    landing.getThirdTarget();
    BabyBirdController dragon = Template(BabyBirdType::DragonBird);
    // The second path point has x = 0.3, and half a unit is added to it.
    EXPECT_FLOAT_EQ(dragon.GetSecondTarget().x, 0.8f);
    engine::Log::RemoveListener(id);
    EXPECT_EQ(errors, 2);
}

TEST_F(BabyBirdControllerTest, ABirdGoneBeforeTheSceneLeavesTheReporter) {
    {
        // Bird and template end with this block while the reporter lives on. The bird has to take
        // itself off the list, or the call to Normal below would reach a destroyed object.
        BabyBirdController tmpl = Template(BabyBirdType::LandingBird);
        BabyBirdController bird(tmpl);
        bird.ActivateAt({0.0f, 0.0f});
        Run(bird, 0.1f);
        EXPECT_TRUE(reporter.Contains(&bird));
    }
    EXPECT_EQ(reporter.Count(), 0);
    reporter.Normal();  // nothing left to call
}

}  // namespace
