// One road for a shot: the same scripted shots on small fixture levels give the same events, score and end
// whether the level runs as the game scene starts it (the game's level data, GlobalData's current level), as the
// replay tool plays it (LevelReplay) or as the solver's session plays it (the level handed over whole); a witch
// level's two attacks score as the solver's two sessions added up.
#include <algorithm>
#include <array>

#include "board/BoardTestSupport.h"
#include "LevelTestSupport.h"
#include "Orbline/Scripts/Gameplay/Board/BubbleIds.h"
#include "Orbline/Scripts/Gameplay/MapData.h"

namespace levelctrl_test {
namespace {

struct CellShot {
    int x;
    int y;
    int code;  ///< 0: as dealt
};

struct RoadCase {
    const char* name;
    std::vector<const char*> rows;  ///< from the ceiling down; "." for an empty cell
    std::vector<CellShot> shots;
    /// What the script must set off on the board, so that the case is about what its name says.
    BoardEventKind shows = BoardEventKind::Popped;
    /// The event's value (-1: any; for LookChanged, a changing bubble's code).
    int value = -1;
};

bool Shows(const RoadCase& c, const BoardEvent& e) {
    if (e.kind != c.shows) return false;
    if (c.shows == BoardEventKind::LookChanged) return e.value > 3000;
    return c.value < 0 || e.value == c.value;
}

// Level 10 of the fixtures: 1 bird, 20 shots, stars 100 / 300 / 500; no free boost. Its board is replaced by the
// case's.
constexpr int LEVEL = 10;

const std::vector<const char*> kSpecials = {"1 2 3 4 5 1 2 3 4 5", "1 1 2 2 3 3 4 4 5 5 1",
                                             "101 2 14 3 502 4 17 5 13 1", "2 2 3 15 4 4 5 16 1 1 2",
                                             "304 3 3 201 4 3005 5 5 503 1", "3 3 4 4 5 5 1 1 2 2 3"};

std::vector<RoadCase> Cases() {
    using K = BoardEventKind;
    return {
        {"PlainWin", {"1 1 101 1 2 2 2 2 2 2"}, {{4, -1, 1}}, K::BirdFreed},
        {"Drop", {"1 1 1 1 2 2 2 2 2 2", ". . 3 3 . . . . . . .", ". . 101"}, {{4, -1, 3}, {5, -1, 2}}, K::Dropped},
        {"Thunder", {"1 1 1 1 1 1 1 1 1 1", "14 2 2 2 2 2 2 2 2 2 101"}, {{0, -2, 2}}, K::SpecialTriggered,
         BubbleIds::THUNDER},
        {"Mushroom", {"1 1 1 1 1 1 1 1 1 1", "2 2 2 17 2 2 2 2 2 2 101"}, {{3, -2, 1}}, K::SpecialTriggered,
         BubbleIds::MUSHROOM},
        {"ColumnThunder", kSpecials, {{7, -6, BubbleIds::THUNDER_VERTICAL}, {6, -6, 1}}, K::SpecialTriggered,
         BubbleIds::THUNDER_VERTICAL},
        {"IronStoneAndFrost", kSpecials, {{3, -6, 3}, {0, -6, 3}, {8, -6, 1}}, K::Unfrozen},
        {"PlusAndMinusOne", kSpecials, {{4, -6, 5}, {9, -6, 5}, {2, -6, 4}}, K::ShotsChanged},
        {"ChangingBubble", kSpecials, {{5, -6, 5}, {1, -6, 3}, {5, -6, 0}}, K::LookChanged},
        {"Bomb", kSpecials, {{5, -6, BubbleIds::BOMB}}, K::SpecialTriggered, BubbleIds::BOMB},
        {"Magic", kSpecials, {{2, -6, BubbleIds::MAGIC}}, K::SpecialTriggered, BubbleIds::MAGIC},
        {"RowBomb", kSpecials, {{8, -6, BubbleIds::ROWBOMB}}, K::SpecialTriggered, BubbleIds::ROWBOMB},
        {"Fireball", kSpecials, {{1, -6, BubbleIds::FIREBALL}}, K::SpecialTriggered, BubbleIds::FIREBALL},
        {"Snake", kSpecials, {{7, -6, BubbleIds::SNAKE}}, K::SpecialTriggered, BubbleIds::SNAKE},
        {"ParachuteBomb", kSpecials, {{4, -5, BubbleIds::PARACHUTEBOMB}}, K::SpecialTriggered,
         BubbleIds::PARACHUTEBOMB},
    };
}

/// What a level did: its board's events, the score after each shot, and its end.
struct Road {
    std::vector<BoardEvent> events;
    std::vector<int> scores;
    /// Where each shot was aimed.
    std::vector<BoardVec2> targets;
    int score = 0;
    LevelResult result = LevelResult::Open;
};

class OneRoadTest : public LevelTest, public ::testing::WithParamInterface<RoadCase> {
protected:
    BoardLayout Board() const { return boardtest::Layout(false, GetParam().rows); }

    /// Plays the script on a started controller until it has ended or the shots are played.
    static void Play(GameplayController& c, const std::vector<CellShot>& shots, Road& road) {
        ASSERT_TRUE(c.RunUntilStill(false));
        for (const CellShot& shot : shots) {
            if (c.result() != LevelResult::Open) break;
            ASSERT_TRUE(RunUntilCanShoot(c));
            road.targets.push_back(Cell(c, shot.x, shot.y));
            ASSERT_TRUE(c.Shoot(road.targets.back(), shot.code));
            ASSERT_TRUE(c.RunUntilStill(false));
            road.scores.push_back(c.CurrentScore);
        }
        // A win runs through its victory sequence (shots turned into points, the win menu's stars).
        ASSERT_TRUE(RunUntil(c, [&] { return c.IsLevelOver() || (c.result() != LevelResult::Win && c.IsStill()); }));
        road.score = c.CurrentScore;
        road.result = c.result();
        road.events = c.board().Events();
    }

    /// As the game scene starts it: GlobalData's current level, its row, the unlock tables.
    Road AsTheGame() {
        GameplayControllerDef def;
        def.layout = Board();
        def.keepEvents = true;
        engine::Random::Seed(31);
        auto c = Start(LEVEL, def);
        EXPECT_TRUE(started);
        Road road;
        if (started) Play(*c, GetParam().shots, road);
        return road;
    }

    /// As the solver's session plays it: the level handed over whole, from the same row.
    Road AsTheSolver() {
        const auto row = GlobalData::GetLevelConfig(LEVEL);
        EXPECT_TRUE(row.has_value());
        LevelSetup setup;
        setup.layout = Board();
        setup.level = LEVEL;
        setup.shots = row->Balls;
        setup.birds = row->SquirrelBirds;
        setup.stars = {row->StarOneScore, row->StarTwoScore, row->StarThreeScore};
        auto table = std::make_shared<IntTable>(GlobalData::PointReward);
        setup.pointReward = table;
        GameplayControllerDef def;
        def.setup = setup;
        def.keepEvents = true;
        engine::Random::Seed(31);
        GameplayController c(def);
        EXPECT_TRUE(c.Start());
        Road road;
        Play(c, GetParam().shots, road);
        return road;
    }
};

TEST_P(OneRoadTest, TheGameTheReplayToolAndTheSolverPlayTheSameLevel) {
    const Road solver = AsTheSolver();
    const Road game = AsTheGame();
    ASSERT_FALSE(solver.events.empty());
    // The script reaches what the case is about.
    EXPECT_TRUE(std::any_of(solver.events.begin(), solver.events.end(),
                            [](const BoardEvent& e) { return Shows(GetParam(), e); }));
    EXPECT_EQ(game.result, solver.result);
    EXPECT_EQ(game.score, solver.score);
    EXPECT_EQ(game.scores, solver.scores);
    ASSERT_EQ(game.events.size(), solver.events.size());
    for (size_t i = 0; i < game.events.size(); ++i)
        ASSERT_EQ(game.events[i], solver.events[i]) << "event " << i << " kind " << static_cast<int>(game.events[i].kind);

    // The replay tool's level mode: the same shots aimed at the same points.
    testsupport::ResetGameStatics();
    GlobalData::LoadLevelData(false);
    UnlockManager::Instance()->Initialize();
    GlobalData::SetCurrentLevel(LEVEL);
    LevelPlayerPrefs::SetUnlock(LEVEL);
    engine::Random::Seed(31);
    LevelReplay::Options options;
    options.def.layout = Board();
    for (size_t i = 0; i < solver.targets.size(); ++i) options.shots.push_back({solver.targets[i], GetParam().shots[i].code});
    const LevelReplay::Result replay = LevelReplay::Play(options);
    EXPECT_EQ(replay.score, solver.score);
    EXPECT_EQ(replay.outcome == LevelReplay::Outcome::Win, solver.result == LevelResult::Win);
    std::vector<int> replayScores;
    for (const LevelReplay::Line& line : replay.lines)
        if (line.kind == LevelReplay::Line::Kind::Shot) replayScores.push_back(line.score);
    EXPECT_EQ(replayScores, solver.scores);
}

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

INSTANTIATE_TEST_SUITE_P(Fixtures, OneRoadTest, ::testing::ValuesIn(Cases()),
                         [](const ::testing::TestParamInfo<RoadCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace levelctrl_test
