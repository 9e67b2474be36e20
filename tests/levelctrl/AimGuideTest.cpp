// The aim guide: dot counts by level and booster, where the dots stop, the mirrored extender, dot sprites, and
// that its predicted path ends where the real shot lands.
#include <cmath>

#include "LevelTestSupport.h"
#include "Orbline/Scripts/Gameplay/Board/BubbleIds.h"
#include "Orbline/Scripts/Gameplay/Board/IBubbleBoard.h"
#include "Orbline/Scripts/Gameplay/Controller/ArrowController.h"

namespace levelctrl_test {
namespace {

/// Bubbles at given points, every one with a free side.
struct FakeBoard : IBubbleBoard {
    std::vector<BoardVec2> bubbles;
    bool MeetAnyBubble(BoardVec2 p) const override {
        for (const BoardVec2& b : bubbles)
            if (std::abs(p.x - b.x) < Bubble::BUBBLE_COLLIDE_RADIUS && std::abs(p.y - b.y) < Bubble::BUBBLE_COLLIDE_RADIUS)
                return true;
        return false;
    }
};

constexpr float Rad2Deg = 57.29578f;
/// Centres of neighbouring cells in the next row lie (R / 2, R) apart, in the same row R.
const float kNeighbourDistance = std::hypot(Bubble::BUBBLE_RADIUS / 2.0f, Bubble::BUBBLE_RADIUS) * 1.01f;

class AimGuideTest : public LevelTest {};

TEST_F(AimGuideTest, DotCountsByLevel) {
    struct Case {
        int level;
        bool bonus;
        int normal;
        int extend;
    };
    for (const Case& k : {Case{50, false, 21, 3}, Case{99, false, 21, 3}, Case{100, false, 21, 2},
                          Case{150, false, 21, 2}, Case{199, false, 21, 2}, Case{200, false, 22, 2},
                          Case{250, false, 22, 2}, Case{250, true, 22, 6}}) {
        SCOPED_TRACE(k.level);
        GlobalData::SetCurrentLevel(k.level);
        BonusLevelManager::IsBonusLevelActive = k.bonus;
        ArrowController guide;
        guide.CreateDots();
        EXPECT_EQ(guide.lengthNormal, k.normal);
        EXPECT_EQ(guide.lengthExtend, k.extend);
        EXPECT_EQ(static_cast<int>(guide.ArrowParts.size()), k.normal);
        EXPECT_EQ(guide.ActiveNormalDots(), k.normal);
        // Dots sit 0.2 apart from the start; level 150 reaches 4.2 units.
        EXPECT_NEAR(guide.ArrowParts.back().position.x, 0.2f * k.normal, 1e-4);
    }
    BonusLevelManager::IsBonusLevelActive = false;
}

TEST_F(AimGuideTest, TheArrowBoosterLengthensTheGuide) {
    GlobalData::SetCurrentLevel(50);
    ArrowController guide;
    guide.CreateDots();
    const int expected[][2] = {{31, 10}, {46, 17}, {69, 25}, {103, 37}};
    for (const auto& counts : expected) {
        ASSERT_TRUE(guide.CanIncreaseLength());
        guide.IncreaseArrowLength();
        EXPECT_EQ(guide.lengthNormal, counts[0]);
        EXPECT_EQ(guide.lengthExtend, counts[1]);
        EXPECT_EQ(guide.ActiveNormalDots(), counts[0]);
        EXPECT_NEAR(guide.ArrowParts.back().position.x, 0.2f * counts[0], 1e-3);
    }
    EXPECT_FALSE(guide.CanIncreaseLength());
}

TEST_F(AimGuideTest, TheLevelThatIntroducesTheArrowLengthensItOnce) {
    auto c = Start(30);
    ASSERT_TRUE(started);
    ASSERT_TRUE(RunUntilCanShoot(*c));
    ASSERT_TRUE(RunUntil(*c, [&] { return c->freeBoosterAwarded; }));
    EXPECT_EQ(c->_shootArrow.lengthNormal, 31);
    EXPECT_EQ(c->_shootArrow.lengthExtend, 10);
    Frames(*c, 41 * 60);  // past the fifth free-boost step
    EXPECT_EQ(c->_shootArrow.lengthNormal, 31);
    EXPECT_EQ(c->_shootArrow.lengthExtend, 10);
}

TEST_F(AimGuideTest, TheStraightPartStopsBeforeTheFirstBubble) {
    GlobalData::SetCurrentLevel(50);
    ArrowController guide;
    guide.startPoint = {0.0f, 0.0f};
    guide.CreateDots();
    guide.SetAngle(90.0f);
    FakeBoard board;
    board.bubbles = {{0.1f, 1.1f}};  // within contact of the fifth dot (y = 1.0), not of the fourth (0.8)
    guide.UpdateArrow(board);
    EXPECT_EQ(guide.ActiveNormalDots(), 4);
    EXPECT_FALSE(guide.extenderActive);
    EXPECT_EQ(guide.needExtend, 0);
    EXPECT_NEAR(guide.PathEnd().y, 0.8f, 1e-5);
}

TEST_F(AimGuideTest, TheExtenderMirrorsTheAimAtTheWall) {
    // From (0.5, -3) the ninth dot has x = 2.1, past the wall margin (2.0075).
    const float angle = std::acos(1.6f / 1.8f) * Rad2Deg;
    for (const bool margin : {true, false}) {
        SCOPED_TRACE(margin ? "half a radius from the wall" : "no margin");
        GlobalData::SetCurrentLevel(50);
        ArrowController guide;
        guide.showBallDelta = margin;
        guide.bounceYOffset = 0.1f;
        guide.startPoint = {0.5f, -3.0f};
        guide.CreateDots();
        guide.SetAngle(angle);
        FakeBoard board;
        guide.UpdateArrow(board);
        if (!margin) {
            // The same dot is still shown while its x is at most 2.22.
            EXPECT_TRUE(guide.ArrowParts[8].active);
            EXPECT_NEAR(guide.ArrowParts[8].position.x, 2.1f, 1e-4);
            continue;
        }
        EXPECT_EQ(guide.ActiveNormalDots(), 8);
        EXPECT_EQ(guide.needExtend, 1);
        EXPECT_TRUE(guide.extenderActive);
        EXPECT_NEAR(guide.extenderPosition.x, 1.795f, 1e-5);
        EXPECT_NEAR(guide.extenderPosition.y, guide.ArrowParts[8].position.y + 0.1f, 1e-5);
        EXPECT_NEAR(guide.extenderAngle, 180.0f - angle, 1e-4);
        // Judged where they stood before the extender moved; one update later they follow the mirrored aim.
        guide.UpdateArrow(board);
        EXPECT_EQ(guide.ActiveExtendDots(), 3);
        EXPECT_LT(guide.extenderParts[2].position.x, guide.extenderParts[0].position.x);
        EXPECT_GT(guide.extenderParts[2].position.y, guide.extenderParts[0].position.y);
    }
}

TEST_F(AimGuideTest, DotsShowTheLoadedBubblesSprite) {
    ArrowController guide;
    EXPECT_TRUE(guide.UpdateDotColor(BubbleIds::MAGIC, false));
    EXPECT_EQ(guide.DotSpriteIndex(), -1);
    EXPECT_TRUE(guide.UpdateDotColor(4, false));
    EXPECT_EQ(guide.DotSpriteIndex(), 3);
    EXPECT_FALSE(guide.UpdateDotColor(4, false));
    EXPECT_TRUE(guide.UpdateDotColor(4, true));
}

TEST_F(AimGuideTest, ThePredictedPathEndsWhereTheShotLands) {
    // Level 30's board: two full rows and a bird under them. Aims straight at the board and off either wall.
    struct Aim {
        float x;
        float y;
        bool bounces;
    };
    for (const Aim& aim : {Aim{-0.1f, 3.0f, false}, Aim{0.6f, 2.5f, false}, Aim{-0.9f, 2.5f, false},
                           Aim{-1.6f, 2.0f, false}, Aim{1.4f, 1.0f, true}, Aim{2.0f, 2.0f, true},
                           Aim{-2.0f, 2.2f, true}, Aim{-1.9f, 1.5f, true}, Aim{1.9f, 0.5f, true}}) {
        SCOPED_TRACE(testing::Message() << "aim " << aim.x << ", " << aim.y);
        testsupport::ResetGameStatics();
        GlobalData::LoadLevelData(false);
        UnlockManager::Instance()->Initialize();
        auto c = Start(30);
        ASSERT_TRUE(RunUntilCanShoot(*c));
        // A long guide, so that every aim's path reaches the board.
        c->_shootArrow.IncreaseArrowLength();
        c->_shootArrow.IncreaseArrowLength();
        c->PointerDown({aim.x, aim.y});
        c->StepFrame();
        c->PointerHeld({aim.x + 1e-3f, aim.y});
        c->StepFrame();
        c->PointerHeld({aim.x, aim.y});
        c->StepFrame();
        EXPECT_EQ(c->_shootArrow.extenderActive, aim.bounces);
        const BoardVec2 end = c->_shootArrow.PathEnd();
        c->PointerUp({aim.x, aim.y});
        const int landedBefore = c->board().stats.shotsLanded;
        ASSERT_TRUE(RunUntil(*c, [&] { return c->board().stats.shotsLanded > landedBefore; }));
        const BoardStats& s = c->board().stats;
        // The path's last dot lies in the cell the shot settles in, or in one of its six neighbours (the last dot
        // stands up to a dot's spacing before the contact, and the extender starts half a radius inside the line
        // the shot bounces on).
        int x = 0;
        int y = 0;
        c->board().SnapToCell(end - c->board().position, x, y);
        const BoardVec2 predicted = Cell(*c, x, y);
        const BoardVec2 landed = Cell(*c, s.lastLandedX, s.lastLandedY);
        EXPECT_LT(BoardVec2::Distance(predicted, landed), kNeighbourDistance)
            << "path end " << end.x << ", " << end.y << " in cell " << x << ", " << y << "; landed in "
            << s.lastLandedX << ", " << s.lastLandedY;
    }
}

}  // namespace
}  // namespace levelctrl_test
