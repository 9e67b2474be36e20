// One road for a witch level: its two attacks, played as the game plays them (the first attack's board giving way
// to the second's with the score kept), score as the solver's two sessions of its two designs added up. The one
// road's table of fixture cases is played through the game scene (tests/gamescene/OneRoadTest.cpp).
#include "LevelTestSupport.h"
#include "Orbline/Scripts/Gameplay/MapData.h"

namespace levelctrl_test {
namespace {

class WitchRoadTest : public LevelTest {
protected:
    /// One attack as the solver's session plays it: its own board file and row.
    static int PlayAttack(int boardLevel, int row, bool victory, BoardVec2 target, int code, LevelResult& result) {
        MapData map;
        EXPECT_TRUE(map.LoadData(boardLevel));
        const GlobalData::LevelConfigData config = GlobalData::LevelConfigDataMap.at(row);
        LevelSetup setup;
        setup.layout = BoardLayout::FromBubbleData(map.isStartWithLeft, map.MapSizeY, map.BubbleData);
        setup.level = 100;
        setup.shots = config.Balls;
        setup.birds = config.SquirrelBirds;
        setup.pointReward = std::make_shared<IntTable>(GlobalData::PointReward);
        setup.victorySteps = victory;
        GameplayControllerDef def;
        def.setup = setup;
        GameplayController c(def);
        EXPECT_TRUE(c.Start());
        EXPECT_TRUE(c.RunUntilStill(true));
        EXPECT_TRUE(RunUntilCanShoot(c));
        EXPECT_TRUE(c.Shoot(target, code));
        EXPECT_TRUE(RunUntil(c, [&] { return victory ? c.IsLevelOver() : c.IsStill(); }));
        result = c.result();
        return c.CurrentScore;
    }
};

TEST_F(WitchRoadTest, BothAttacksScoreAsTheSolversTwoSessionsAddedUp) {
    // Level 100: its first attack on board 100 (row 100), its second on board 10100 (row 10100), one shot each.
    const BoardVec2 target{-1.7f, 3.15f};
    auto c = Start(100);
    ASSERT_TRUE(started);
    ASSERT_TRUE(RunUntilCanShoot(*c));
    ASSERT_TRUE(c->Shoot(target, 1));
    ASSERT_TRUE(RunUntil(*c, [&] { return c->FirstAttackEnded() && c->CanShoot(); }));
    const int firstAttack = c->CurrentScore;
    ASSERT_TRUE(c->Shoot(target, 3));
    ASSERT_TRUE(RunUntil(*c, [&] { return c->IsLevelOver(); }));
    EXPECT_EQ(c->result(), LevelResult::Win);

    LevelResult first = LevelResult::Open;
    LevelResult second = LevelResult::Open;
    const int a = PlayAttack(100, 100, false, target, 1, first);
    const int b = PlayAttack(10100, 10100, true, target, 3, second);
    EXPECT_EQ(first, LevelResult::Win);
    EXPECT_EQ(second, LevelResult::Win);
    EXPECT_EQ(a, firstAttack);
    EXPECT_EQ(a + b, c->CurrentScore);
}

}  // namespace
}  // namespace levelctrl_test
