// The daily quest hears the level: a scripted win advances the bubble tasks of the colours it broke, the freed
// birds task of the level's bird and the stars task by the win's stars (at least one, at most three).
#include "GameSceneTestSupport.h"
#include "Orbline/Scripts/Gameplay/Controller/GameplayController.h"
#include "Orbline/Scripts/Gameplay/Figures/BubbleThemeItem.h"
#include "ZorvLib/Core/ZorvEnum.h"
#include "ZorvLib/Lib/Quest/ZorvQuestManager.h"

namespace gamescene_test {
namespace {

class GameSceneQuestTest : public GameSceneTest {};

TEST_F(GameSceneQuestTest, AWonLevelAdvancesBubblesBirdsAndStars) {
    // The quest draws from the random source: made before the level, so the level's seeded draws stay the script's.
    ZorvQuestManager* quests = ZorvQuestManager::Instance();
    quests->Initialize();
    OpenLevel(kWinLevel);
    ZorvQuest& quest = quests->ActiveQuest();
    const std::string bird = Zorv::ZorvEnum::ToText(BubbleThemeItem::SelectedBird());
    quest.tasks = {{ZorvQuestType::BUBBLE, "1", 0, 999}, {ZorvQuestType::BUBBLE, "2", 0, 999},
                   {ZorvQuestType::BUBBLE, "3", 0, 999}, {ZorvQuestType::BABY_BIRD, bird, 0, 99},
                   {ZorvQuestType::STARS, "STARS", 0, 99}};
    for (const ScriptedShot& shot : WinScript()) {
        ASSERT_TRUE(WaitForShot());
        ForceLoaded(shot.colour);
        ShootAt(shot.target);
        ASSERT_TRUE(StepUntil([this] { return Rules().IsStill() || Rules().IsLevelOver(); }));
    }
    ASSERT_TRUE(StepUntil([this] { return Rules().IsLevelOver(); }, 20000));
    ASSERT_TRUE(StepUntil([this] { return Rules().IsStill(); }, 2000));
    ASSERT_EQ(Rules().phase(), LevelPhase::WinMenu);
    host->Step(60);

    const int bursts = quest.tasks[0].counter + quest.tasks[1].counter + quest.tasks[2].counter;
    EXPECT_GT(bursts, 0);
    EXPECT_EQ(quest.tasks[3].counter, Rules().futureCurrentSquirrel);
    EXPECT_GT(quest.tasks[3].counter, 0);
    EXPECT_EQ(quest.tasks[4].counter, std::clamp(Rules().GetStar(), 1, 3));
}

}  // namespace
}  // namespace gamescene_test
