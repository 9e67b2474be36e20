/*
 * Follows each shot bubble from launch until its flight ends. Launch stores the bubble's id and
 * starting frame; UpdateFlyingBubbles then steps the listed bubbles through UpdateMove, passing
 * the controller, and OnBubbleMove answers which wall a position has passed. An id leaves the list
 * at the bottom wall, on a timeout or at the victory, and callers can also change the list through
 * the reference that FlyingBubbles returns.
 */
#include "Orbline/Scripts/Gameplay/Controller/ShotFlight.h"

#include <algorithm>
#include <string>

#include "Orbline/Scripts/Gameplay/Board/BoardGeometry.h"
#include "Orbline/Scripts/Gameplay/Controller/GameplayController.h"
#include "engine/core/Log.h"

namespace {
// More shots than ever fly at once.
constexpr int FLIGHT_ROOM = 8;
// Flight records added at a time when a bubble beyond the board's room flies.
constexpr int RECORD_STEP = 64;
}  // namespace

ShotFlight::ShotFlight() {
    _flyingBubbles.reserve(FLIGHT_ROOM);
    flightScratch.reserve(FLIGHT_ROOM);
}

void ShotFlight::StartBoard(GameplayController& c) {
    flightStart.assign(c.board().getMapData()->BubbleData().size() + BubbleBoard::SHOT_CAPACITY, 0);
}

void ShotFlight::Launch(GameplayController& c, int id) {
    _flyingBubbles.push_back(id);
    // Records are indexed by bubble id, so the vector must reach past `id` before the write: id
    // 200 grows it to 264 entries.
    if (static_cast<int>(flightStart.size()) <= id) flightStart.resize(id + RECORD_STEP, 0);
    flightStart[id] = c.frame();
}

int ShotFlight::OnBubbleMove(BoardVec2 p, int bubble) {
    constexpr float half = Bubble::BUBBLE_RADIUS / 2.0f;
    // The tests run top, bottom, then sides, so a bubble past both the top and the left limit
    // answers TOP_WALL. A wall counts as passed once the centre is nearer to it than half a
    // BUBBLE_RADIUS.
    if (p.y > BoardGeometry::TopWall - half) return MotionDetectionDelegate::TOP_WALL;
    if (p.y < BoardGeometry::BotWall + half) {
        if (auto it = std::find(_flyingBubbles.begin(), _flyingBubbles.end(), bubble); it != _flyingBubbles.end())
            _flyingBubbles.erase(it);
        return MotionDetectionDelegate::BOTTOM_WALL;
    }
    if (p.x < BoardGeometry::LeftWall + half) return MotionDetectionDelegate::LEFT_WALL;
    if (p.x > BoardGeometry::RightWall - half) return MotionDetectionDelegate::RIGHT_WALL;
    return MotionDetectionDelegate::KEEP_FLYING;
}

void ShotFlight::UpdateFlyingBubbles(GameplayController& c) {
    BubbleBoard& board = c.board();
    // The loop walks a copy because OnBubbleMove erases from _flyingBubbles, which would
    // invalidate iterators over the list itself.
    flightScratch.assign(_flyingBubbles.begin(), _flyingBubbles.end());
    for (int id : flightScratch) {
        Bubble& b = board.bubble(id);
        if (b.destroyed) continue;
        if (b.UpdateMove(&c)) {
            // Below the bottom wall: the bubble bursts itself, and the board learns the shot is gone.
            c.resolver.StartKill(c, id);
            board.ShotLost(id);
            continue;
        }
        // The comparison is strict: with a limit of 600, a flight begun in frame 100 is still kept
        // at frame 700 and dropped at 701.
        if (c.frame() - flightStart[id] > c.def.maxFlightFrames) {
            engine::Log::Warning("A shot flew too long and was dropped (bubble " + std::to_string(id) + ")");
            _flyingBubbles.erase(std::find(_flyingBubbles.begin(), _flyingBubbles.end(), id));
            b.isMoving = false;
            c.resolver.AddBubbleToDropList(id);
            board.ShotLost(id);
        }
    }
}

void ShotFlight::HideFlyingBubbles(GameplayController& c) {
    for (int id : _flyingBubbles) {
        ++c.RemainBubbleShoot;
        Bubble& b = c.board().bubble(id);
        if (!b.destroyed) {
            b.hidden = true;
            b.isMoving = false;
            c.Emit(GameplayEventKind::QueueBubbleHidden, 0, id);
        }
    }
    // Emptying the list also keeps a second call from giving the same shots back again.
    _flyingBubbles.clear();
}
