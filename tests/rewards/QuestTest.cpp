// The daily quest: its 04:00-to-04:00 window at 03:59 and 04:01 local time, the day's generation (two or three
// distinct tasks, at least one after validation, the reward's quantity), the game's reports advancing the tasks,
// the reward claimed across a kill, a stored quest that cannot be read, and the end of the day replacing it.
#include <set>
#include <string>

#include "gifts/GiftTestSupport.h"
#include "ZorvLib/Lib/Quest/ZorvQuestManager.h"
#include "engine/storage/ObscuredPrefs.h"

namespace gifts_test {
namespace {

/// 2024-03-11 03:59:00 UTC (the tests run in UTC).
constexpr int64_t BEFORE_FOUR_MS = 1'710'129'540'000;

class QuestTest : public GiftTest {
protected:
    static ZorvQuestManager* Quests() { return ZorvQuestManager::Instance(); }
    static Zorv::DateTime Local(int day, int hour, int minute) {
        return Zorv::DateTime(2024, 3, day, hour, minute, 0, Zorv::DateTimeKind::Local);
    }
    static void Complete(ZorvQuest& quest) {
        for (ZorvQuestTask& t : quest.tasks) t.counter = t.endCounter;
    }
};

TEST_F(QuestTest, TheWindowTurnsAtFourInTheMorning) {
    engine::Clock::FreezeAtMs(BEFORE_FOUR_MS);
    Quests()->Initialize();
    const ZorvQuest early = Quests()->ActiveQuest();
    EXPECT_EQ(early.start, Local(10, 4, 0));
    EXPECT_EQ(early.end, Local(11, 4, 0));
    EXPECT_TRUE(early.IsActive());

    // 04:01: the day is over; the next Initialize (a resume) brings today's quest.
    Advance(120.0);
    EXPECT_FALSE(Quests()->ActiveQuest().IsActive());
    Quests()->RefreshPause();
    EXPECT_EQ(Quests()->ActiveQuest().start, Local(11, 4, 0));
    EXPECT_EQ(Quests()->ActiveQuest().end, Local(12, 4, 0));
}

TEST_F(QuestTest, EachDayHasTwoOrThreeDistinctTasksAndAFittingReward) {
    for (int seed = 1; seed <= 40; ++seed) {
        engine::Random::Seed(static_cast<uint32_t>(seed));
        Quests()->RefreshQuest();
        const ZorvQuest& quest = Quests()->ActiveQuest();
        SCOPED_TRACE("seed " + std::to_string(seed));
        ASSERT_GE(quest.tasks.size(), 1u);
        ASSERT_LE(quest.tasks.size(), 3u);
        std::set<std::pair<int, std::string>> seen;
        for (const ZorvQuestTask& t : quest.tasks) {
            EXPECT_TRUE(seen.insert({static_cast<int>(t.type), t.identifier}).second) << t.ToString();
            // The unlock tables never open the witch or the peek booster.
            EXPECT_NE(t.type, ZorvQuestType::DRAGON);
            EXPECT_NE(t.identifier, "PeekUp");
            EXPECT_EQ(t.counter, 0);
        }
        if (quest.reward.type == GiftType::LIFE) {
            EXPECT_EQ(quest.reward.quantity, 3);
        }
        if (quest.reward.type != GiftType::LIFE && quest.reward.type != GiftType::GEMS) {
            EXPECT_EQ(quest.reward.quantity, 1);
        }
        EXPECT_NE(quest.reward.type, GiftType::JACKPOT);
    }
}

TEST_F(QuestTest, TheGamesReportsAdvanceOnlyTheMatchingTasks) {
    Quests()->Initialize();
    ZorvQuest& quest = Quests()->ActiveQuest();
    quest.tasks = {{ZorvQuestType::BUBBLE, "2", 0, 300},
                   {ZorvQuestType::STARS, "STARS", 0, 15},
                   {ZorvQuestType::BOOST, "Bomb", 0, 2},
                   {ZorvQuestType::BABY_BIRD, "BirdyPink", 0, 5}};
    Quests()->BallBursed(2);
    Quests()->BallBursed(2);
    Quests()->BallBursed(3);
    Quests()->LevelWon(0);
    Quests()->LevelWon(5);
    Quests()->BoostUsed(BoostType::Bomb);
    Quests()->BoostUsed(BoostType::Arrow);
    Quests()->BabyBirdFreed(BabyBirdTheme::BirdyPink);
    EXPECT_EQ(quest.tasks[0].counter, 2);
    // A win with no star still counts one; more than three count three.
    EXPECT_EQ(quest.tasks[1].counter, 4);
    EXPECT_EQ(quest.tasks[2].counter, 1);
    EXPECT_EQ(quest.tasks[3].counter, 1);
    EXPECT_FALSE(quest.IsCompleted());
}

TEST_F(QuestTest, AClaimedRewardStaysClaimedAcrossAKill) {
    Quests()->Initialize();
    Complete(Quests()->ActiveQuest());
    Quests()->MarkAwarded();
    Kill();
    Quests()->Initialize();
    EXPECT_TRUE(Quests()->ActiveQuest().IsAwarded);
    EXPECT_TRUE(Quests()->ActiveQuest().IsCompleted());
}

TEST_F(QuestTest, ProgressIsStoredAtPauseAndAnUnreadableQuestIsReplaced) {
    Quests()->Initialize();
    ZorvQuest& quest = Quests()->ActiveQuest();
    quest.tasks = {{ZorvQuestType::BUBBLE, "1", 0, 200}};
    Quests()->BallBursed(1);
    Relaunch();
    Quests()->Initialize();
    ASSERT_EQ(Quests()->ActiveQuest().tasks.size(), 1u);
    EXPECT_EQ(Quests()->ActiveQuest().tasks[0].counter, 1);

    engine::ObscuredPrefs::SetString(ZorvQuestManager::PP_KEY_ACTIVE_QUEST, "{broken");
    Quests()->Initialize();
    EXPECT_TRUE(Quests()->ActiveQuest().IsActive());
    EXPECT_GE(Quests()->ActiveQuest().tasks.size(), 1u);
    EXPECT_FALSE(log.Errors().empty());
}

}  // namespace
}  // namespace gifts_test
