// One road for a shot: the same shots on small fixture levels give the same board events, scores and end whether
// the level is played in the game scene (a finger's presses and releases, the scene's views, sounds, tutorials and
// their random draws all running), as the solver's session plays it (the level handed over whole), or as the
// replay tool plays it (LevelReplay). The rules draw from a random stream of their own, so the screen's draws
// change no deal.
#include <algorithm>
#include <array>

#include "board/BoardTestSupport.h"
#include "gamescene/GameSceneTestSupport.h"
#include "Orbline/Scripts/Gameplay/Board/BubbleIds.h"
#include "Orbline/Scripts/Gameplay/Controller/LevelReplay.h"
#include "Orbline/Scripts/Gameplay/GlobalData.h"
#include "Orbline/Scripts/Gameplay/LevelPlayerPrefs.h"
#include "Orbline/Scripts/Gameplay/Scene/GameplayControllerComponent.h"
#include "Scripts/UnlockManager.h"
#include "support/ResetGameStatics.h"

namespace gamescene_test {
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

// Level 25 of the game scene's fixtures: 30 shots, stars 300 / 800 / 1400, no free boost, tutorial or new-bubble
// card. Its board is replaced by the case's (the birds follow the board).
constexpr int LEVEL = kWinLevel;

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

/// The rules' random stream of every side.
constexpr uint64_t SEED = 31;

/// What a level did: its board's events, the score after each shot, and its end.
struct Road {
    std::vector<BoardEvent> events;
    std::vector<int> scores;
    /// Where each shot was aimed (on the scene's side: the world point its finger's pixel stands for).
    std::vector<BoardVec2> targets;
    int score = 0;
    LevelResult result = LevelResult::Open;
};

bool Ended(const GameplayController& c) { return c.IsLevelOver() || (c.result() != LevelResult::Win && c.IsStill()); }

class OneRoadTest : public GameSceneTest, public ::testing::WithParamInterface<RoadCase> {
protected:
    BoardLayout Board() const { return boardtest::Layout(false, GetParam().rows); }

    /// In the game scene, by finger: the loaded bubble given the shot's code, a press at the cell and the release.
    Road InTheScene() {
        Road road;
        OpenLevel(LEVEL, 5, [this, &road](GameplayControllerDef& def) {
            def.layout = Board();
            def.randomSeed = SEED;
            // From the level's first frame on, as the solver's side keeps them.
            Level()->onBoardEvent.Add(Level()->gameObject(), [&road](const BoardEvent& e) { road.events.push_back(e); });
        });
        EXPECT_NE(Level(), nullptr);
        if (Level() == nullptr) return road;
        EXPECT_TRUE(StepUntil([this] { return Level()->rules() != nullptr && Rules().IsStill(); }));
        for (const CellShot& shot : GetParam().shots) {
            if (Rules().result() != LevelResult::Open) break;
            EXPECT_TRUE(WaitForShot());
            if (shot.code != 0) ForceLoaded(shot.code);
            const BoardVec2 cell = Rules().board().position + Rules().board().CellPosition(shot.x, shot.y);
            road.targets.push_back(ShootAt(cell));
            EXPECT_TRUE(StepUntil([this] { return Rules().IsStill(); }));
            road.scores.push_back(Rules().CurrentScore);
        }
        // A win runs through its victory sequence (shots turned into points, the win menu's stars).
        EXPECT_TRUE(StepUntil([this] { return Ended(Rules()); }, 20000));
        road.score = Rules().CurrentScore;
        road.result = Rules().result();
        return road;
    }

    /// As the solver's session plays it: the level handed over whole, from the same row, at the scene's points.
    Road AsTheSolver(const std::vector<BoardVec2>& targets) {
        const auto row = GlobalData::GetLevelConfig(LEVEL);
        EXPECT_TRUE(row.has_value());
        Road road;
        if (!row) return road;
        LevelSetup setup;
        setup.layout = Board();
        setup.level = LEVEL;
        setup.shots = row->Balls;
        setup.birds = row->SquirrelBirds;
        setup.stars = {row->StarOneScore, row->StarTwoScore, row->StarThreeScore};
        setup.pointReward = std::make_shared<IntTable>(GlobalData::PointReward);
        GameplayControllerDef def;
        def.setup = setup;
        def.keepEvents = true;
        def.randomSeed = SEED;
        GameplayController c(def);
        EXPECT_TRUE(c.Start());
        EXPECT_TRUE(c.RunUntilStill(false));
        for (size_t i = 0; i < targets.size() && c.result() == LevelResult::Open; ++i) {
            for (int f = 0; f < 6000 && !c.CanShoot(); ++f) c.StepFrame();
            EXPECT_TRUE(c.CanShoot());
            // The code as the scene's side gave it: to the loaded bubble, before the press.
            if (const int code = GetParam().shots[i].code; code != 0) {
                c.board().bubble(c.loadedBubble()).SetBubbleColor(code, false, c.board());
                c.UpdateDotColor(true);
            }
            EXPECT_TRUE(c.Shoot(targets[i]));
            EXPECT_TRUE(c.RunUntilStill(false));
            road.scores.push_back(c.CurrentScore);
        }
        for (int f = 0; f < 20000 && !Ended(c); ++f) c.StepFrame();
        road.score = c.CurrentScore;
        road.result = c.result();
        road.events = c.board().Events();
        return road;
    }
};

TEST_P(OneRoadTest, TheGameSceneTheSolverAndTheReplayToolPlayTheSameLevel) {
    // A finger touches a pixel, not the cell's centre: the scene's level may end before the script does, and the
    // other sides aim where the scene's finger did.
    const Road game = InTheScene();
    ASSERT_FALSE(game.targets.empty());
    const Road solver = AsTheSolver(game.targets);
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
    GlobalData::LoadLevelData(true);
    UnlockManager::Instance()->Initialize();
    GlobalData::SetCurrentLevel(LEVEL);
    LevelPlayerPrefs::SetUnlock(LEVEL);
    LevelReplay::Options options;
    options.def.layout = Board();
    options.def.randomSeed = SEED;
    for (size_t i = 0; i < game.targets.size(); ++i) options.shots.push_back({game.targets[i], GetParam().shots[i].code});
    const LevelReplay::Result replay = LevelReplay::Play(options);
    EXPECT_EQ(replay.score, solver.score);
    EXPECT_EQ(replay.outcome == LevelReplay::Outcome::Win, solver.result == LevelResult::Win);
    std::vector<int> replayScores;
    for (const LevelReplay::Line& line : replay.lines)
        if (line.kind == LevelReplay::Line::Kind::Shot) replayScores.push_back(line.score);
    EXPECT_EQ(replayScores, solver.scores);
}

INSTANTIATE_TEST_SUITE_P(Fixtures, OneRoadTest, ::testing::ValuesIn(Cases()),
                         [](const ::testing::TestParamInfo<RoadCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace gamescene_test
