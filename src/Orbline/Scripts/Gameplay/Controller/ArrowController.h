#pragma once
// The aim guide of the launcher as the rules see it: a dotted line from the launcher along the aim that stops at
// the first bubble it would touch, and, when it reaches a side wall first, a second dotted line mirrored at that
// wall (the extender). Only one mirror: the extender never bounces again, and there is no test against the top.
// The dot counts depend on the level and grow with the arrow booster.
//
// Scene layer: the guide object's component keeps one dot object per entry of ArrowParts and extenderParts, puts
// each at its `position` (world) and shows it while `active`; the extender object stands at extenderPosition,
// turned to extenderAngle, and shows while extenderActive; every dot shows colorPack[DotSpriteIndex()] or boostDot
// when the index is -1. The guide itself stands at startPoint, turned to `angle` degrees about the screen axis.
#include <vector>

#include "Orbline/Scripts/Gameplay/Board/BoardVec2.h"

class IBubbleBoard;

class ArrowController {
public:
    /// Spacing of the dots (world units).
    static constexpr float delta = 0.2f;
    static constexpr float ARROW_INCREASE_FACTOR = 1.5f;
    /// The arrow booster is offered while the extender has fewer dots than this.
    static constexpr int MAX_EXTEND_DOTS = 30;

    struct Dot {
        BoardVec2 position{};
        bool active = false;
    };

    // Settings (scene).
    /// The wall test keeps half a bubble radius away from the walls.
    bool showBallDelta = true;
    /// Vertical offset of the extender from the bounce point.
    float bounceYOffset = 0.0f;
    /// Where the guide starts (the launcher's loaded position).
    BoardVec2 startPoint{};

    // State.
    int lengthNormal = 0;
    int lengthExtend = 0;
    std::vector<Dot> ArrowParts;
    std::vector<Dot> extenderParts;
    int currentID = -1;
    bool ArrowLengthInited = false;
    /// The guide's turn, degrees about the screen axis (0 points right).
    float angle = 0.0f;
    BoardVec2 extenderPosition{};
    float extenderAngle = 0.0f;
    bool extenderActive = false;
    // Scratch values of the last update.
    bool stopped = false;
    /// 0 no wall reached, -1 left wall, 1 right wall.
    int needExtend = 0;
    float bounceY = 0.0f;

    /// The counts for the level being played (GlobalData's current level; a bonus level has its own).
    void InitializeArrowLength();
    /// Creates missing dots up to the counts.
    void EnsureArrowLength();
    /// Sets the counts when not yet set, then activates exactly the first lengthNormal and lengthExtend dots.
    void CreateDots();
    /// Turns the guide; the dots follow at the next update.
    void SetAngle(float degrees);
    /// Recomputes which dots are visible and where the extender stands.
    void UpdateArrow(const IBubbleBoard& board);
    /// The test of one straight-part dot: false (and the straight part stops) at a bubble or past a wall margin.
    bool CheckPos(BoardVec2 position, const IBubbleBoard& board);
    /// The dots show a bubble code's sprite. False when nothing changed (same code, not forced).
    bool UpdateDotColor(int id, bool forceUpdate);
    /// The colorPack entry the dots show, -1 for boostDot.
    int DotSpriteIndex() const;
    /// The arrow booster: max(trunc(x 1.5), + 5) straight dots and max(trunc(x 1.5), + 7) extender dots.
    void IncreaseArrowLength();
    bool CanIncreaseLength() const { return lengthExtend < MAX_EXTEND_DOTS; }

    int ActiveNormalDots() const;
    int ActiveExtendDots() const;
    /// Where the drawn path ends: the last active extender dot, else the last active straight dot, else the start.
    BoardVec2 PathEnd() const;

private:
    void PlaceDots();
};
