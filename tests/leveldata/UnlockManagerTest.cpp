// The unlock tables: what unlocks when, gates and regions, dragon levels, new bubbles, the test tables.
#include <gtest/gtest.h>

#include <algorithm>

#include "LevelDataFixture.h"
#include "Orbline/Scripts/Gameplay/LevelPlayerPrefs.h"
#include "Scripts/UnlockManager.h"
#include "engine/storage/ObscuredPrefs.h"

namespace leveldata_test {
namespace {

// Checks what the unlock tables hold and how the queries read them. SetUp builds the tables with
// Initialize, and the tests then store a highest unlocked level through Reach and ask what is
// open, what opens at a level, or which region and gate belong to it. Tables live in the manager
// and progress in the preferences, so a test can raise or lower the level between checks without
// rebuilding. Rebuilding matters only where the tables themselves should change, as with the test
// tables.
class UnlockManagerTest : public LevelDataTest {
protected:
    void SetUp() override {
        unlocks = UnlockManager::Instance();
        // A fatal failure in SetUp makes the framework skip the test body, so no test runs with a
        // null manager.
        ASSERT_NE(unlocks, nullptr);
        unlocks->Initialize();
    }
    // The highest unlocked level as stored (lowering included, as the tester tools do).
    static void Reach(int level) { engine::ObscuredPrefs::SetInt(LevelPlayerPrefs::MAX_UNLOCKED_LEVEL_KEY, level); }

    UnlockManager* unlocks = nullptr;
};

using UnlockManagerBeforeInitTest = LevelDataTest;

// This suite uses the plain base fixture because UnlockManagerTest would already have built the
// tables. Fox, open at level 1 once they exist, is still locked here, and level 90 announces
// nobody instead of Cat.
TEST_F(UnlockManagerBeforeInitTest, NothingIsUnlockedBeforeTheTablesAreBuilt) {
    UnlockManager* fresh = UnlockManager::Instance();
    ASSERT_NE(fresh, nullptr);
    EXPECT_FALSE(fresh->IsUnlocked(CharacterTheme::Fox));
    EXPECT_FALSE(fresh->IsUnlocked(BoostType::Bomb));
    EXPECT_EQ(fresh->ToUnlockCharacterTheme(90, false), CharacterTheme::None);
    EXPECT_TRUE(fresh->gateLevels.empty());
}

TEST_F(UnlockManagerTest, MaxLevelUnlockedIsClamped) {
    // Stored values are held to the range 1 to 20000 when read: -4 is seen as 1 and 25000 as
    // 20000, so the other queries need not expect levels outside it.
    const std::pair<int, int> cases[] = {{-4, 1}, {0, 1}, {1, 1}, {2, 2}, {20000, 20000}, {25000, 20000}};
    for (auto [stored, seen] : cases) {
        SCOPED_TRACE(stored);
        Reach(stored);
        EXPECT_EQ(unlocks->MaxLevelUnlocked(), seen);
    }
    Reach(8);
    EXPECT_FALSE(unlocks->IsSubscriptionUnlocked());
    Reach(9);
    EXPECT_TRUE(unlocks->IsSubscriptionUnlocked());
}

TEST_F(UnlockManagerTest, ItemsUnlockAtTheirLevels) {
    Reach(1);
    EXPECT_TRUE(unlocks->IsUnlocked(CharacterTheme::Random));
    EXPECT_TRUE(unlocks->IsUnlocked(CharacterTheme::Fox));
    EXPECT_TRUE(unlocks->IsUnlocked(DragonTheme::Random));
    EXPECT_TRUE(unlocks->IsUnlocked(BabyBirdTheme::BirdyPink));
    EXPECT_TRUE(unlocks->IsUnlocked(BabyBirdTheme::DragonBlackBird));
    EXPECT_TRUE(unlocks->IsUnlocked(Animals::AniGreyBird));
    EXPECT_FALSE(unlocks->IsUnlocked(Animals::AniBlackBird));
    EXPECT_FALSE(unlocks->IsUnlocked(CharacterTheme::Cat));
    // An item opens on reaching its level, not after passing it: Bomb is locked at 5 and open at
    // 6.
    Reach(5);
    EXPECT_FALSE(unlocks->IsUnlocked(BoostType::Bomb));
    Reach(6);
    EXPECT_TRUE(unlocks->IsUnlocked(BoostType::Bomb));
    EXPECT_FALSE(unlocks->IsUnlocked(BoostType::Magic));
    // With the highest possible level stored, a refusal below can no longer mean that the level is
    // too low, only that the kind has no entry.
    Reach(20000);
    EXPECT_TRUE(unlocks->IsUnlocked(BabyBirdTheme::BirdyRed));
    EXPECT_TRUE(unlocks->IsUnlocked(CharacterTheme::Raccoon));
    // Kinds without an entry never unlock.
    EXPECT_FALSE(unlocks->IsUnlocked(BoostType::DoubleScore));
    EXPECT_FALSE(unlocks->IsUnlocked(BoostType::PeekUp));
    EXPECT_FALSE(unlocks->IsUnlocked(BoostType::ThreeBomber));
    EXPECT_FALSE(unlocks->IsUnlocked(DragonTheme::DragonWitch));
    EXPECT_FALSE(unlocks->IsUnlocked(CharacterTheme::None));
}

TEST_F(UnlockManagerTest, WhatUnlocksExactlyAtALevel) {
    // The flag adds a condition on progress. With false the table alone decides; with true the
    // player must also stand exactly at the unlock, so level 90 gives None at a stored 300 and Cat
    // at a stored 90.
    Reach(300);
    EXPECT_EQ(unlocks->ToUnlockCharacterTheme(90, false), CharacterTheme::Cat);
    EXPECT_EQ(unlocks->ToUnlockCharacterTheme(90, true), CharacterTheme::None);
    EXPECT_EQ(unlocks->ToUnlockDragonTheme(80, false), DragonTheme::DragonRed);  // 80 announces the first dragon
    EXPECT_EQ(unlocks->ToUnlockDragonTheme(80, true), DragonTheme::None);
    EXPECT_EQ(unlocks->ToUnlockDragonTheme(100, false), DragonTheme::DragonQuenford);
    EXPECT_EQ(unlocks->ToUnlockDragonTheme(0, false), DragonTheme::None);
    EXPECT_EQ(unlocks->ToUnlockBabyBirdTheme(0, false), BabyBirdTheme::None);  // level 0 entries: no reverse
    EXPECT_EQ(unlocks->ToUnlockBabyBirdTheme(25, false), BabyBirdTheme::BirdyOragne);
    EXPECT_EQ(unlocks->ToUnlockAnimal(78, false), Animals::AniWhiteBird);
    // The match is exact: 350 finds Snake and 351 finds nothing.
    EXPECT_EQ(unlocks->ToUnlockBoost(350, false), BoostType::Snake);
    EXPECT_EQ(unlocks->ToUnlockBoost(351, false), BoostType::None);
    EXPECT_FALSE(unlocks->IsAnyBoostUnlocking(300));
    Reach(90);
    EXPECT_EQ(unlocks->ToUnlockCharacterTheme(90, true), CharacterTheme::Cat);
    // The dragon announced at 80 is the exception: with the flag set, it is a stored level of 20
    // that makes it count as unlocking now.
    Reach(20);
    EXPECT_EQ(unlocks->ToUnlockDragonTheme(80, true), DragonTheme::DragonRed);
    // The level asked about and the stored level are both 46 here; asking about 30 at the same
    // progress gives false.
    Reach(46);
    EXPECT_TRUE(unlocks->IsAnyBoostUnlocking(46));
    EXPECT_FALSE(unlocks->IsAnyBoostUnlocking(30));
    Reach(18);
    EXPECT_TRUE(unlocks->IsAnyAnimalUnlocking(18));
}

TEST_F(UnlockManagerTest, GatesEveryTwentyLevelsFromTwentyOne) {
    // Gate i stands at level 21 + 20 * i. For i from 0 to 1000 that makes 1001 gates, the last at
    // 21 + 20000 = 20021.
    ASSERT_EQ(unlocks->gateLevels.size(), 1001u);
    EXPECT_EQ(unlocks->gateLevels.front(), 21);
    EXPECT_EQ(unlocks->gateLevels[1], 41);
    EXPECT_EQ(unlocks->gateLevels.back(), 20021);
    // Level 40 is past gate 0 at 21 but one short of gate 1 at 41.
    Reach(40);
    EXPECT_TRUE(unlocks->IsGateUnlocked(0));
    EXPECT_FALSE(unlocks->IsGateUnlocked(1));
    Reach(41);
    EXPECT_TRUE(unlocks->IsGateUnlocked(1));
    EXPECT_EQ(unlocks->GetFirstLockedGateRegion(), 2);
    // Gate 999 stands at 21 + 19980 = 20001, above the highest level that can be reached.
    Reach(20000);
    EXPECT_EQ(unlocks->GetFirstLockedGateRegion(), 999);  // the gate before 20001 stays closed
    log.Clear();
    EXPECT_FALSE(unlocks->IsGateUnlocked(-1));
    // 1001 is the number of gates and so one past the last index. It is logged twice, once here
    // and once by AmUnlocking, and both answer false.
    EXPECT_FALSE(unlocks->IsGateUnlocked(1001));
    EXPECT_FALSE(unlocks->AmUnlocking(1001));
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "Invalid gate index: -1"), 1);
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "Invalid gate index: 1001"), 2);
}

TEST_F(UnlockManagerTest, TheGateBeingOpenedIsTheMapsNewLevelAtTheTop) {
    int newUnlocked = -1;
    // The manager asks this callback at each query, so later changes to newUnlocked take effect
    // without installing it again.
    UnlockManager::NewUnlockedLevelSource = [&] { return newUnlocked; };
    Reach(41);
    // Gate 1 is already open at 41, but the source still reports -1, so nothing counts as being
    // opened now.
    EXPECT_FALSE(unlocks->IsAnyGateToUnlock());
    newUnlocked = 41;
    EXPECT_TRUE(unlocks->AmUnlocking(1));
    EXPECT_FALSE(unlocks->AmUnlocking(0));
    EXPECT_TRUE(unlocks->IsAnyGateToUnlock());
    EXPECT_EQ(unlocks->GetUnlockingGateRegion(), 1);
    Reach(42);  // a later level is already unlocked: not this visit's opening
    EXPECT_FALSE(unlocks->AmUnlocking(1));
    EXPECT_EQ(unlocks->GetUnlockingGateRegion(), -1);
    // The new level and the stored level agree at 42, but no gate stands there: the neighbours are
    // at 41 and 61.
    newUnlocked = 42;  // not a gate level
    EXPECT_FALSE(unlocks->IsAnyGateToUnlock());
}

TEST_F(UnlockManagerTest, RegionsAndTheCameraLimit) {
    // The region is (level - 1) / 20 in whole numbers: 20 gives 0, 21 gives 1, and 20020 gives
    // 20019 / 20 = 1000.
    const std::pair<int, int> regions[] = {{1, 0}, {20, 0}, {21, 1}, {40, 1}, {41, 2}, {20000, 999}, {20001, 1000},
                                           {20020, 1000}};
    for (auto [level, region] : regions) {
        SCOPED_TRACE(level);
        EXPECT_EQ(unlocks->GetMyRegion(level), region);
    }
    log.Clear();
    // The same sum would give 1001, so the result is held at the last region and a warning is
    // logged.
    EXPECT_EQ(unlocks->GetMyRegion(20021), 1000);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "GetMyRegion = 20021"), 1);

    // The camera may go to the last level of the region reached: 21 lies in region 1, which ends
    // at 40, and 19999 in region 999, which ends at 20000.
    const std::pair<int, int> cameras[] = {{1, 20}, {20, 20}, {21, 40}, {40, 40}, {19999, 20000}, {20000, 20000}};
    for (auto [reached, limit] : cameras) {
        SCOPED_TRACE(reached);
        Reach(reached);
        EXPECT_EQ(unlocks->GetCamLockLevel(), limit);
    }
}

TEST_F(UnlockManagerTest, DragonLevelsAndNewBubbles) {
    // Dragon levels are the multiples of 20, each one level before a gate. There is one fewer than
    // there are gates, because the gate at 20021 has no dragon before it.
    ASSERT_EQ(unlocks->DragonLevels.size(), 1000u);
    EXPECT_EQ(unlocks->DragonLevels.front(), 20);
    EXPECT_EQ(unlocks->DragonLevels.back(), 20000);
    EXPECT_EQ(std::count(unlocks->DragonLevels.begin(), unlocks->DragonLevels.end(), 20021), 0);
    // Compared in table order, which is not sorted: 44 comes before 41. A bubble type may also
    // appear twice, as STAR_BUBBLE does at 21 and 69.
    const std::vector<NewBall> expected = {
        {12, BubbleType::BLACK_STONE},   {13, BubbleType::THUNDERBALL},     {21, BubbleType::STAR_BUBBLE},
        {24, BubbleType::FROST_BUBBLE},  {44, BubbleType::STONE_BUBBLE},    {41, BubbleType::SKELETON_BUBBLE},
        {47, BubbleType::MUSHROOM},      {69, BubbleType::STAR_BUBBLE},     {75, BubbleType::MUSHROOM},
        {90, BubbleType::SKELETON_BUBBLE}, {119, BubbleType::SMILEY_BUBBLE}, {125, BubbleType::SMILEY_BUBBLE}};
    EXPECT_EQ(unlocks->newBalls, expected);
}

TEST_F(UnlockManagerTest, InitializingAgainRebuildsInsteadOfRepeating) {
    // SetUp has already built the tables once. If this second run appended instead of starting
    // over, there would be 2002 gates.
    unlocks->Initialize();
    EXPECT_EQ(unlocks->gateLevels.size(), 1001u);
    EXPECT_EQ(unlocks->DragonLevels.size(), 1000u);
    EXPECT_EQ(unlocks->newBalls.size(), 12u);
    EXPECT_EQ(unlocks->GetMyRegion(20001), 1000);
}

TEST_F(UnlockManagerTest, TestTablesReplaceDragonsAndBabyBirds) {
    AppConfig::TEST = true;
    // SetUp built the normal tables, so changing the flag needs another Initialize before the test
    // tables are in place.
    unlocks->Initialize();
    Reach(1);
    EXPECT_TRUE(unlocks->IsUnlocked(DragonTheme::DragonRed));
    EXPECT_FALSE(unlocks->IsUnlocked(DragonTheme::Random));  // no entry in the test table
    EXPECT_TRUE(unlocks->IsUnlocked(BabyBirdTheme::BirdyLightGreen));
    EXPECT_FALSE(unlocks->IsUnlocked(BabyBirdTheme::BirdyPink));
    Reach(5);
    // DragonWitch has no entry in the normal table, so finding it open at 5 shows that the test
    // table is in use.
    EXPECT_TRUE(unlocks->IsUnlocked(DragonTheme::DragonWitch));
    Reach(20000);
    EXPECT_FALSE(unlocks->IsUnlocked(BabyBirdTheme::BirdyPurple));
    EXPECT_FALSE(unlocks->IsUnlocked(BabyBirdTheme::DragonPumpkinBird));
    EXPECT_EQ(unlocks->ToUnlockDragonTheme(5, false), DragonTheme::DragonWitch);
    EXPECT_EQ(unlocks->ToUnlockBabyBirdTheme(6, false), BabyBirdTheme::BirdyYellow);
    // Level 25 gives BirdyOragne in the normal table. None here shows that the table was replaced,
    // not merged with the test entries.
    EXPECT_EQ(unlocks->ToUnlockBabyBirdTheme(25, false), BabyBirdTheme::None);
    // The other tables stay as they are.
    EXPECT_EQ(unlocks->ToUnlockCharacterTheme(90, false), CharacterTheme::Cat);
}

}  // namespace
}  // namespace leveldata_test
