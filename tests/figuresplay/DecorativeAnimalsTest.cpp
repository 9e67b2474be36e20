// The decorative animals of a level: the flyer and the walker obey the animal setting, prefer the animal that
// unlocks at the level, and stop after the level's end.
#include <algorithm>
#include <set>

#include "FiguresTestSupport.h"
#include "Orbline/Scripts/Gameplay/Figures/AnimalWalk.h"
#include "Orbline/Scripts/Gameplay/Figures/FlyingBird.h"
#include "Orbline/Scripts/Gameplay/LevelPlayerPrefs.h"
#include "Orbline/Scripts/Gameplay/Scene/VisualRandom.h"

namespace figuresplay_test {
namespace {

// One frame at 60 frames a second, the fixed step that Run feeds to the animals.
constexpr float DT = 1.0f / 60.0f;
// The full pool of nine animals. Tests that hand it over leave the choice to the animal's own
// rules, so an expected result shows which ones were filtered out or preferred.
const std::vector<Animals> kAll{Animals::AniObsolete1, Animals::AniObsolete2, Animals::AniObsolete3,
                                Animals::AniObsolete4, Animals::AniBlackBird, Animals::AniBlueBird,
                                Animals::AniGreyBird,  Animals::AniWhiteBird, Animals::AniObsolete5};

class DecorativeAnimalsTest : public FigureLevelTest {
protected:
    // The base fixture has already loaded the level data when this runs. The fixed seed makes the
    // random picks and waits the same in each test, whatever ran before.
    DecorativeAnimalsTest() { VisualRandom::Seed(11); }
    template <typename T>
    static void Run(T& t, float seconds) {
        // Adding 0.5 rounds to the nearest frame, since the division may land just under a whole
        // number and the cast would then drop a frame. For example, 4.1 s gives 246 steps.
        for (int i = 0, n = static_cast<int>(seconds / DT + 0.5f); i < n; ++i) t.Step(DT);
    }
};

TEST_F(DecorativeAnimalsTest, WithTheSettingOffNeitherAnimalShows) {
    FlyingBird flyer;
    flyer.myAnimals = kAll;
    flyer.OnEnable(false, 5);
    EXPECT_FALSE(flyer.active());
    AnimalWalk walker;
    walker.myAnimals = kAll;
    walker.OnEnable(false, 5);
    // The flyer shows as soon as it is enabled, but a walk starts only after a wait, so the walker
    // is given 30 s in which a wrongly scheduled walk would appear.
    Run(walker, 30.0f);
    EXPECT_FALSE(walker.active());
    EXPECT_EQ(walker.walks(), 0);
}

TEST_F(DecorativeAnimalsTest, TheAnimalThatUnlocksAtTheLevelIsTheOneShown) {
    struct Case {
        int level;
        Animals expected;
    };
    for (const Case& c : {Case{3, Animals::AniBlackBird}, Case{18, Animals::AniBlueBird}}) {
        // The unlock level must be stored before OnEnable, because the animal is picked there.
        LevelPlayerPrefs::SetUnlock(c.level);
        FlyingBird flyer;
        flyer.myAnimals = kAll;
        flyer.OnEnable(true, c.level);
        EXPECT_TRUE(flyer.active());
        EXPECT_EQ(flyer.bird(), c.expected) << c.level;
        AnimalWalk walker;
        walker.myAnimals = kAll;
        walker.OnEnable(true, c.level);
        EXPECT_EQ(walker.animal(), c.expected) << c.level;
    }
}

TEST_F(DecorativeAnimalsTest, EarlyOnOnlyTheStartingAnimalsCanShow) {
    // The pool without the black, blue and white birds, which are still locked at level 1.
    const std::set<Animals> starting{Animals::AniObsolete1, Animals::AniObsolete2, Animals::AniObsolete3,
                                     Animals::AniObsolete4, Animals::AniGreyBird, Animals::AniObsolete5};
    // The pick is random, so one draw could pass by luck. The seed is set once per test, so the 30
    // walkers continue one sequence instead of repeating the same draw.
    for (int i = 0; i < 30; ++i) {
        AnimalWalk walker;
        walker.myAnimals = kAll;
        walker.OnEnable(true, 1);
        EXPECT_EQ(starting.count(walker.animal()), 1u);
    }
    // With a single unlocked animal it is always that one.
    FlyingBird flyer;
    flyer.myAnimals = {Animals::AniGreyBird, Animals::AniWhiteBird};
    flyer.OnEnable(true, 1);
    EXPECT_EQ(flyer.bird(), Animals::AniGreyBird);
}

TEST_F(DecorativeAnimalsTest, TheFlyerRestsOnScreenAndLeavesForGoodAfterTheLevelsEnd) {
    FlyingBird flyer;
    flyer.isTest = true;
    flyer.myAnimals = kAll;
    flyer.OnEnable(true, 1);
    // The resting point is half way along the path; the extra frame makes sure the flyer has
    // reached it despite rounding.
    Run(flyer, FlyingBird::PATH_TIME / 2.0f + DT);
    EXPECT_FALSE(flyer.moving());
    EXPECT_EQ(flyer.animation(), "Idle");
    // Just over the rest in test mode, so the flyer is on its way out again.
    Run(flyer, 4.1f);
    EXPECT_TRUE(flyer.moving());
    EXPECT_EQ(flyer.animation(), "Flying");
    flyer.GameOver();
    // The end comes during the second half of the flight. A whole PATH_TIME is more than that half
    // needs, so the flyer must be gone and must not have begun another round.
    Run(flyer, FlyingBird::PATH_TIME);
    EXPECT_FALSE(flyer.active());
}

TEST_F(DecorativeAnimalsTest, TheWalkerWalksAcrossWithARestAndNoWalkStartsAfterTheEnd) {
    AnimalWalk walker;
    walker.isTest = true;
    walker.myAnimals = kAll;
    walker.OnEnable(true, 1);
    // In test mode the first walk begins after about a second; one more frame gets past the start.
    Run(walker, 1.0f + DT);
    ASSERT_EQ(walker.walks(), 1);
    EXPECT_TRUE(walker.moverShown());
    EXPECT_TRUE(walker.show());
    Run(walker, AnimalWalk::WALK_TIME / 2.0f);
    EXPECT_FALSE(walker.show());  // resting half way
    // Together with the run above this covers the whole walk and its rest, counted from a moment
    // when the walk had already begun.
    Run(walker, AnimalWalk::WALK_TIME / 2.0f + AnimalWalk::REST_TIME);
    EXPECT_FALSE(walker.walking());
    EXPECT_FALSE(walker.moverShown());  // out at the far corner
    walker.GameOver();
    // The end falls between two walks here, so 25 s pass in which a next walk would otherwise have
    // started; the count must stay at one.
    Run(walker, 25.0f);
    EXPECT_EQ(walker.walks(), 1);
}

}  // namespace
}  // namespace figuresplay_test
