// The shot queue (launcher, waiting slot, third slot), touch aiming, the aim guide's updates, shooting and the
// flight of shot bubbles with their wall bounces.
#include <algorithm>
#include <cmath>
#include <string>

#include "Orbline/Scripts/Gameplay/Board/BubbleIds.h"
#include "Orbline/Scripts/Gameplay/Controller/GameplayController.h"
#include "Orbline/Scripts/Gameplay/Controller/LevelPlayMonitor.h"
#include "engine/core/Log.h"

namespace {
constexpr float Deg2Rad = 0.0174532924f;
constexpr float Rad2Deg = 57.29578f;
}  // namespace

// ---- queue moves -------------------------------------------------------------------------------------------------

void GameplayController::StopQueueMove(int bubble) {
    // Removing the record leaves the bubble where its last step put it; it does not jump to the
    // destination. A bubble without a running move is simply not found.
    std::erase_if(queueMoves, [bubble](const QueueMove& m) { return m.bubble == bubble; });
}

// Starts the tween and tells the scene about it in one place. The controller steps its own copy
// through StepQueueMoves, while the scene gets destination, time, bend and scale in the event.
void GameplayController::MoveQueueBubble(int bubble, QueueSlot slot, BoardVec2 to, float time, BoardVec2 bend) {
    // A new move stops the bubble's earlier one.
    StopQueueMove(bubble);
    QueueMove move;
    move.bubble = bubble;
    Bubble& b = _bubbleBoard->bubble(bubble);
    // Start answers whether anything is left to step. A move that is already over is not stored,
    // but its event still goes out, so the scene hears of each call.
    const bool goesOn = move.tween.Start(b, to, time, bend);
    if (goesOn) queueMoves.push_back(move);
    GameplayEvent& e = EmitEvent(GameplayEventKind::QueueBubbleMoved);
    e.bubble = bubble;
    e.value = static_cast<int>(slot);
    e.point = to;
    e.amount = time;
    e.point2 = bend;
    e.amount2 = slot == QueueSlot::Loaded ? LOADED_SCALE : QUEUE_SCALE;
}

// Finished moves are first marked with bubble -1 and erased after the loop, because erasing inside
// it would upset the iteration. A destroyed bubble loses its move without another step.
void GameplayController::StepQueueMoves() {
    for (QueueMove& m : queueMoves) {
        Bubble& b = _bubbleBoard->bubble(m.bubble);
        if (b.destroyed || !m.tween.Step(b)) m.bubble = -1;
    }
    std::erase_if(queueMoves, [](const QueueMove& m) { return m.bubble < 0; });
}

// An empty slot (-1) counts as not idle, so callers can pass a slot index without testing it
// first.
bool GameplayController::IsIdle(int bubble) const { return bubble >= 0 && !_bubbleBoard->bubble(bubble).isMoving; }

// ---- the queue ---------------------------------------------------------------------------------------------------

bool GameplayController::CanStillDeal() const {
    // RemainBubbleShoot counts only shots not yet dealt, so this can be false while bubbles still
    // stand in the queue.
    return RemainBubbleShoot > 0 && !gameEnded_ && _bubbleBoard->HasDealableColour();
}

// The order matters: the waiting slot is filled first, the third slot then takes that bubble and a
// new one is dealt behind it, and the launcher comes last. With both slots empty and the third
// slot in use, A is dealt to waiting, A moves to the third slot and B is dealt to waiting, which
// costs two shots.
void GameplayController::RefillQueue() {
    if (_waitingBubble < 0) CreateBubbleBullet(0);
    if (isUsingBonusBubble && _bonusWaitingBubble < 0) CreateBonusWaitingBubble();
    // A freshly dealt bubble is marked as moving, so the launcher waits until one of the two slots
    // holds an idle bubble.
    if (_loadedBubble < 0 && (IsIdle(_waitingBubble) || IsIdle(_bonusWaitingBubble))) LoadBubbleBullet();
}

// Deals one bubble into the waiting slot. An id of 0 asks for a board colour; another id is used
// as the code if it has a look. The shot count drops only at the end, so a deal that fails costs
// nothing.
void GameplayController::CreateBubbleBullet(int id) {
    if (RemainBubbleShoot <= 0) return;
    // The board is asked every time, even for a given code; a board without colours answers -1 without a draw.
    const int colour = _bubbleBoard->HasDealableColour() ? _bubbleBoard->GetRandomColor() : -1;
    int code = id != 0 ? id : colour;
    // The fallback colour may itself be -1 when the board has no colours; the next test then
    // leaves the slot empty.
    if (code != -1 && !Bubble::HasLook(code)) {
        engine::Log::Warning("Queue bubble code " + std::to_string(code) + " has no look; dealt a board colour");
        code = colour;
    }
    if (code == -1) {
        _waitingBubble = -1;
        return;
    }
    const int bubble = _bubbleBoard->CreateBubble(0);
    Bubble& b = _bubbleBoard->bubble(bubble);
    b.position = WaitingPosition + def.waitingBubbleRelatingPos;
    b.SetBubbleColor(code, false, *_bubbleBoard);
    // Marked as moving so that IsIdle keeps the bubble from being loaded or swapped while it rises
    // to its slot.
    b.isMoving = true;
    _waitingBubble = bubble;
    // This event goes out before MoveQueueBubble sends its own, so the scene knows the bubble
    // before it is told to move it.
    GameplayEvent& e = EmitEvent(GameplayEventKind::QueueBubbleCreated);
    e.bubble = bubble;
    e.value = code;
    e.point = b.position;
    e.amount = WAITING_BUBBLE_TIME;
    MoveQueueBubble(bubble, QueueSlot::Waiting, WaitingPosition, WAITING_BUBBLE_TIME, BoardVec2{});
    --RemainBubbleShoot;
}

void GameplayController::CreateBonusWaitingBubble() {
    if (_waitingBubble >= 0) {
        _bonusWaitingBubble = _waitingBubble;
        // The slot must be cleared before the deal: with no shots left CreateBubbleBullet returns
        // at once, and both slots would otherwise name the same bubble.
        _waitingBubble = -1;
        MoveQueueBubble(_bonusWaitingBubble, QueueSlot::BonusWaiting, BonusWaitingPosition, THIRD_SLOT_TIME,
                        def.LOADING_BUBBLE_MANIPULATE_UP);
    }
    CreateBubbleBullet(0);
}

// Fills the launcher from the third slot if it holds a bubble, otherwise from the waiting slot,
// and closes the gap behind it. Callers must see to it that the launcher is empty, since
// _loadedBubble is overwritten without a test.
void GameplayController::LoadBubbleBullet() {
    if (_bonusWaitingBubble >= 0 && _waitingBubble >= 0) {
        _loadedBubble = _bonusWaitingBubble;
        _bonusWaitingBubble = _waitingBubble;
        _waitingBubble = -1;
        MoveQueueBubble(_loadedBubble, QueueSlot::Loaded, LoadedPosition, LOADING_BUBBLE_TIME,
                        def.LOADING_BUBBLE_MANIPULATE_DOWN);
        MoveQueueBubble(_bonusWaitingBubble, QueueSlot::BonusWaiting, BonusWaitingPosition, THIRD_SLOT_TIME,
                        def.LOADING_BUBBLE_MANIPULATE_DOWN);
    } else if (_bonusWaitingBubble >= 0) {
        _loadedBubble = _bonusWaitingBubble;
        _bonusWaitingBubble = -1;
        MoveQueueBubble(_loadedBubble, QueueSlot::Loaded, LoadedPosition, LOADING_BUBBLE_TIME,
                        def.LOADING_BUBBLE_MANIPULATE_DOWN);
    } else if (_waitingBubble >= 0) {
        _loadedBubble = _waitingBubble;
        _waitingBubble = -1;
        MoveQueueBubble(_loadedBubble, QueueSlot::Loaded, LoadedPosition, LOADING_BUBBLE_TIME,
                        def.LOADING_BUBBLE_MANIPULATE_DOWN);
    } else {
        return;
    }
    Emit(GameplayEventKind::ShotLoaded, CodeOf(_loadedBubble), _loadedBubble);
    // Every branch above leaves the waiting slot empty, so one deal here is enough. With no shots
    // left the slot stays at -1.
    CreateBubbleBullet(0);
    // This also ends an aim that began while the launcher was empty: _usingArrow turns false, so
    // the player must touch again to shoot the new bubble.
    ResetArrow();
}

bool GameplayController::BoardMatchesColour(int id) const {
    // Being in the list is not enough; a bubble whose inBubbleList flag is off does not keep its
    // colour in play.
    for (int b : *_bubbleBoard->getBubbleList())
        if (_bubbleBoard->bubble(b).inBubbleList && _bubbleBoard->bubble(b).ID == id) return true;
    return false;
}

// Recolours queue bubbles whose colour has left the board, so the player is not handed a shot that
// can match nothing. An empty board leaves needUpdateBullet set, and the work is done on a later
// call.
void GameplayController::UpdateBulletBubbles() {
    if (_bubbleBoard->getBubbleList()->empty()) return;  // the request stays
    // The third slot is not tested.
    for (int slot : {_waitingBubble, _loadedBubble}) {
        if (slot < 0) continue;
        Bubble& b = _bubbleBoard->bubble(slot);
        // Boosters are exempt, as they are not meant to match a board colour.
        if (BubbleIds::IsBooster(b.ID) || BoardMatchesColour(b.ID)) continue;
        const int colour = _bubbleBoard->GetRandomColor();
        // An answer of -1 means there is no colour to give; the bubble then keeps its old code,
        // and the request is cleared all the same.
        if (colour != -1) b.SetBubbleColor(colour, false, *_bubbleBoard);
    }
    needUpdateBullet = false;
    UpdateDotColor(false);
}

bool GameplayController::CheckSwap(TouchArea area) {
    if (area != TouchArea::Swap || _loadedBubble < 0 || !IsIdle(_loadedBubble)) return false;
    const float t = LOADING_BUBBLE_SWAP_TIME;
    const BoardVec2 up = def.LOADING_BUBBLE_MANIPULATE_UP;
    if (IsIdle(_bonusWaitingBubble) && IsIdle(_waitingBubble)) {
        // A three-way turn: launcher to the waiting slot, third slot to the launcher, waiting slot to the third.
        const int oldLoaded = _loadedBubble;
        // Both indices are saved before the slots are overwritten. With A in the launcher, B
        // waiting and C in the third slot, the result is C, A and B; three such turns restore the
        // first order.
        const int oldWaiting = _waitingBubble;
        _loadedBubble = _bonusWaitingBubble;
        _waitingBubble = oldLoaded;
        _bonusWaitingBubble = oldWaiting;
        MoveQueueBubble(_waitingBubble, QueueSlot::Waiting, WaitingPosition, t, up);
        MoveQueueBubble(_bonusWaitingBubble, QueueSlot::BonusWaiting, BonusWaitingPosition, t,
                        def.LOADING_BUBBLE_MANIPULATE_DOWN);
    } else if (IsIdle(_waitingBubble)) {
        std::swap(_loadedBubble, _waitingBubble);
        MoveQueueBubble(_waitingBubble, QueueSlot::Waiting, WaitingPosition, t, up);
    } else if (IsIdle(_bonusWaitingBubble)) {
        std::swap(_loadedBubble, _bonusWaitingBubble);
        MoveQueueBubble(_bonusWaitingBubble, QueueSlot::BonusWaiting, BonusWaitingPosition, t, up);
    }
    // Shared by the branches above and placed after them, because _loadedBubble must already name
    // the bubble that comes in.
    MoveQueueBubble(_loadedBubble, QueueSlot::Loaded, LoadedPosition, t, def.LOADING_BUBBLE_MANIPULATE_DOWN);
    EmitSound(GameplaySound::Swap, 1.0f);
    Emit(GameplayEventKind::Swapped);
    UpdateDotColor(false);
    return true;
}

// An empty launcher gives the zero vector, which can't be told from a bubble standing at the
// origin.
BoardVec2 GameplayController::GetLoadedBubblePos() const {
    return _loadedBubble >= 0 ? _bubbleBoard->bubble(_loadedBubble).position : BoardVec2{};
}

void GameplayController::ConvertToBoostBubble(int id) {
    if (_loadedBubble < 0) return;
    // Only the code changes: the bubble keeps its slot and its index, and no shot is spent.
    _bubbleBoard->bubble(_loadedBubble).SetBubbleColor(id, false, *_bubbleBoard);
    UpdateDotColor(true);
}

void GameplayController::ConvertWaitingToBoostBubble(int id) {
    if (_waitingBubble < 0) return;
    // The guide needs no update here, since its dots take their colour from the launcher's bubble
    // alone.
    _bubbleBoard->bubble(_waitingBubble).SetBubbleColor(id, false, *_bubbleBoard);
}

bool GameplayController::HasLoadedBoostBall(int id) const {
    return _loadedBubble >= 0 && _bubbleBoard->bubble(_loadedBubble).ID == id;
}

bool GameplayController::HasLoadedBoostBall(const std::vector<int>& idList) const {
    return _loadedBubble >= 0 &&
           std::find(idList.begin(), idList.end(), _bubbleBoard->bubble(_loadedBubble).ID) != idList.end();
}

bool GameplayController::HasWaitingBoostBall(int id) const {
    return _waitingBubble >= 0 && _bubbleBoard->bubble(_waitingBubble).ID == id;
}

bool GameplayController::HasWaitingBoostBall(const std::vector<int>& idList) const {
    return _waitingBubble >= 0 &&
           std::find(idList.begin(), idList.end(), _bubbleBoard->bubble(_waitingBubble).ID) != idList.end();
}

void GameplayController::AddMoreBall(int count) {
    // No bubble is dealt here; RefillQueue draws on the higher count when a slot is empty.
    RemainBubbleShoot += count;
    needUpdateHUD_ = true;
}

// The result is one above the current count but at least 2: 5 shots give 6, while 0 shots give 2.
void GameplayController::RefreshLevelUpMinBalls() { LevelUpMinBalls = std::max(RemainBubbleShoot + 1, 2); }

// ---- touch input and the aim guide -------------------------------------------------------------------------------

TouchArea GameplayController::AreaAt(BoardVec2 world) const {
    // Where the two areas overlap, aiming wins because it is tested first.
    if (def.touchableArea.Contains(world)) return TouchArea::Aiming;
    if (def.swapBubbleArea.Contains(world)) return TouchArea::Swap;
    return TouchArea::None;
}

// Degrees counter-clockwise from the right, measured from the launcher's marker and not from the
// bubble: 0 is right, 90 is straight up, and the range runs from -180 to 180.
float GameplayController::AimAngle(BoardVec2 p) const {
    return std::atan2(p.y - LoadedPosition.y, p.x - LoadedPosition.x) * Rad2Deg;
}

void GameplayController::UpdateTouchInput() {
    const BoardVec2 p = pointer.world;
    switch (pointer.phase) {
    case PointerInput::Phase::Began:
        TouchBegan(p, pointer.area);
        MouseLastPosition = p;
        break;
    case PointerInput::Phase::Held: {
        const BoardVec2 d = p - MouseLastPosition;
        // A finger that moved less than 0.00001 units counts as still. MouseLastPosition is not
        // updated in that case, so a very slow drag adds up until it passes the limit.
        if (d.x * d.x + d.y * d.y < 1e-10f) break;
        TouchMoved(p, pointer.area);
        MouseLastPosition = p;
        break;
    }
    case PointerInput::Phase::Ended:
        TouchEnded(p, pointer.area);
        break;
    default:
        break;
    }
}

void GameplayController::TouchBegan(BoardVec2 p, TouchArea area) {
    if (area != TouchArea::Aiming) {
        // CheckSwap refuses every area but Swap, so a touch elsewhere does nothing. In neither
        // case does an aim begin.
        CheckSwap(area);
        return;
    }
    _displayingArrow = true;
    // The angle must be set before UpdateArrow traces the guide, or the first frame would show the
    // previous aim.
    _shootArrow.SetAngle(AimAngle(p));
    _usingArrow = true;
    _shootArrow.UpdateArrow(*_bubbleBoard);
    needUpdateArrowPosition = true;
}

void GameplayController::TouchMoved(BoardVec2 p, TouchArea area) {
    // A drag that did not begin in the aiming area never turns into an aim, even if it enters that
    // area later.
    if (!_usingArrow) return;
    if (area != TouchArea::Aiming) {
        _displayingArrow = false;  // the guide hides; the aim goes on
        return;
    }
    _displayingArrow = true;
    _shootArrow.SetAngle(AimAngle(p));
    needUpdateArrowPosition = true;
}

void GameplayController::TouchEnded(BoardVec2 p, TouchArea area) {
    _displayingArrow = false;
    if (_loadedBubble < 0 || !IsIdle(_loadedBubble) || !_usingArrow) return;
    const int sinceLastShot = timeline.frame() - lastShoot;
    // The gap is counted in timeline frames and turned into seconds, and the elapsed time must
    // exceed SHOOT_GAP, not just equal it.
    if (area == TouchArea::Aiming && static_cast<float>(sinceLastShot) * BoardGeometry::FRAME_TIME > SHOOT_GAP) {
        lastShoot = timeline.frame();
        // A pending code (0 means none) is put on the bubble at the last moment. It has to come
        // before ShootBubble, which empties the launcher.
        if (pendingShotCode != 0) _bubbleBoard->bubble(_loadedBubble).SetBubbleColor(pendingShotCode, false, *_bubbleBoard);
        ShootBubble(p);
    }
    // A release outside the area, or too soon after the last shot, ends the aim without a shot.
    _usingArrow = false;
}

void GameplayController::UpdateArrow() {
    if (_displayingArrow) {
        needUpdateArrowPosition = false;
        _shootArrow.UpdateArrow(*_bubbleBoard);
    }
    // arrowShown holds the state last reported, so the scene gets one event for each change and
    // none while the state lasts.
    if (_displayingArrow != arrowShown) {
        arrowShown = _displayingArrow;
        GameplayEvent& e = EmitEvent(GameplayEventKind::ArrowShown);
        e.flag = arrowShown;
    }
}

void GameplayController::ResetArrow() {
    _usingArrow = false;
    _shootArrow.CreateDots();
    _shootArrow.UpdateArrow(*_bubbleBoard);
    UpdateDotColor(true);
}

void GameplayController::UpdateDotColor(bool forceUpdate) {
    // With an empty launcher the dots keep their colour; LoadBubbleBullet reaches this again
    // through ResetArrow once a bubble is in place.
    if (_loadedBubble < 0) return;
    _shootArrow.UpdateDotColor(_bubbleBoard->bubble(_loadedBubble).ID, forceUpdate);
}

bool GameplayController::CanShoot() const {
    if (!PlayRuns() || !IsGameTouchActive || IsGameAboutToWin_ || scriptedShot.stage != 0) return false;
    if (_loadedBubble < 0 || !IsIdle(_loadedBubble)) return false;
    // The release comes two frames later.
    return static_cast<float>(timeline.frame() + 2 - lastShoot) * BoardGeometry::FRAME_TIME > SHOOT_GAP;
}

// Only records the request; true means it was accepted, not that the bubble has left. Code 0 keeps
// the loaded colour, so it skips the look test. CanShoot refuses a second request while the first
// is still at a stage other than 0.
bool GameplayController::Shoot(BoardVec2 target, int code) {
    if (!CanShoot()) return false;
    if (code != 0 && !Bubble::HasLook(code)) return false;
    scriptedShot = {1, target, code};
    return true;
}

bool GameplayController::Swap() {
    if (!PlayRuns() || !IsGameTouchActive || _loadedBubble < 0 || !IsIdle(_loadedBubble)) return false;
    if (!IsIdle(_waitingBubble) && !IsIdle(_bonusWaitingBubble)) return false;
    // The swap goes through the same path as a finger, ending in CheckSwap. The area is given
    // outright, so the position need not lie inside the swap area.
    SetPointer({PointerInput::Phase::Began, def.LoadedPosition, TouchArea::Swap});
    return true;
}

// ---- shooting and flight -----------------------------------------------------------------------------------------

BoardVec2 GameplayController::AimVelocity(BoardVec2 target) const {
    // The angle is turned round to count from straight up, which is why sine gives x and cosine
    // gives y. An aim of 90 degrees gives turn 0 and velocity (0, FLYING_SPEED); an aim of 0 gives
    // (FLYING_SPEED, 0). The speed does not depend on how far away the target is.
    const float turn = (90.0f - AimAngle(target)) * Deg2Rad;
    return {FLYING_SPEED * std::sin(turn), FLYING_SPEED * std::cos(turn)};
}

// Puts a new bubble straight into flight without touching the launcher, the shot count or the
// events; a caller that wants the scene to know must tell it.
int GameplayController::LaunchBubble(int code, BoardVec2 from, BoardVec2 velocity, BoardVec2 touchPoint) {
    const int id = _bubbleBoard->CreateBubble(code);
    Bubble& b = _bubbleBoard->bubble(id);
    b.position = from;
    b.velocity = velocity;
    b.TouchPoint = touchPoint;
    b.isMoving = true;
    _flyingBubbles.push_back(id);
    // The table is indexed by bubble id and grows with room to spare: for id 100 and a size of 80
    // it becomes 164 long.
    if (static_cast<int>(flightStart.size()) <= id) flightStart.resize(id + 64, 0);
    flightStart[id] = frameCount;
    return id;
}

// Needs a bubble in the launcher and makes no test of its own; TouchEnded has checked it. The
// flight starts from where the bubble stands.
void GameplayController::ShootBubble(BoardVec2 pos) {
    const float angle = AimAngle(pos);
    _shootArrow.SetAngle(angle);
    const int id = _loadedBubble;
    Bubble& b = _bubbleBoard->bubble(id);
    b.velocity = AimVelocity(pos);
    b.isMoving = true;
    b.TouchPoint = pos;
    // A queue move still running would go on steering the bubble alongside its flight.
    StopQueueMove(id);
    _flyingBubbles.push_back(id);
    if (static_cast<int>(flightStart.size()) <= id) flightStart.resize(id + 64, 0);
    flightStart[id] = frameCount;
    // The empty launcher is what lets RefillQueue load the next bubble.
    _loadedBubble = -1;
    GameplayEvent& e = EmitEvent(GameplayEventKind::ShotFired);
    e.bubble = id;
    e.point = b.velocity;
    e.point2 = pos;
    EmitAnim(GameplayAnim::Throw);
    if (!Standalone() && LevelPlayMonitor::HasInstance()) LevelPlayMonitor::Instance()->BallShooted();
    EmitSound(GameplaySound::Throw, 0.5f);
}

// Only reports which wall was reached; the velocity is left alone. The top is tested before the
// sides, so a bubble in an upper corner counts as having reached the top.
int GameplayController::OnBubbleMove(BoardVec2 p, Bubble& b) {
    constexpr float half = Bubble::BUBBLE_RADIUS / 2.0f;
    if (p.y > BoardGeometry::TopWall - half) return TOP_WALL;
    if (p.y < BoardGeometry::BotWall + half) {
        // Leaving the flight list here is why UpdateFlyingBubbles must loop over a copy.
        if (auto it = std::find(_flyingBubbles.begin(), _flyingBubbles.end(), b.id); it != _flyingBubbles.end())
            _flyingBubbles.erase(it);
        return BOTTOM_WALL;
    }
    if (p.x < BoardGeometry::LeftWall + half) return LEFT_WALL;
    if (p.x > BoardGeometry::RightWall - half) return RIGHT_WALL;
    return KEEP_FLYING;
}

void GameplayController::UpdateFlyingBubbles() {
    // The flight list can shrink during the loop, so the ids are copied first. The scratch vector
    // is a member and keeps its memory between frames.
    flightScratch.assign(_flyingBubbles.begin(), _flyingBubbles.end());
    for (int id : flightScratch) {
        Bubble& b = _bubbleBoard->bubble(id);
        // The copy may still name a bubble that an earlier shot's step destroyed.
        if (b.destroyed) continue;
        if (b.UpdateMove(this)) {
            // Below the bottom wall: the bubble bursts itself, and the board learns the shot is gone.
            StartKill(id);
            _bubbleBoard->ShotLost(id);
            continue;
        }
        // Ends a flight that never lands. With a limit of 600, a shot started at frame 100 is
        // dropped at frame 701. ShotLost is called here as well as at the bottom wall, so the
        // board hears of both endings.
        if (frameCount - flightStart[id] > def.maxFlightFrames) {
            engine::Log::Warning("A shot flew too long and was dropped (bubble " + std::to_string(id) + ")");
            _flyingBubbles.erase(std::find(_flyingBubbles.begin(), _flyingBubbles.end(), id));
            b.isMoving = false;
            AddBubbleToDropList(id);
            _bubbleBoard->ShotLost(id);
        }
    }
}
