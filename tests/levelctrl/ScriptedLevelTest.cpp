// Whole levels played from a script on the fixture boards, through the controller in this process and through
// the replay tool as a program: exact scores, stars, shots left and saved progress.
//
// Fixture levels (tests/data/levelctrl/MapData; the score table is the packaged one: combo column 50 per step,
// drop column 10 + 10 per row, remaining-shot column 100 + 10 per row):
//   1  ceiling 1 1 (bird 1) 2 2 2; 5 shots; stars 100 / 500 / 700
//   2  ceiling 1 1 2 2 2, a 3 and a bird 3 hanging from the two 1s; 5 shots
//   3  ceiling of ten 2s, below it 3, a thunder and a bird 1 in one row; 5 shots
//   4  as level 1 with 1 shot
//   100 witch level: 1 1 (bird 1) 2 2 with 5 shots; its second attack 10100: 3 3 (bird 3) 4 4 with 4 shots;
//       stars 200 / 900 / 1500 from row 100 (row 10100 says 9999)
#include <unistd.h>

#include <filesystem>

#include "LevelTestSupport.h"
#include "Orbline/Scripts/Gameplay/LevelPlayerPrefs.h"
#include "support/CommandRun.h"

namespace levelctrl_test {
namespace {

struct Script {
    const char* name;
    int level;
    std::vector<LevelReplay::Shot> script;
    LevelReplay::ContinueChoice choice;
    int gems;
    std::vector<int> shotScores;  ///< score after each shot
    int score;
    int stars;
    int shots;  ///< turned into points at the win
    int totalStars;
    int maxUnlocked;
    int gemsLeft;
};

// Scores by hand (pops and falls 10 each, combo row c of column 1, drop rows n..0 of column 2, left-over shots
// 10 each plus rows n..0 of column 3):
//   1: 4 pops 40 + combo 50 = 90, the three 2s fall with everything 30: 120; 4 shots left: 40 + 600 = 760.
//   2: 3 pops 30 + 50, the 3 and the bird fall (rows 2, 1, 0: 60) and score 20: 160, the 2s fall 30: 190;
//      4 shots left: 830.
//   3: the thunder's row pops 3 bubbles: 30; the shot under it falls (rows 1, 0: 30) and scores 10; the ten 2s
//      fall 100: 170; 4 shots left: 810.
//   4: the first shot bursts nothing and the only shot is gone; a continue for 10 gems gives 9; the next pops 4
//      (40 + combo 50) and four fall (40): 130; 8 shots left: 80 + rows 8..0 (1260) = 1470.
//   100: the first attack as level 1 with two 2s: 110; the second keeps the score, its combo starts again: 220;
//      3 of its 4 shots left: 30 + 460 = 710, one star by row 100.
std::vector<Script> Scripts() {
    using C = LevelReplay::ContinueChoice;
    return {
        {"plain win", 1, {{{-1.7f, 3.15f}, 1}}, C::Decline, 0, {120}, 760, 3, 4, 3, 2, 0},
        {"hanging cluster", 2, {{{-1.275f, 3.15f}, 1}}, C::Decline, 0, {190}, 830, 3, 4, 3, 3, 0},
        {"thunder", 3, {{{-0.1f, 2.725f}, 5}}, C::Decline, 0, {170}, 810, 3, 4, 3, 4, 0},
        {"defeat, paid continue, win", 4, {{{0.5f, 3.15f}, 3}, {{-1.7f, 3.15f}, 1}}, C::Gems, 25, {0, 130}, 1470, 3,
         8, 3, 5, 15},
        {"witch level", 100, {{{-1.7f, 3.15f}, 1}, {{-1.7f, 3.15f}, 3}}, C::Decline, 0, {110, 220}, 710, 1, 3, 1,
         101, 0},
    };
}

class ScriptedLevelTest : public LevelTest {};

TEST_F(ScriptedLevelTest, ScriptsEndWithTheirScoresStarsAndSavedProgress) {
    for (const Script& script : Scripts()) {
        SCOPED_TRACE(script.name);
        testsupport::ResetGameStatics();
        engine::PlayerPrefs::DeleteAll();
        GlobalData::LoadLevelData(false);
        UnlockManager::Instance()->Initialize();
        engine::Random::Seed(0);
        ItemManager::Instance()->SetGems(script.gems);
        GlobalData::SetCurrentLevel(script.level);
        LevelPlayerPrefs::SetUnlock(script.level);

        LevelReplay::Options options;
        options.shots = script.script;
        options.continueChoice = script.choice;
        const LevelReplay::Result r = LevelReplay::Play(options);

        EXPECT_EQ(r.outcome, LevelReplay::Outcome::Win);
        std::vector<int> scores;
        for (const auto& line : r.lines)
            if (line.kind == LevelReplay::Line::Kind::Shot) scores.push_back(line.score);
        EXPECT_EQ(scores, script.shotScores);
        EXPECT_EQ(r.score, script.score);
        EXPECT_EQ(r.stars, script.stars);
        EXPECT_EQ(r.shots, script.shots);
        EXPECT_EQ(r.savedScore, script.score);
        EXPECT_EQ(LevelPlayerPrefs::GetScore(script.level), script.score);
        EXPECT_EQ(r.totalStars, script.totalStars);
        EXPECT_EQ(r.maxUnlockedLevel, script.maxUnlocked);
        EXPECT_EQ(r.gems, script.gemsLeft);
        EXPECT_EQ(MapHandOver::NewUnlockedLevel, script.level + 1);
        EXPECT_TRUE(MapHandOver::needUpdateMoveSquirrelIcon);
    }
}

TEST_F(ScriptedLevelTest, ALostLevelStoresNothing) {
    GlobalData::SetCurrentLevel(4);
    LevelPlayerPrefs::SetUnlock(4);
    LevelReplay::Options options;
    options.shots = {{{0.5f, 3.15f}, 3}, {{-1.7f, 3.15f}, 1}};
    options.continueChoice = LevelReplay::ContinueChoice::Gems;  // with no gems: the shop opens, then decline
    const LevelReplay::Result r = LevelReplay::Play(options);
    EXPECT_EQ(r.outcome, LevelReplay::Outcome::Lose);
    ASSERT_EQ(r.lines.size(), 2u);
    EXPECT_FALSE(r.lines[1].taken);
    EXPECT_EQ(r.score, 0);
    EXPECT_EQ(LevelPlayerPrefs::GetScore(4), 0);
    EXPECT_FALSE(engine::ObscuredPrefs::HasKey("ScoreLevel-4"));
    EXPECT_EQ(LevelPlayerPrefs::GetMaxUnlockedLevel(), 4);
}

// ---- the replay tool as a program --------------------------------------------------------------------------------

using ToolRun = testsupport::CommandRun;

ToolRun Replay(const std::string& arguments) {
    return ToolRun::Of(std::string(PLINKORY_BINARY_DIR) + "/plinkory-replay --assets " + kLevelData + " " + arguments +
                       " 2>/dev/null");
}

class ReplayLevelTool : public ::testing::Test {
protected:
    void SetUp() override {
        dataDir = std::filesystem::temp_directory_path() /
                  ("plinkory-levelctrl-" + std::to_string(::getpid()) + "-" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dataDir);
    }
    void TearDown() override { std::filesystem::remove_all(dataDir); }
    std::string DataDir() const { return " --data-dir " + dataDir.string(); }

    std::filesystem::path dataDir;
};

TEST_F(ReplayLevelTool, PlainWinLinesAndTheSavedProgress) {
    const ToolRun run = Replay("--level 1 --shot -1.7,3.15:1" + DataDir());
    EXPECT_EQ(run.code, 0);
    EXPECT_EQ(run.out,
              "{\"shot\": 1, \"landed\": [1, -1], \"popped\": 4, \"dropped\": 3, \"birds\": 1, \"bubbles\": 0, "
              "\"score\": 120}\n"
              "{\"result\": \"win\", \"score\": 760, \"stars\": 3, \"shots\": 4, \"bubbles\": 0, \"birds\": 1, "
              "\"gems\": 0, \"saved\": {\"ScoreLevel-1\": 760, \"TotalStars\": 3, \"MaxUnlockedLevel\": 2}}\n");
    // The progress is on disk: a worse replay keeps the best score and the stars.
    const ToolRun again = Replay("--level 1 --shot 0.5,3.15:3 --shot -1.7,3.15:1" + DataDir());
    EXPECT_NE(again.out.find("\"saved\": {\"ScoreLevel-1\": 760, \"TotalStars\": 3, \"MaxUnlockedLevel\": 2}"),
              std::string::npos)
        << again.out;
}

TEST_F(ReplayLevelTool, DefeatThenAPaidContinueThenAWin) {
    const ToolRun run = Replay("--level 4 --gems 25 --continue gems --shot 0.5,3.15:3 --shot -1.7,3.15:1" + DataDir());
    EXPECT_EQ(run.code, 0);
    EXPECT_EQ(run.out,
              "{\"shot\": 1, \"landed\": [6, 0], \"popped\": 0, \"dropped\": 0, \"birds\": 0, \"bubbles\": 7, "
              "\"score\": 0}\n"
              "{\"continue\": \"gems\", \"price\": 10, \"taken\": true, \"shots\": 9}\n"
              "{\"shot\": 2, \"landed\": [1, -1], \"popped\": 4, \"dropped\": 4, \"birds\": 1, \"bubbles\": 0, "
              "\"score\": 130}\n"
              "{\"result\": \"win\", \"score\": 1470, \"stars\": 3, \"shots\": 8, \"bubbles\": 0, \"birds\": 1, "
              "\"gems\": 15, \"saved\": {\"ScoreLevel-4\": 1470, \"TotalStars\": 3, \"MaxUnlockedLevel\": 5}}\n");
    // The gems left were kept; a declined continue loses the level and saves no score.
    const ToolRun lost = Replay("--level 4 --continue decline --shot 0.5,3.15:3 --shot -1.7,3.15:1" + DataDir());
    EXPECT_NE(lost.out.find("{\"continue\": \"decline\", \"price\": 10, \"taken\": false, \"shots\": 0}"),
              std::string::npos)
        << lost.out;
    EXPECT_NE(lost.out.find("\"result\": \"lose\", \"score\": 0, \"stars\": 0"), std::string::npos) << lost.out;
    EXPECT_NE(lost.out.find("\"gems\": 15, \"saved\": {\"ScoreLevel-4\": 1470"), std::string::npos) << lost.out;
}

TEST_F(ReplayLevelTool, WitchLevelPlaysBothAttacksWithTheScoreKept) {
    const ToolRun run = Replay("--level 100 --shot -1.7,3.15:1 --shot -1.7,3.15:3");
    EXPECT_EQ(run.code, 0);
    EXPECT_EQ(run.out,
              "{\"shot\": 1, \"landed\": [1, -1], \"popped\": 4, \"dropped\": 2, \"birds\": 1, \"bubbles\": 0, "
              "\"score\": 110}\n"
              "{\"shot\": 2, \"landed\": [1, -1], \"popped\": 4, \"dropped\": 2, \"birds\": 1, \"bubbles\": 0, "
              "\"score\": 220}\n"
              "{\"result\": \"win\", \"score\": 710, \"stars\": 1, \"shots\": 3, \"bubbles\": 0, \"birds\": 1, "
              "\"gems\": 0, \"saved\": {\"ScoreLevel-100\": 710, \"TotalStars\": 1, \"MaxUnlockedLevel\": 101}}\n");
}

TEST_F(ReplayLevelTool, ALevelThatCannotStartOrBadArgumentsExitWithTwo) {
    for (const std::string& arguments :
         {std::string("--level 8 --shot 0,1"), std::string("--level 4001 --shot 0,1"), std::string("--level 0 --shot 0,1"),
          std::string("--level 1"), std::string("--level 1 --shot 0,1 --continue maybe"),
          std::string("--level 1 --shot 0,1 --shots 3"), std::string("--level 1 --board x --shot 0,1")}) {
        const ToolRun run = Replay(arguments);
        EXPECT_EQ(run.code, 2) << arguments;
        EXPECT_TRUE(run.out.empty()) << arguments << ": " << run.out;
    }
}

}  // namespace
}  // namespace levelctrl_test
