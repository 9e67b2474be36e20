/*
 * Runs a level frame by frame: StepFrame lets the controller, the board and the waiting sequences
 * act in turn. A queued shot's bubble is made in the waiting slot, moves to the loaded slot, then
 * joins s.flying until it lands or is lost; slots and lists hold bubble ids, and -1 marks an empty
 * slot. Shoot and Swap only record a request, which HandleTouch consumes in the next frame. The
 * board calls back through the controller interface and so changes the same state s. Start must
 * run before play can begin.
 */
#include "Orbline/Scripts/Gameplay/Board/BoardSession.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "Orbline/Scripts/Gameplay/Board/BubbleIds.h"
#include "Orbline/Scripts/Gameplay/Board/BubbleSpecialIds.h"
#include "Orbline/Scripts/Gameplay/Board/BubbleStepTimings.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"

namespace {
constexpr float Deg2Rad = 0.0174532924f;
constexpr float Rad2Deg = 57.29578f;
}  // namespace

BoardSession::BoardSession(const BoardSessionDef& def) : _board(*this) {
    s.def = def;
    s.flying.reserve(8);
    s.flightScratch.reserve(8);
    s.killList.reserve(512);
    s.dropList.reserve(512);
    s.runner.Reserve(512);
}

// A copied board still points at the session it came from; Rebind ties it to this one, so
// look-ahead play cannot call back into the original.
BoardSession::BoardSession(const BoardSession& other) : _board(other._board), s(other.s) { _board.Rebind(*this); }

void BoardSession::Emit(BoardEventKind kind, int bubble, int value, bool flag, float amount) {
    BoardEvent e;
    e.kind = kind;
    e.bubble = bubble;
    e.value = value;
    e.flag = flag;
    e.amount = amount;
    _board.Emit(e);
}

void BoardSession::Start() {
    s.RemainBubbleShoot = s.def.shots;
    s.RequiredSquirrel = s.def.requiredBirds;
    _board.InitBubbleBoard(s.def.layout);
    // Indexed by bubble id, with room for the layout's bubbles and the shots; both launch methods
    // enlarge it when an id lies beyond.
    s.flightStart.assign(_board.getMapData()->BubbleData().size() + BubbleBoard::SHOT_CAPACITY, 0);
    StepFrame();  // the board loads in its first frame
    // Play begins (the scene's opening phases only move the camera and show banners).
    s.started = true;
    s.gameStarted = true;
    CreateBubbleBullet(0);
}

// With 25 shots, Start leaves 24 remaining and 1 waiting; once that one is loaded it is 23 + 1 +
// 1, so moving through the queue does not change the sum.
int BoardSession::ShotsLeft() const { return s.RemainBubbleShoot + (s.waiting >= 0 ? 1 : 0) + (s.loaded >= 0 ? 1 : 0); }

bool BoardSession::HasAnyChance() const {
    // A plus-one or minus-one popped by the last shot changes the shots only when its pop breaks: until then the
    // level is not lost (the end is tested again once it has acted).
    return !s.flying.empty() || s.loaded >= 0 || s.waiting >= 0 || s.pendingShotExtras > 0;
}

void BoardSession::StepFrame() {
    ++s.frame;
    _board.eventFrame = s.frame;
    if (!s.def.keepEvents) _board.Events().clear();

    // The level controller's step.
    if (PlayRuns()) {
        RefillQueue();
        UpdateFlyingBubbles();
        if (s.needUpdateBullet) UpdateBulletBubbles();
        HandleTouch();
    }
    // Outside the PlayRuns test, so bubbles already listed still pop and fall after the level has
    // ended.
    ExecuteLists();
    s.needUpdateHUD = false;

    // The board's step.
    _board.FrameStep();

    // Step sequences and delayed calls.
    RunSequences();

    const bool still = IsStill();
    if (still && !s.wasStill) Emit(BoardEventKind::BoardStill);
    s.wasStill = still;
}

bool BoardSession::OnlyWaiting() const {
    if (!s.started || s.touch != Touch::None) return false;
    if (!s.flying.empty() || !s.killList.empty() || !s.dropList.empty()) return false;
    if (s.loadedTween.active || s.waitingTween.active) return false;
    if (!_board.didFinishLoading) return false;
    if (!PlayRuns()) return true;
    if (_board.needUpdateBoard || _board.needEndTest) return false;
    // UpdateBulletBubbles leaves its request pending on an empty board; counting that as work
    // would keep the level from ever becoming still.
    if (s.needUpdateBullet && !_board.getBubbleList()->empty()) return false;
    if (s.waiting < 0 && s.RemainBubbleShoot > 0 && _board.HasDealableColour()) return false;
    if (s.loaded < 0 && s.waiting >= 0 && !_board.bubble(s.waiting).isMoving) return false;
    return true;
}

bool BoardSession::IsStill() const {
    return OnlyWaiting() && s.runner.Empty() && !(PlayRuns() && _board.needUpdateMoving);
}

bool BoardSession::RunUntilStill(bool instant, int maxFrames) {
    const int limit = s.frame + maxFrames;
    while (!IsStill()) {
        if (s.frame >= limit) return false;
        if (instant && OnlyWaiting()) {
            // Skip the frames in which nothing but the scroll happens; the next wait to end decides.
            const int next = std::min(s.runner.NextDue(), limit);
            // Stops one frame short, since StepFrame below adds the last: at frame 100 with the
            // next wait due at 280 and no scroll, the counter jumps to 279 and StepFrame plays
            // 280.
            while (s.frame + 1 < next) {
                // Scroll frames are played one by one because the board moves in them; a pure wait
                // can be jumped in one go.
                if (PlayRuns() && _board.needUpdateMoving) {
                    ++s.frame;
                    _board.eventFrame = s.frame;
                    _board.FrameStep();
                } else if (s.runner.Empty()) {
                    break;
                } else {
                    s.frame = next - 1;
                }
            }
            s.needUpdateHUD = false;
            if (IsStill()) break;
        }
        StepFrame();
    }
    // The loop can end without a StepFrame that saw the stillness; the event is sent here in that
    // case.
    if (!s.wasStill) {
        Emit(BoardEventKind::BoardStill);
        s.wasStill = true;
    }
    return true;
}

// The launcher and its waiting bubble.

void BoardSession::RefillQueue() {
    if (s.waiting < 0) CreateBubbleBullet(0);
    if (s.loaded < 0 && s.waiting >= 0 && !_board.bubble(s.waiting).isMoving) LoadBubbleBullet();
}

void BoardSession::CreateBubbleBullet(int id) {
    if (s.RemainBubbleShoot == 0) return;
    // GetRandomColor answers -1 without a draw on a board without colours; skipping it there spares its warning.
    const int colour = _board.HasDealableColour() ? _board.GetRandomColor() : -1;
    const int code = id != 0 ? id : colour;
    if (code == -1) {
        // No colour to deal: the shot count stays as it is, and RefillQueue tries again in later
        // frames.
        s.waiting = -1;
        return;
    }
    const int bubble = _board.CreateBubble(0);
    Bubble& b = _board.bubble(bubble);
    b.position = s.def.WaitingPosition + s.def.waitingBubbleRelatingPos;
    b.SetBubbleColor(code, false, _board);
    s.waiting = bubble;
    s.waitingTween.Start(b, s.def.WaitingPosition, s.def.WAITING_BUBBLE_TIME, BoardVec2{});
    --s.RemainBubbleShoot;
}

void BoardSession::LoadBubbleBullet() {
    s.loaded = s.waiting;
    // Cleared before the refill below, which returns early when no shots remain; otherwise both
    // slots would hold the same bubble.
    s.waiting = -1;
    s.waitingTween.active = false;
    s.loadedTween.Start(_board.bubble(s.loaded), s.def.LoadedPosition, s.def.LOADING_BUBBLE_TIME,
                        s.def.LOADING_BUBBLE_MANIPULATE_DOWN);
    CreateBubbleBullet(0);
}

bool BoardSession::BoardMatchesColour(int id) const {
    for (int b : *_board.getBubbleList())
        if (_board.bubble(b).inBubbleList && _board.bubble(b).ID == id) return true;
    return false;
}

void BoardSession::UpdateBulletBubbles() {
    if (_board.getBubbleList()->empty()) return;  // the request stays
    // The waiting bubble draws first; with a seeded generator, swapping this order would change
    // how the level plays out.
    for (int slot : {s.waiting, s.loaded}) {
        if (slot < 0) continue;
        Bubble& b = _board.bubble(slot);
        if (BubbleIds::IsBooster(b.ID) || BoardMatchesColour(b.ID)) continue;
        b.SetBubbleColor(_board.GetRandomColor(), false, _board);
    }
    s.needUpdateBullet = false;
}

// Aiming and shooting.

bool BoardSession::CanShoot() const {
    if (!PlayRuns() || !s.IsGameTouchActive || s.IsGameAboutToWin) return false;
    if (s.loaded < 0 || _board.bubble(s.loaded).isMoving) return false;
    // The release is handled in the next frame.
    return static_cast<double>(s.frame + 1 - s.lastShootFrame) * BoardGeometry::FRAME_TIME > s.def.SHOOT_GAP;
}

bool BoardSession::Shoot(BoardVec2 target, int code) {
    if (!CanShoot()) return false;
    if (code != 0 && !Bubble::HasLook(code)) return false;
    s.touch = Touch::Shoot;
    s.touchTarget = target;
    s.touchCode = code;
    return true;
}

bool BoardSession::Swap() {
    if (!PlayRuns() || !s.IsGameTouchActive || s.loaded < 0 || _board.bubble(s.loaded).isMoving) return false;
    if (s.waiting < 0 || _board.bubble(s.waiting).isMoving) return false;
    s.touch = Touch::Swap;
    return true;
}

void BoardSession::HandleTouch() {
    const Touch touch = s.touch;
    // Cleared before any test, so a refused touch is dropped rather than carried out later.
    s.touch = Touch::None;
    if (touch == Touch::None || !s.IsGameTouchActive || s.IsGameAboutToWin) return;
    if (s.loaded < 0 || _board.bubble(s.loaded).isMoving) return;
    if (touch == Touch::Swap) {
        if (s.waiting < 0 || _board.bubble(s.waiting).isMoving) return;
        // Only the ids change places; both tweens restart, since each was tied to the bubble that
        // has now left its slot.
        std::swap(s.loaded, s.waiting);
        s.waitingTween.Start(_board.bubble(s.waiting), s.def.WaitingPosition, s.def.LOADING_BUBBLE_SWAP_TIME,
                             s.def.LOADING_BUBBLE_MANIPULATE_UP);
        s.loadedTween.Start(_board.bubble(s.loaded), s.def.LoadedPosition, s.def.LOADING_BUBBLE_SWAP_TIME,
                            s.def.LOADING_BUBBLE_MANIPULATE_DOWN);
        return;
    }
    // Same gap as in CanShoot, without the + 1 because s.frame has already advanced.
    if (static_cast<double>(s.frame - s.lastShootFrame) * BoardGeometry::FRAME_TIME <= s.def.SHOOT_GAP) return;
    if (s.touchCode != 0) _board.bubble(s.loaded).SetBubbleColor(s.touchCode, false, _board);
    s.lastShootFrame = s.frame;
    ShootBubble(s.touchTarget);
}

// Only the direction of the target matters, not its distance. Sine and cosine of 90 degrees minus
// the angle equal cosine and sine of the angle itself, so a target straight above the launcher
// yields (0, 0.16) per frame.
BoardVec2 BoardSession::AimVelocity(BoardVec2 target) const {
    const BoardVec2 from = s.def.LoadedPosition;
    const float angle = std::atan2(target.y - from.y, target.x - from.x) * Rad2Deg;
    const float turn = (90.0f - angle) * Deg2Rad;
    return {s.def.FLYING_SPEED * std::sin(turn), s.def.FLYING_SPEED * std::cos(turn)};
}

void BoardSession::ShootBubble(BoardVec2 target) {
    const int id = s.loaded;
    Bubble& b = _board.bubble(id);
    b.velocity = AimVelocity(target);
    b.isMoving = true;
    b.TouchPoint = target;
    s.loadedTween.active = false;
    s.loaded = -1;
    // The flight step ran earlier in this frame, so the bubble first moves in the next one.
    s.flying.push_back(id);
    if (static_cast<int>(s.flightStart.size()) <= id) s.flightStart.resize(id + 64, 0);
    s.flightStart[id] = s.frame;
    BoardEvent e;
    e.kind = BoardEventKind::ShotFired;
    e.bubble = id;
    e.amount = b.velocity.x;
    e.amount2 = b.velocity.y;
    _board.Emit(e);
}

// Bypasses the queue: neither the remaining shots nor the frame that the shot gap counts from
// changes.
int BoardSession::LaunchBubble(int code, BoardVec2 from, BoardVec2 velocity, BoardVec2 touchPoint) {
    const int id = _board.CreateBubble(code);
    Bubble& b = _board.bubble(id);
    b.position = from;
    b.velocity = velocity;
    b.TouchPoint = touchPoint;
    b.isMoving = true;
    s.flying.push_back(id);
    if (static_cast<int>(s.flightStart.size()) <= id) s.flightStart.resize(id + 64, 0);
    s.flightStart[id] = s.frame;
    return id;
}

int BoardSession::OnBubbleMove(BoardVec2 p, Bubble& b) {
    constexpr float half = Bubble::BUBBLE_RADIUS / 2.0f;
    // Tested before the side walls, so a bubble in an upper corner counts as at the top and not as
    // at a side wall.
    if (p.y > BoardGeometry::TopWall - half) return TOP_WALL;
    if (p.y < BoardGeometry::BotWall + half) {
        if (auto it = std::find(s.flying.begin(), s.flying.end(), b.id); it != s.flying.end()) s.flying.erase(it);
        return BOTTOM_WALL;
    }
    if (p.x < BoardGeometry::LeftWall + half) return LEFT_WALL;
    if (p.x > BoardGeometry::RightWall - half) return RIGHT_WALL;
    return KEEP_FLYING;
}

void BoardSession::UpdateFlyingBubbles() {
    // Works on a copy, because OnBubbleMove can erase ids from s.flying while the loop runs.
    s.flightScratch.assign(s.flying.begin(), s.flying.end());
    for (int id : s.flightScratch) {
        Bubble& b = _board.bubble(id);
        if (b.destroyed) continue;
        if (b.UpdateMove(this)) {
            // Below the bottom wall: the bubble bursts itself, and the level learns it has one shot less.
            StartKill(id);
            _board.ShotLost(id);
            continue;
        }
        if (s.frame - s.flightStart[id] > s.def.maxFlightFrames) {
            engine::Log::Warning("A shot flew too long and was dropped (bubble " + std::to_string(id) + ")");
            s.flying.erase(std::find(s.flying.begin(), s.flying.end(), id));
            b.isMoving = false;
            AddBubbleToDropList(id);
            _board.ShotLost(id);
        }
    }
}

// The end of the level.

void BoardSession::AnnounceVictory() {
    s.result = LevelResult::Win;
    s.gameEnded = true;
    // Shots still in flight go back into the count.
    s.RemainBubbleShoot += static_cast<int>(s.flying.size());
    for (int id : s.flying) _board.bubble(id).hidden = true;
    // Must follow the count and the hiding above. The flight step no longer runs after the end, so
    // ids left here would keep OnlyWaiting false for good.
    s.flying.clear();
}

void BoardSession::AnnounceDefeated() {
    s.result = LevelResult::Lose;
    // Stops the controller's step through PlayRuns; pops and falls under way still run on.
    s.gameEnded = true;
}
