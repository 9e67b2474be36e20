// The shipped level data: every row and board present and read cleanly by the game's readers, birds as the rows
// say, colours the board deals, the rules of levels 1 to 4 and of the levels that introduce a bubble kind,
// replayed levels pointing at designs, and the score and treasure-box tables.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <set>

#include "LevelContentSupport.h"
#include "Orbline/Scripts/Gameplay/Board/BubbleBoard.h"
#include "Orbline/Scripts/Gameplay/Board/BubbleIds.h"
#include "Orbline/Scripts/Gameplay/Board/BubbleSpecialIds.h"
#include "Orbline/Scripts/Gameplay/LevelGen/BoardCells.h"
#include "Orbline/Scripts/Gameplay/LevelGen/BoardDesigner.h"
#include "Orbline/Scripts/Gameplay/LevelGen/ShapeTemplates.h"
#include "Orbline/Scripts/Gameplay/LevelGen/LevelTables.h"
#include "Orbline/Scripts/Utilities/ZorvMapAchievementReader.h"
#include "engine/scene/Resources.h"

namespace levelcontent_test {
namespace {

// Up to this level a configuration row holds real star scores. In the replayed rows above it, the
// first star column holds the number of the design to play instead.
constexpr int DESIGNED = LevelCurve::LAST_DESIGNED_LEVEL;

/// Whether a board cell's code is one the generator may ship: a colour the board deals (1 .. 7), possibly with a
/// bird, frost, plus-one or minus-one, or changing; iron, thunder, stone or mushroom; bonus rewards on the bonus
/// board only.
bool Shippable(int code, bool bonusBoard) {
    if (code >= 1 && code <= 7) return true;
    if (code == BubbleIds::IRON || code == BubbleIds::THUNDER || code == BubbleIds::STONE ||
        code == BubbleIds::MUSHROOM)
        return true;
    // Changing bubbles run from CHANGING_BASE + 1 to CHANGING_BASE + 7, one for each colour. They
    // must be settled before the split below, which would take their digits for a colour and an
    // extra.
    if (code > BubbleSpecialIds::CHANGING_BASE) return code <= BubbleSpecialIds::CHANGING_BASE + 7;
    // The remaining codes are colour * 100 + extra, so 305 would be colour 3 with extra 5. Codes
    // from 8 to 99 that were not matched above give colour 0 and are refused, as is everything
    // from 800 up.
    const int colour = code / 100;
    const int extra = code % 100;
    if (colour < 1 || colour > 7) return false;
    // On the bonus board a coloured bubble may carry a bonus reward and nothing else, so a bird or
    // frost there is refused even though other boards may have it.
    if (bonusBoard) return BubbleSpecialIds::IsBonusBubble(extra);
    return extra == BubbleSpecialIds::RESCUE_BIRD || extra == BubbleSpecialIds::PLUS_ONE_BUBBLE ||
           extra == BubbleSpecialIds::MINUS_ONE_BUBBLE || extra == BubbleSpecialIds::FROSTY_BUBBLE;
}

/// Whether a code is a bubble of the kind.
bool IsKind(int code, SpecialKind kind) {
    // Limits the remainder tests below to codes built as colour and extra. Without the upper
    // bound, a changing bubble whose last two digits happened to match would count as frost,
    // plus-one or minus-one.
    const bool extra = code > 100 && code < BubbleSpecialIds::CHANGING_BASE;
    switch (kind) {
    case SpecialKind::Iron: return code == BubbleIds::IRON;
    case SpecialKind::Thunder: return code == BubbleIds::THUNDER;
    case SpecialKind::Stone: return code == BubbleIds::STONE;
    case SpecialKind::Mushroom: return code == BubbleIds::MUSHROOM;
    case SpecialKind::Changing: return code > BubbleSpecialIds::CHANGING_BASE;
    case SpecialKind::Frost: return extra && code % 100 == BubbleSpecialIds::FROSTY_BUBBLE;
    case SpecialKind::MinusOne: return extra && code % 100 == BubbleSpecialIds::MINUS_ONE_BUBBLE;
    case SpecialKind::PlusOne: return extra && code % 100 == BubbleSpecialIds::PLUS_ONE_BUBBLE;
    // Count is the number of kinds and matches no bubble. Naming it in place of a default lets a
    // compiler that checks enum switches point out a new kind that has no case here.
    case SpecialKind::Count: break;
    }
    return false;
}

bool HasKind(const BoardLayout& board, SpecialKind kind) {
    for (const auto& [x, y, code] : board.BubbleData())
        if (IsKind(code, kind)) return true;
    return false;
}

// Reads each design's board once for the whole suite, as several tests walk through thousands of
// them. The tests share the boards and must not change them.
class ShippedTablesTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // The recorder has to exist before the first board is read, or the reader's complaints
        // would be missed. Its lines are kept in boardWarnings, because it is gone when this
        // function ends.
        LogLines log;
        for (int design : LevelCurve::Designs()) boards[design] = ShippedBoard(design);
        boardWarnings = log.Lines();
    }
    // Only for a design that is known to have loaded: at() throws for a number outside the
    // designs, but a board that failed to load is an empty optional, which must not be
    // dereferenced.
    static const BoardLayout& Board(int design) { return *boards.at(design); }

    static inline std::map<int, std::optional<BoardLayout>> boards;
    static inline std::vector<std::string> boardWarnings;
};

TEST_F(ShippedTablesTest, ConfigurationHasEveryRowOnceAndReadsCleanly) {
    const FileData& table = ShippedConfig();
    EXPECT_TRUE(table.IsComplete());
    EXPECT_GT(table.Version, 0);
    std::vector<int> expected;
    for (int level = 1; level <= 10000; ++level) expected.push_back(level);
    for (int level = 10100; level <= 20000; level += 100) expected.push_back(level);
    // Levels 1 to 10000 and the hundred second attacks from 10100 to 20000 make 10100 rows. The
    // test stops on a different count, because the loop below uses r as an index into expected.
    ASSERT_EQ(table.Data.Rows(), static_cast<int>(expected.size()));
    for (int r = 0; r < table.Data.Rows(); ++r) {
        SCOPED_TRACE(r);
        EXPECT_EQ(table.Data(r, 0), r + 1);  // the running number
        EXPECT_EQ(table.Data(r, 1), expected[static_cast<size_t>(r)]);
        EXPECT_GE(table.Data(r, 2), 1);
        EXPECT_GE(table.Data(r, 3), 1);
    }
    for (const auto& [level, row] : ShippedRows()) {
        // Second attacks of designed witch levels have scores of their own and are checked too.
        // Replayed rows are skipped, as their first star column is a design number and need not be
        // below the second.
        const bool designed = level <= DESIGNED || (level > 10000 && level <= 10000 + DESIGNED);
        if (!designed) continue;
        SCOPED_TRACE(level);
        EXPECT_LT(0, row.StarOneScore);
        EXPECT_LT(row.StarOneScore, row.StarTwoScore);
        EXPECT_LT(row.StarTwoScore, row.StarThreeScore);
    }
}

TEST_F(ShippedTablesTest, EveryBoardLoadsCleanlyAndCountsTheBirdsOfItsRow) {
    // GoogleTest evaluates the streamed message only when the check fails, so front() is not
    // called on an empty list.
    EXPECT_TRUE(boardWarnings.empty()) << boardWarnings.front();
    for (int design : LevelCurve::Designs()) {
        SCOPED_TRACE(design);
        ASSERT_TRUE(boards.at(design).has_value());
        const BoardLayout& board = Board(design);
        const bool bonus = design == LevelCurve::BONUS_BOARD;
        EXPECT_GE(board.MapSizeY(), 5);
        EXPECT_LE(board.MapSizeY(), 30);
        for (const auto& [x, y, code] : board.BubbleData()) EXPECT_TRUE(Shippable(code, bonus)) << code;
        // Everything hangs from the ceiling row: nothing falls before the first shot.
        BoardLayout hanging = board;
        // Works on a copy, as it removes cells in place. Equal cell lists afterwards mean that it
        // found nothing loose.
        ShapeTemplates::KeepHanging(hanging);
        EXPECT_EQ(hanging.BubbleData(), board.BubbleData());
        if (bonus) {
            // The bonus board is left here because it has no birds and its row is not looked up.
            EXPECT_EQ(BubbleBoard::CountSquirrel(board), 0);
            continue;
        }
        const auto row = ShippedRows().find(design);
        ASSERT_NE(row, ShippedRows().end());
        EXPECT_EQ(BubbleBoard::CountSquirrel(board), row->second.SquirrelBirds);
        // The equality above would also hold with zero on both sides, so the row must state at
        // least one bird.
        EXPECT_GE(row->second.SquirrelBirds, 1);
    }
}

TEST_F(ShippedTablesTest, BonusBoardCarriesCoinBoosterAndTimeBubbles) {
    std::set<int> extras;
    for (const auto& [x, y, code] : Board(LevelCurve::BONUS_BOARD).BubbleData())
        if (code > 100) extras.insert(code % 100);
    // Comparing whole sets asks for all three rewards and at the same time rules out any other
    // extra on this board.
    EXPECT_EQ(extras, (std::set<int>{BubbleSpecialIds::BONUS_COIN, BubbleSpecialIds::BONUS_BOOSTER,
                                     BubbleSpecialIds::BONUS_TIME}));
}

TEST_F(ShippedTablesTest, LevelsOneToFourUseOnlyColoursOneAndTwo) {
    for (int level = 1; level <= 4; ++level) {
        SCOPED_TRACE(level);
        std::set<int> colours;
        for (const auto& [x, y, code] : Board(level).BubbleData()) {
            // The bird's own colour is not limited here. A bird on colour 3 passes this line, but
            // adds 3 to the set and fails the comparison after the loop.
            EXPECT_TRUE(code <= 2 || (code > 100 && code % 100 == BubbleSpecialIds::RESCUE_BIRD)) << code;
            colours.insert(BoardDesigner::ColourOf(code));
        }
        EXPECT_EQ(colours, (std::set<int>{1, 2}));
    }
}

TEST_F(ShippedTablesTest, NewBubbleLevelsShowTheirKindWhichKeepsComingBack) {
    const ContentRules rules = GameRules();
    // With no entries the loop below would pass without having checked a single board.
    ASSERT_FALSE(rules.newBalls.empty());
    const LevelCurve curve(rules, LevelCurve::SHIPPED_SEED);
    for (const NewBall& ball : rules.newBalls) {
        SCOPED_TRACE(ball.Level);
        EXPECT_TRUE(HasKind(Board(ball.Level), LevelCurve::KindOf(ball.bubbleType)));
    }
    for (int k = 0; k < static_cast<int>(SpecialKind::Count); ++k) {
        const SpecialKind kind = static_cast<SpecialKind>(k);
        const int intro = curve.IntroductionLevel(kind);
        SCOPED_TRACE(SpecialKindName(kind));
        ASSERT_GT(intro, 0);
        // Never before its introduction ...
        for (int level = 1; level < intro; ++level) EXPECT_FALSE(HasKind(Board(level), kind)) << level;
        // ... and in every stretch of ten levels after it.
        for (int from = intro + 1; from + 9 <= DESIGNED; from += 10) {
            // The stretches follow one another without overlap, and one that would run past the
            // last designed level is not checked. For an introduction at 25 they are 26 to 35, 36
            // to 45 and so on, so a kind seen only at 26 and 45 still passes, with 18 levels
            // between.
            int seen = 0;
            for (int level = from; level < from + 10; ++level) seen += HasKind(Board(level), kind);
            EXPECT_GE(seen, 1) << "levels " << from << " .. " << from + 9;
        }
    }
}

TEST_F(ShippedTablesTest, ReplayedLevelsPointAtDesignsOfTheirSortFarFromTheirNeighbours) {
    const auto& rows = ShippedRows();
    for (int level = 4001; level <= 10000; ++level) {
        SCOPED_TRACE(level);
        const GlobalData::LevelConfigData& row = rows.at(level);
        // A replayed row has no first star score of its own: this column names the design whose
        // board and scores are used.
        const int design = row.StarOneScore;
        ASSERT_GE(design, 1);
        ASSERT_LE(design, DESIGNED);
        const GlobalData::LevelConfigData& target = rows.at(design);
        EXPECT_EQ(row.SquirrelBirds, target.SquirrelBirds);
        EXPECT_EQ(row.Balls, target.Balls);
        // Special levels replay their own sort: 4100 needs a design that is a multiple of 100, and
        // 4020 one that is a multiple of 20 but not of 100.
        EXPECT_EQ(level % 100 == 0, design % 100 == 0);
        EXPECT_EQ(level % 20 == 0, design % 20 == 0);
        // A designed level plays itself, so the first replayed level is measured against the level
        // number before it, and later ones against the design which that level replays.
        const int previous = level - 1 <= DESIGNED ? level - 1 : rows.at(level - 1).StarOneScore;
        EXPECT_GE(std::abs(design - previous), 20) << "after " << previous;
    }
    for (int level = 14100; level <= 20000; level += 100) {
        SCOPED_TRACE(level);
        const int design = rows.at(level).StarOneScore;
        // The second attack must follow the same replay as the first: if 4100 replays 2300, the
        // row of 14100 has to name 12300.
        EXPECT_EQ(design, 10000 + rows.at(level - 10000).StarOneScore);
        ASSERT_TRUE(rows.count(design));
        EXPECT_EQ(rows.at(level).SquirrelBirds, rows.at(design).SquirrelBirds);
        EXPECT_EQ(rows.at(level).Balls, rows.at(design).Balls);
    }
}

TEST_F(ShippedTablesTest, EveryMapLevelFindsItsBoardAndARowWithItsBirds) {
    // Through the game's own level-number mapping, folding above 10000 and the witch levels' second attacks.
    GlobalData::ResetForTests();
    // The mapping works on GlobalData's shared state, so the rows must be stored before the first
    // check. The reset at the end keeps them and the last level from reaching other tests.
    GlobalData::StoreConfigRows(ShippedConfig().Data);
    LogLines log;
    // An ASSERT inside this lambda leaves only the lambda, so the loop goes on and reports each
    // level that fails.
    auto check = [&](int level, bool secondAttack) {
        // Must be set first: GetCurrentLevelMapped and GetReportingLevel are given only the stage
        // and take the level from here.
        GlobalData::level = level;
        const int board = GlobalData::GetCurrentLevelMapped(secondAttack);
        ASSERT_TRUE(boards.count(board)) << level << " plays " << board;
        // The row the level controller starts from: the level's own key (the second attack's for that stage).
        const int key = GlobalData::GetReportingLevel(secondAttack);
        ASSERT_TRUE(GlobalData::LevelConfigDataMap.count(key)) << key;
        EXPECT_EQ(GlobalData::LevelConfigDataMap.at(key).SquirrelBirds, BubbleBoard::CountSquirrel(Board(board)))
            << level;
        if (!secondAttack) {
            const auto judged = GlobalData::GetLevelConfig(level);
            ASSERT_TRUE(judged.has_value()) << level;
            // The row used for judging must be that of the design played, so for a replayed level
            // it carries the design's number and not the level's.
            EXPECT_EQ(judged->Level, board) << level;
        }
    };
    for (int level = 1; level <= GlobalData::MAX_MAP_LEVEL; ++level) {
        check(level, false);
        if (GlobalData::IsDragonWitchLevel(level)) check(level, true);
    }
    EXPECT_TRUE(log.Lines().empty()) << log.Lines().front();
    GlobalData::ResetForTests();
}

TEST_F(ShippedTablesTest, ScoreTableRewardsGrowWithTheCount) {
    const FileData table = MyUtilities::ParseFile(GlobalData::SCORE_RULES_RESOURCE, GlobalData::POINT_REWARD_COLUMNS);
    EXPECT_TRUE(table.IsComplete());
    ASSERT_EQ(table.Data.Rows(), GlobalData::POINT_REWARD_ROWS);
    // Starts at the second row because each row is compared with the one above it. Equal rewards
    // fail as well, since every column has to grow strictly.
    for (int r = 1; r < table.Data.Rows(); ++r) {
        EXPECT_EQ(table.Data(r, 0), r);
        for (int c = 1; c < 4; ++c) EXPECT_GT(table.Data(r, c), table.Data(r - 1, c)) << r << ", " << c;
    }
}

TEST_F(ShippedTablesTest, TreasureBoxesReadCleanlyWithGrowingRewards) {
    LogLines log;
    const std::vector<ZorvMapAchievement> boxes = ZorvMapAchievementReader::ReadAchievementsFromFile();
    EXPECT_TRUE(log.Lines().empty());
    ASSERT_EQ(boxes.size(), 1000u);
    for (size_t i = 0; i < boxes.size(); ++i) {
        const ZorvMapAchievement& box = boxes[i];
        // Boxes are evenly spaced: the first stands at BOX_OFFSET and each later one BOX_GAP
        // levels further, in file order with no gaps.
        EXPECT_EQ(box.Level, static_cast<int>(i) * LevelTables::BOX_GAP + LevelTables::BOX_OFFSET);
        EXPECT_EQ(box.LockedAnim, "Locked");
        EXPECT_EQ(box.UnlockedAnim, "Unlocked");
        EXPECT_EQ(box.OpeningAnim, "Opening");
        EXPECT_GT(box.RewardGems[0], 0);
        EXPECT_LT(box.RewardGems[0], box.RewardGems[1]);
        EXPECT_LT(box.RewardGems[1], box.RewardGems[2]);
    }
}

TEST_F(ShippedTablesTest, TreasureBoxesAreTheGeneratorsAndKeepClearOfLevelsThatAnnounceSomething) {
    const std::optional<std::string> shipped = engine::Resources::LoadText("MapData/config_achievement_boxes");
    ASSERT_TRUE(shipped);
    // Compares the whole text, so a change to the generator's box rules fails here until the
    // shipped table is written again.
    EXPECT_EQ(*shipped, LevelTables::AchievementBoxes()) << "regenerate the table with plinkory-levels";

    // A box hides its level's number and announcement: on an unlock level the player would never hear of it.
    UnlockManager* unlocks = &GameUnlocks();
    // Dragon, gate and new-bubble levels go into one set, so a level that is on several lists does
    // no harm and each box needs a single lookup.
    std::set<int> special(unlocks->DragonLevels.begin(), unlocks->DragonLevels.end());
    special.insert(unlocks->gateLevels.begin(), unlocks->gateLevels.end());
    for (const NewBall& ball : unlocks->newBalls) special.insert(ball.Level);
    for (const ZorvMapAchievement& box : ZorvMapAchievementReader::ReadAchievementsFromFile()) {
        const int level = box.Level;
        EXPECT_FALSE(special.count(level)) << "box on dragon, gate or new-bubble level " << level;
        // These lookups cover the unlocks that are not in the set. None from all five means that
        // the level has no animal, boost or theme to announce.
        EXPECT_EQ(unlocks->ToUnlockAnimal(level, false), Animals::None) << level;
        EXPECT_EQ(unlocks->ToUnlockBoost(level, false), BoostType::None) << level;
        EXPECT_EQ(unlocks->ToUnlockCharacterTheme(level, false), CharacterTheme::None) << level;
        EXPECT_EQ(unlocks->ToUnlockBabyBirdTheme(level, false), BabyBirdTheme::None) << level;
        EXPECT_EQ(unlocks->ToUnlockDragonTheme(level, false), DragonTheme::None) << level;
    }
}

}  // namespace
}  // namespace levelcontent_test
