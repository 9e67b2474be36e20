/*
 * Turns the aim angle into two rows of dots and decides which of them show. SetAngle places the
 * dots; UpdateArrow then walks the straight row from the launcher outward, and when a side wall
 * stops it, uses the height found there to place the mirrored row. The dot counts are set per
 * level and raised by IncreaseArrowLength, and the two vectors are only ever enlarged here, never
 * shrunk.
 */
#include "Orbline/Scripts/Gameplay/Controller/ArrowController.h"

#include <algorithm>
#include <cmath>

#include "Orbline/Scripts/Gameplay/Board/BoardGeometry.h"
#include "Orbline/Scripts/Gameplay/Board/Bubble.h"
#include "Orbline/Scripts/Gameplay/Board/IBubbleBoard.h"
#include "Orbline/Scripts/Gameplay/GlobalData.h"
#include "Scripts/BonusLevelManager.h"

namespace {

constexpr float Deg2Rad = 0.0174532924f;

// The angle runs counterclockwise from the right: from (0, 0), 90 degrees and 0.2 give about (0,
// 0.2).
BoardVec2 Along(BoardVec2 origin, float degrees, float distance) {
    const float a = degrees * Deg2Rad;
    return {origin.x + distance * std::cos(a), origin.y + distance * std::sin(a)};
}

}  // namespace

void ArrowController::InitializeArrowLength() {
    ArrowLengthInited = true;
    const int level = GlobalData::GetCurrentLevel();
    // The bonus test comes first, so the level number has no effect while a bonus level is active.
    if (BonusLevelManager::IsBonusLevelActive) {
        lengthNormal = 22;
        lengthExtend = 6;
    } else if (level < 100) {
        lengthNormal = 21;
        lengthExtend = 3;
    } else if (level < 200) {
        lengthNormal = 21;
        // The limits are exclusive: level 99 gets 3 extender dots, level 100 already gets 2.
        lengthExtend = 2;
    } else {
        lengthNormal = 22;
        lengthExtend = 2;
    }
    EnsureArrowLength();
}

// Existing dots keep their active flags. Added ones start inactive at a default position, which is
// why the dots are placed again at the end.
void ArrowController::EnsureArrowLength() {
    if (static_cast<int>(ArrowParts.size()) < lengthNormal) ArrowParts.resize(lengthNormal);
    if (static_cast<int>(extenderParts.size()) < lengthExtend) extenderParts.resize(lengthExtend);
    PlaceDots();
}

void ArrowController::CreateDots() {
    if (!ArrowLengthInited) InitializeArrowLength();
    for (int i = 0; i < static_cast<int>(ArrowParts.size()); ++i) ArrowParts[i].active = i < lengthNormal;
    for (int i = 0; i < static_cast<int>(extenderParts.size()); ++i) extenderParts[i].active = i < lengthExtend;
}

void ArrowController::SetAngle(float degrees) {
    angle = degrees;
    PlaceDots();
}

void ArrowController::PlaceDots() {
    // The first straight dot lies one spacing away from the start (21 dots reach 4.2 units), while
    // the first extender dot lies on extenderPosition itself.
    for (size_t n = 0; n < ArrowParts.size(); ++n)
        ArrowParts[n].position = Along(startPoint, angle, delta * static_cast<float>(n + 1));
    for (size_t n = 0; n < extenderParts.size(); ++n)
        extenderParts[n].position = Along(extenderPosition, extenderAngle, delta * static_cast<float>(n));
}

// The bubble test must precede the wall tests: a dot that touches a bubble leaves needExtend at 0,
// so no mirrored row appears even if that dot is also past the wall margin.
bool ArrowController::CheckPos(BoardVec2 p, const IBubbleBoard& board) {
    if (board.MeetAnyBubble(p)) {
        stopped = true;
        return false;
    }
    const float margin = showBallDelta ? Bubble::BUBBLE_RADIUS * 0.5f : 0.0f;
    if (p.x < BoardGeometry::LeftWall + margin) {
        needExtend = -1;
        // This is the height of the first dot past the margin, not of the exact crossing, so it
        // can be off by up to one dot spacing.
        bounceY = p.y;
        stopped = true;
        return false;
    }
    if (p.x > BoardGeometry::RightWall - margin) {
        needExtend = 1;
        bounceY = p.y;
        stopped = true;
        return false;
    }
    return true;
}

void ArrowController::UpdateArrow(const IBubbleBoard& board) {
    needExtend = 0;
    bounceY = 0.0f;
    stopped = false;
    // After the first blocked dot CheckPos is not called again, so needExtend and bounceY keep the
    // values of that dot.
    for (Dot& dot : ArrowParts) dot.active = stopped ? false : CheckPos(dot.position, board);
    if (needExtend == 0) {
        extenderActive = false;
        return;
    }
    // The extender's dots are judged where they stood before it moves (so after a turn they catch up one update
    // later, as on screen).
    bool met = false;
    // A bubble hides its dot and every later one; a wall hides just the dot that is beyond it.
    for (Dot& dot : extenderParts) {
        if (met) {
            dot.active = false;
            continue;
        }
        if (board.MeetAnyBubble(dot.position)) {
            met = true;
            dot.active = false;
            continue;
        }
        dot.active = !(dot.position.x < BoardGeometry::LeftWall || dot.position.x > BoardGeometry::RightWall);
    }
    extenderPosition = {needExtend == 1 ? BoardGeometry::RightWall - Bubble::BUBBLE_RADIUS
                                        : BoardGeometry::LeftWall + Bubble::BUBBLE_RADIUS,
                        bounceY + bounceYOffset};
    // Mirrors the direction at a vertical wall: an aim of 60 degrees, up and right, goes on at 120
    // degrees, up and left.
    extenderAngle = 180.0f - angle;
    extenderActive = true;
    PlaceDots();
}

bool ArrowController::UpdateDotColor(int id, bool forceUpdate) {
    if (!forceUpdate && id == currentID) return false;
    currentID = id;
    return true;
}

// Codes 1 to 10 map to sprites 0 to 9; 0, 11 or the initial -1 give -1.
int ArrowController::DotSpriteIndex() const { return currentID >= 1 && currentID <= 10 ? currentID - 1 : -1; }

void ArrowController::IncreaseArrowLength() {
    // The fixed step wins for small counts and the factor for larger ones: 21 straight dots become
    // 31, and 3 extender dots become 10, then 17, 25 and 37.
    lengthNormal = std::max(static_cast<int>(static_cast<float>(lengthNormal) * ARROW_INCREASE_FACTOR), lengthNormal + 5);
    lengthExtend = std::max(static_cast<int>(static_cast<float>(lengthExtend) * ARROW_INCREASE_FACTOR), lengthExtend + 7);
    EnsureArrowLength();
    // The level's counts must have been set before this: while ArrowLengthInited is false,
    // CreateDots replaces the raised counts with those of the level.
    CreateDots();
}

int ArrowController::ActiveNormalDots() const {
    return static_cast<int>(std::count_if(ArrowParts.begin(), ArrowParts.end(), [](const Dot& d) { return d.active; }));
}

int ArrowController::ActiveExtendDots() const {
    // UpdateArrow leaves the extender dots' flags untouched when no wall is reached, so they may
    // be stale and count only while the extender is on.
    if (!extenderActive) return 0;
    return static_cast<int>(
        std::count_if(extenderParts.begin(), extenderParts.end(), [](const Dot& d) { return d.active; }));
}

BoardVec2 ArrowController::PathEnd() const {
    if (extenderActive)
        for (auto it = extenderParts.rbegin(); it != extenderParts.rend(); ++it)
            if (it->active) return it->position;
    for (auto it = ArrowParts.rbegin(); it != ArrowParts.rend(); ++it)
        if (it->active) return it->position;
    return startPoint;
}
