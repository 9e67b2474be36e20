// The star scores are set from the solver's games scored as the level controller scores them: the same game,
// replayed shot for shot through the level controller, ends with the score the generator counted.
#include <gtest/gtest.h>

#include "LevelContentSupport.h"
#include "Orbline/Scripts/Gameplay/Board/BubbleSpecialIds.h"
#include "Orbline/Scripts/Gameplay/Controller/LevelReplay.h"
#include "Orbline/Scripts/Gameplay/Controller/MapHandOver.h"
#include "Orbline/Scripts/Gameplay/LevelGen/LevelBuilder.h"
#include "Orbline/Scripts/Gameplay/LevelPlayerPrefs.h"
#include "Scripts/Ads/AdvManager.h"
#include "Scripts/AppConfig.h"
#include "ZorvLib/Lib/Currency/BillingManager.h"
#include "Scripts/BonusLevelManager.h"
#include "Scripts/LevelUp/LevelUpMonitor.h"
#include "engine/core/Random.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/testing/Host.h"
#include "support/ResetGameStatics.h"

namespace levelcontent_test {
namespace {

/// Levels whose games no random draw of the board can change once the colours are forced: no changing bubbles
/// (they take random colours), no free boost at the level's start, one attack.
bool ReplaysExactly(int level, const BoardLayout& board, const ContentRules& rules) {
    if (level <= 4 || level % LevelCurve::WITCH_GAP == 0) return false;
    for (const auto& [boost, at] : rules.boosts)
        if (at == level) return false;
    for (const auto& [x, y, code] : board.BubbleData())
        if (code > BubbleSpecialIds::CHANGING_BASE) return false;
    return true;
}

class ControllerScoreTest : public ::testing::Test {
protected:
    ControllerScoreTest() : host(Options()) {
        engine::Log::SetConsole(false);
        testsupport::ResetGameStatics();
    }
    ~ControllerScoreTest() override {
        testsupport::ResetGameStatics();
        engine::Log::SetConsole(true);
    }
    static engine::testing::HostOptions Options() {
        engine::testing::HostOptions options;
        options.assetsDir = PLINKORY_ASSETS_DIR;
        return options;
    }
    engine::testing::Host host;
};

TEST_F(ControllerScoreTest, SolverGamesReplayedThroughTheControllerEndWithTheScoreTheGeneratorCounted) {
    const ContentRules rules = GameRules();
    const LevelSolver solver;
    int checked = 0;
    for (int design : {5, 9, 15, 33, 58, 150, 777, 1234, 2718, 3999}) {
        const std::optional<BoardLayout> board = ShippedBoard(design);
        ASSERT_TRUE(board.has_value());
        if (!ReplaysExactly(design, *board, rules)) continue;
        SCOPED_TRACE(design);
        const GlobalData::LevelConfigData row = ShippedRows().at(design);
        const SolveResult game = solver.Play(*board, row.SquirrelBirds, LevelBuilder::GameSeed(design, 0), row.Balls,
                                             LevelBuilder::PointReward());
        if (!game.won) continue;
        LevelGame counted;
        counted.won = true;
        counted.shotsFired = game.shotsFired;
        counted.supply = game.supply;
        counted.score = game.score;

        engine::PlayerPrefs::DeleteAll();
        GlobalData::LoadLevelData(false);
        UnlockManager::Instance()->Initialize();
        engine::Random::Seed(1);
        GlobalData::SetCurrentLevel(design);
        LevelPlayerPrefs::SetUnlock(design);
        LevelReplay::Options options;
        for (const SolvedShot& shot : game.shots) options.shots.push_back({shot.target, shot.code});
        const LevelReplay::Result replay = LevelReplay::Play(options);
        EXPECT_EQ(replay.outcome, LevelReplay::Outcome::Win);
        EXPECT_EQ(replay.score, LevelBuilder::FinalScore(counted, row.Balls));
        ++checked;
        testsupport::ResetGameStatics();
    }
    EXPECT_GE(checked, 5);
}

}  // namespace
}  // namespace levelcontent_test
