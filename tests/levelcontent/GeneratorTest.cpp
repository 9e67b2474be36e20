// The generator: board files written so that the game reads back the same board, shapes that are symmetric and
// hang, the curve's rules, and the shipped levels reproduced byte for byte.
#include <gtest/gtest.h>

#include <algorithm>

#include "LevelContentSupport.h"
#include "Orbline/Scripts/Gameplay/LevelGen/BoardCells.h"
#include "Orbline/Scripts/Gameplay/LevelGen/BoardDesigner.h"
#include "Orbline/Scripts/Gameplay/LevelGen/BoardFileText.h"
#include "Orbline/Scripts/Gameplay/LevelGen/LevelBuilder.h"
#include "Orbline/Scripts/Gameplay/LevelGen/LevelRandom.h"
#include "Orbline/Scripts/Gameplay/LevelGen/ShapeTemplates.h"
#include "engine/scene/Resources.h"

namespace levelcontent_test {
namespace {

// A row is eleven cells, with 0 for an empty cell. True for isStartWithLeft puts a full
// eleven-cell row at the ceiling, false a shifted one of ten, and the two sorts alternate
// downwards. Callers must list the rows from the ceiling down in that order, since nothing here
// checks it.
BoardLayout Layout(bool isStartWithLeft, std::vector<std::array<int, 11>> rows) {
    BoardLayout layout;
    layout.isStartWithLeft = isStartWithLeft;
    layout.rows = std::move(rows);
    return layout;
}

TEST(BoardFileTextTest, WritesWhatTheGamesReaderReadsBackAndKnowsWhatItCannotWrite) {
    struct Case {
        const char* name;
        BoardLayout layout;
        bool writable;
    };
    // The leftmost and last cells are what matter here: full fills both, ten leaves the eleventh
    // at 0 because a shifted row has only ten cells, and inner starts with 0 to stand for a lowest
    // row without its leftmost cell.
    const std::array<int, 11> full = {1, 2, 3, 4, 5, 6, 7, 1, 2, 3, 4};
    const std::array<int, 11> ten = {1, 2, 3, 4, 5, 6, 7, 1, 2, 3, 0};
    const std::array<int, 11> inner = {0, 2, 3, 0, 0, 0, 0, 0, 2, 3, 0};
    const std::array<int, 11> none{};
    const Case cases[] = {
        // Shifted ceiling: an odd number of rows ends in a shifted row, always readable.
        {"shifted ceiling, three rows", Layout(false, {ten, full, ten}), true},
        {"shifted ceiling, lowest row empty", Layout(false, {ten, none}), true},
        // An even number ends in a full row, which must fill its leftmost cell.
        {"shifted ceiling, full lowest row", Layout(false, {ten, full}), true},
        {"shifted ceiling, lowest row without its leftmost cell", Layout(false, {ten, inner}), false},
        // Full ceiling: needs an odd number of rows and a lowest row that leaves its leftmost cell empty.
        {"full ceiling, lowest row without its leftmost cell", Layout(true, {full, ten, inner}), true},
        {"full ceiling, lowest row with its leftmost cell", Layout(true, {full, ten, full}), false},
        {"full ceiling, even rows", Layout(true, {full, ten}), false},
        {"full ceiling, empty lowest row", Layout(true, {full, ten, none}), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(BoardFileText::CanWrite(c.layout), c.writable);
        // Write is called for unwritable layouts too. Its text must still parse with the same
        // number of rows, so the reader gives no sign that the board came out differently, and
        // CanWrite is the only warning a caller gets.
        const std::string text = BoardFileText::Write(c.layout);
        const std::optional<BoardLayout> read = BoardFileText::Read(text, c.name);
        ASSERT_TRUE(read.has_value());
        EXPECT_EQ(read->MapSizeY(), c.layout.MapSizeY());
        if (c.writable) {
            EXPECT_EQ(read->isStartWithLeft, c.layout.isStartWithLeft);
            EXPECT_EQ(read->rows, c.layout.rows);
        } else {
            // An unwritable layout comes back with the other ceiling: the full ceiling over two
            // rows, for example, is read as a shifted one, which moves every row by half a cell.
            EXPECT_NE(read->isStartWithLeft, c.layout.isStartWithLeft);
        }
        // What the generator cannot write as it is, it makes writable by giving up bottom cells.
        BoardLayout fixed = c.layout;
        // MakeWritable changes the copy in place, so the round trip is compared with the copy and
        // not with the case's layout, which may have had more bottom cells. A false result means
        // there is nothing to read back.
        if (BoardDesigner::MakeWritable(fixed)) {
            const std::optional<BoardLayout> again = BoardFileText::Read(BoardFileText::Write(fixed), c.name);
            EXPECT_EQ(again->rows, fixed.rows);
            EXPECT_EQ(again->isStartWithLeft, fixed.isStartWithLeft);
        }
    }
}

TEST(ShapeTemplatesTest, EveryShapeIsMirrorSymmetricAndHangsFromTheCeiling) {
    // The fixed seed keeps the drawn shapes the same from run to run, so a failure can be
    // repeated.
    LevelRandom random(7);
    for (int s = 0; s < static_cast<int>(ShapeKind::Count); ++s) {
        for (int rows : {8, 13, 21}) {
            for (bool ceilingFull : {false, true}) {
                const ShapeKind kind = static_cast<ShapeKind>(s);
                SCOPED_TRACE(std::string(ShapeTemplates::Name(kind)) + " " + std::to_string(rows) +
                             (ceilingFull ? " full" : " shifted"));
                const BoardLayout mask = ShapeTemplates::Make(kind, rows, ceilingFull, random);
                // The row count passed to Make is an upper limit: a shape may come out shorter,
                // but not below three rows. The cell count is measured against the rows it really
                // has, so a shape of 8 rows needs at least 24 cells.
                ASSERT_GE(mask.MapSizeY(), 3);
                EXPECT_LE(mask.MapSizeY(), rows);
                EXPECT_GE(ShapeTemplates::Count(mask), 3 * mask.MapSizeY());
                for (int k = 0; k < mask.MapSizeY(); ++k)
                    for (int x = 0; x < BoardCells::Cells(k, ceilingFull); ++x)
                        EXPECT_EQ(BoardCells::At(mask, x, k),
                                  BoardCells::At(mask, BoardCells::Mirror(x, k, ceilingFull), k));
                // KeepHanging drops the cells that have no connection to the ceiling. If the copy
                // is unchanged by it, the mask had no loose cells to begin with.
                BoardLayout hanging = mask;
                ShapeTemplates::KeepHanging(hanging);
                EXPECT_EQ(hanging.rows, mask.rows);
            }
        }
    }
}

TEST(LevelCurveTest, PlansFollowTheGamesRules) {
    const LevelCurve curve(GameRules(), LevelCurve::SHIPPED_SEED);
    for (int level = 1; level <= 4; ++level) {
        const LevelPlan plan = curve.Plan(level);
        EXPECT_EQ(plan.palette, (std::vector<int>{1, 2}));
        EXPECT_TRUE(plan.specials.empty());
    }
    for (const NewBall& ball : curve.rules().newBalls) {
        SCOPED_TRACE(ball.Level);
        const LevelPlan plan = curve.Plan(ball.Level);
        const SpecialKind kind = LevelCurve::KindOf(ball.bubbleType);
        // An entry for the kind is not enough, its count must be above zero, or the level that
        // announces the bubble could be planned without one.
        EXPECT_TRUE(std::any_of(plan.specials.begin(), plan.specials.end(),
                                [&](const SpecialCount& s) { return s.kind == kind && s.count > 0; }));
        EXPECT_FALSE(curve.Carries(curve.IntroductionLevel(kind) - 1, kind));
    }
    // Dragon and witch levels a notch harder than the levels around them, breathers after them.
    EXPECT_TRUE(curve.Plan(1220).dragon);
    EXPECT_TRUE(curve.Plan(1300).witch);
    // The levels compared lie ten earlier. 1210 and 1290 are not multiples of 20, so they are
    // neither dragon nor witch levels and show the curve without the extra notch.
    EXPECT_GT(curve.Plan(1220).difficulty, curve.Plan(1210).difficulty);
    EXPECT_GT(curve.Plan(1300).difficulty, curve.Plan(1290).difficulty);
    EXPECT_TRUE(curve.Plan(1221).breather);
    EXPECT_LT(curve.Plan(1221).difficulty, curve.Plan(1220).difficulty);
    // 11300 is the second attack of witch level 1300: the plan keeps the level number 1300 and
    // marks the stage with secondAttack.
    EXPECT_TRUE(curve.Plan(11300).secondAttack);
    EXPECT_EQ(curve.Plan(11300).level, 1300);
    // The same seed gives the same plan.
    EXPECT_EQ(curve.Plan(2024).seed, LevelCurve(GameRules(), LevelCurve::SHIPPED_SEED).Plan(2024).seed);
}

class ReproductionTest : public ::testing::TestWithParam<int> {};

TEST_P(ReproductionTest, GeneratorRebuildsTheShippedBoardAndRowByteForByte) {
    const int design = GetParam();
    const LevelCurve curve(GameRules(), LevelCurve::SHIPPED_SEED);
    const LevelBuilder builder(curve);
    // Not const, because the smoothing and the witch step below change this level in place before
    // it is compared with its row.
    BuiltLevel level = builder.Build(design);
    ASSERT_TRUE(level.verified);
    // The file is loaded as raw text and not through the board reader, so a difference in layout
    // or spacing fails as well as a different bubble.
    const std::optional<std::string> shipped =
        engine::Resources::LoadText(std::string(MapData::RESOURCE_PREFIX) + std::to_string(design));
    ASSERT_TRUE(shipped.has_value());
    EXPECT_EQ(level.boardText, *shipped);
    if (design == LevelCurve::BONUS_BOARD) return;
    // What the whole run settles afterwards: the shots against both neighbours, a witch level's stars from both
    // of its attacks.
    const std::vector<int>& gates = curve.rules().gateLevels;
    // Designs 1 and 4 fail the lower bound and 10100 the upper one. The last designed level is
    // left out too, as it has no designed level after it to be measured against.
    const bool smoothable = design > 4 && design < LevelCurve::LAST_DESIGNED_LEVEL && !level.plan.dragon &&
                            !level.plan.witch && std::find(gates.begin(), gates.end(), design) == gates.end();
    if (smoothable) {
        BuiltLevel before = builder.Build(design - 1);
        BuiltLevel after = builder.Build(design + 1);
        // The levels go in ascending order with the tested one in the middle. The pointers let
        // SmoothShots write the new shots into level itself, which the row check then reads.
        std::vector<BuiltLevel*> three{&before, &level, &after};
        LevelBuilder::SmoothShots(three, gates);
    }
    // Design 100 takes this path, with its second attack built just for the stars. 10100 is itself
    // a second attack and keeps the stars it was built with.
    if (level.plan.witch && !level.plan.secondAttack)
        LevelBuilder::FinishWitchLevel(level, builder.Build(LevelCurve::SECOND_ATTACK_OFFSET + design));
    const GlobalData::LevelConfigData& row = ShippedRows().at(design);
    EXPECT_EQ(level.birds, row.SquirrelBirds);
    EXPECT_EQ(level.balls, row.Balls);
    EXPECT_EQ(level.stars[0], row.StarOneScore);
    EXPECT_EQ(level.stars[1], row.StarTwoScore);
    EXPECT_EQ(level.stars[2], row.StarThreeScore);
}

INSTANTIATE_TEST_SUITE_P(Sample, ReproductionTest,
                         ::testing::Values(1, 4, 12, 47, 100, 350, 1999, 3333, 10100, LevelCurve::BONUS_BOARD),
                         [](const ::testing::TestParamInfo<int>& info) {
                             // GoogleTest accepts only letters, digits and underscores in these
                             // names and needs each to be unique, so a design may be listed only
                             // once above.
                             return "design_" + std::to_string(info.param);
                         });

}  // namespace
}  // namespace levelcontent_test
