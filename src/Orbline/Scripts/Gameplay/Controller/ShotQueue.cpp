/*
 * Holds up to three bubble ids, with -1 for an empty slot, and passes them on towards the launcher
 * as shots leave. Refill fills the waiting slot, then the third slot, then the launcher; each
 * shift changes the ids at once and starts a tween through MoveQueueBubble, which StepQueueMoves
 * advances frame by frame. The ids can therefore be ahead of the positions, and isMoving tells
 * whether a bubble may be loaded or swapped yet. A shot is taken from RemainBubbleShoot when its
 * bubble is dealt, not when it is fired.
 */
#include "Orbline/Scripts/Gameplay/Controller/ShotQueue.h"

#include <algorithm>
#include <string>

#include "Orbline/Scripts/Gameplay/Board/BubbleIds.h"
#include "Orbline/Scripts/Gameplay/Controller/GameplayController.h"
#include "engine/core/Log.h"

void ShotQueue::Place(const GameplayControllerDef& def) {
    LoadedPosition = def.LoadedPosition;
    WaitingPosition = def.WaitingPosition;
    BonusWaitingPosition = def.BonusWaitingPosition;
}

int ShotQueue::Slot(QueueSlot slot) const {
    switch (slot) {
    case QueueSlot::Loaded: return _loadedBubble;
    case QueueSlot::Waiting: return _waitingBubble;
    case QueueSlot::BonusWaiting: return _bonusWaitingBubble;
    }
    return -1;
}

// ---- moves -------------------------------------------------------------------------------------------------------

void ShotQueue::StopQueueMove(int bubble) {
    // Only the move record goes; the bubble keeps the position it has reached, and its isMoving
    // flag is not touched here.
    std::erase_if(moves, [bubble](const QueueMove& m) { return m.bubble == bubble; });
}

void ShotQueue::MoveQueueBubble(GameplayController& c, int bubble, QueueSlot slot, BoardVec2 to, float time,
                                BoardVec2 bend) {
    // A new move stops the bubble's earlier one.
    StopQueueMove(bubble);
    QueueMove move;
    move.bubble = bubble;
    Bubble& b = c.board().bubble(bubble);
    // When Start answers false no record is kept for stepping, but the event below still goes out
    // with target, time and bend.
    const bool goesOn = move.tween.Start(b, to, time, bend);
    if (goesOn) moves.push_back(move);
    GameplayEvent& e = c.EmitEvent(GameplayEventKind::QueueBubbleMoved);
    e.bubble = bubble;
    e.value = static_cast<int>(slot);
    e.point = to;
    e.amount = time;
    e.point2 = bend;
    e.amount2 = slot == QueueSlot::Loaded ? GameplayController::LOADED_SCALE : GameplayController::QUEUE_SCALE;
}

void ShotQueue::StepQueueMoves(GameplayController& c) {
    for (QueueMove& m : moves) {
        Bubble& b = c.board().bubble(m.bubble);
        // Ended moves are only marked with -1 here and erased after the loop, since erasing inside
        // it would invalidate the iteration. A destroyed bubble's tween is not stepped again.
        if (b.destroyed || !m.tween.Step(b)) m.bubble = -1;
    }
    std::erase_if(moves, [](const QueueMove& m) { return m.bubble < 0; });
}

bool ShotQueue::IsIdle(const GameplayController& c, int bubble) const {
    return bubble >= 0 && !c.board().bubble(bubble).isMoving;
}

// ---- dealing and loading -----------------------------------------------------------------------------------------

bool ShotQueue::CanStillDeal(const GameplayController& c) const {
    return c.RemainBubbleShoot > 0 && !c.gameEnded_ && c.board().HasDealableColour();
}

bool ShotQueue::WantsRefill(const GameplayController& c) const {
    // Only this first case asks for a shot and a colour. The two below can shift a bubble that is
    // already in the queue, which needs no new deal.
    if (_waitingBubble < 0 && CanStillDeal(c)) return true;
    if (c.isUsingBonusBubble && _bonusWaitingBubble < 0 && _waitingBubble >= 0) return true;
    return _loadedBubble < 0 && (IsIdle(c, _waitingBubble) || IsIdle(c, _bonusWaitingBubble));
}

void ShotQueue::Refill(GameplayController& c) {
    // The order matters, as each step sees the slots the one before has left. With all slots
    // empty, the third slot open and 5 shots left, the first deal fills the waiting slot, the next
    // step moves that bubble to the third slot and deals another, and 3 shots remain.
    if (_waitingBubble < 0) CreateBubbleBullet(c, 0);
    if (c.isUsingBonusBubble && _bonusWaitingBubble < 0) CreateBonusWaitingBubble(c);
    if (_loadedBubble < 0 && (IsIdle(c, _waitingBubble) || IsIdle(c, _bonusWaitingBubble))) LoadBubbleBullet(c);
}

void ShotQueue::CreateBubbleBullet(GameplayController& c, int id) {
    if (c.RemainBubbleShoot <= 0) return;
    BubbleBoard& board = c.board();
    // The board is asked every time, even for a given code; a board without colours answers -1 without a draw.
    const int colour = board.HasDealableColour() ? board.GetRandomColor() : -1;
    // A code given by the caller wins over the drawn colour: id 0 with colour 3 deals 3, id 12
    // deals 12. A code without a look falls back to the drawn colour, which may itself be -1.
    int code = id != 0 ? id : colour;
    if (code != -1 && !Bubble::HasLook(code)) {
        engine::Log::Warning("Queue bubble code " + std::to_string(code) + " has no look; dealt a board colour");
        code = colour;
    }
    if (code == -1) {
        _waitingBubble = -1;
        return;
    }
    const int bubble = board.CreateBubble(0);
    Bubble& b = board.bubble(bubble);
    b.position = WaitingPosition + c.def.waitingBubbleRelatingPos;
    b.SetBubbleColor(code, false, board);
    // Set before MoveQueueBubble, so that the flag is already up when the tween starts.
    b.isMoving = true;
    _waitingBubble = bubble;
    GameplayEvent& e = c.EmitEvent(GameplayEventKind::QueueBubbleCreated);
    e.bubble = bubble;
    e.value = code;
    e.point = b.position;
    e.amount = GameplayController::WAITING_BUBBLE_TIME;
    MoveQueueBubble(c, bubble, QueueSlot::Waiting, WaitingPosition, GameplayController::WAITING_BUBBLE_TIME,
                    BoardVec2{});
    // The count falls only after the early returns above, so a deal that fails costs no shot.
    --c.RemainBubbleShoot;
}

void ShotQueue::CreateBonusWaitingBubble(GameplayController& c) {
    if (_waitingBubble >= 0) {
        _bonusWaitingBubble = _waitingBubble;
        // The waiting slot must be emptied before the deal: CreateBubbleBullet returns without
        // touching it when no shots are left, and the same bubble would then sit in two slots.
        _waitingBubble = -1;
        MoveQueueBubble(c, _bonusWaitingBubble, QueueSlot::BonusWaiting, BonusWaitingPosition,
                        GameplayController::THIRD_SLOT_TIME, c.def.LOADING_BUBBLE_MANIPULATE_UP);
    }
    CreateBubbleBullet(c, 0);
}

void ShotQueue::LoadBubbleBullet(GameplayController& c) {
    const BoardVec2 down = c.def.LOADING_BUBBLE_MANIPULATE_DOWN;
    // The third slot stands between the waiting slot and the launcher. With bubble 7 in the third
    // slot and 9 waiting, 7 goes to the launcher, 9 to the third slot, and the waiting slot is
    // free for the deal at the end.
    if (_bonusWaitingBubble >= 0 && _waitingBubble >= 0) {
        _loadedBubble = _bonusWaitingBubble;
        _bonusWaitingBubble = _waitingBubble;
        _waitingBubble = -1;
        MoveQueueBubble(c, _loadedBubble, QueueSlot::Loaded, LoadedPosition, c.LOADING_BUBBLE_TIME, down);
        MoveQueueBubble(c, _bonusWaitingBubble, QueueSlot::BonusWaiting, BonusWaitingPosition,
                        GameplayController::THIRD_SLOT_TIME, down);
    } else if (_bonusWaitingBubble >= 0) {
        _loadedBubble = _bonusWaitingBubble;
        _bonusWaitingBubble = -1;
        MoveQueueBubble(c, _loadedBubble, QueueSlot::Loaded, LoadedPosition, c.LOADING_BUBBLE_TIME, down);
    } else if (_waitingBubble >= 0) {
        _loadedBubble = _waitingBubble;
        _waitingBubble = -1;
        MoveQueueBubble(c, _loadedBubble, QueueSlot::Loaded, LoadedPosition, c.LOADING_BUBBLE_TIME, down);
    } else {
        return;
    }
    c.Emit(GameplayEventKind::ShotLoaded, c.CodeOf(_loadedBubble), _loadedBubble);
    CreateBubbleBullet(c, 0);
    c.ResetArrow();
}

bool ShotQueue::BoardMatchesColour(const GameplayController& c, int id) const {
    const BubbleBoard& board = c.board();
    // Only bubbles flagged inBubbleList count, so a listed bubble without the flag does not keep a
    // colour alive.
    for (int b : *board.getBubbleList())
        if (board.bubble(b).inBubbleList && board.bubble(b).ID == id) return true;
    return false;
}

void ShotQueue::UpdateBulletBubbles(GameplayController& c) {
    BubbleBoard& board = c.board();
    if (board.getBubbleList()->empty()) return;  // the request stays
    // The third slot is not tested.
    for (int slot : {_waitingBubble, _loadedBubble}) {
        if (slot < 0) continue;
        Bubble& b = board.bubble(slot);
        // Boosters keep their code whatever the board holds, and a colour still on the board is
        // not redrawn.
        if (BubbleIds::IsBooster(b.ID) || BoardMatchesColour(c, b.ID)) continue;
        const int colour = board.GetRandomColor();
        if (colour != -1) b.SetBubbleColor(colour, false, board);
    }
    // The request ends here even if GetRandomColor answered -1 and a bubble kept its old colour.
    c.needUpdateBullet = false;
    c.UpdateDotColor(false);
}

// The launcher's bubble and at least one partner must be at rest; an empty slot or a bubble still
// under way does not count.
bool ShotQueue::CanSwap(const GameplayController& c) const {
    return IsIdle(c, _loadedBubble) && (IsIdle(c, _waitingBubble) || IsIdle(c, _bonusWaitingBubble));
}

bool ShotQueue::CheckSwap(GameplayController& c, TouchArea area) {
    if (area != TouchArea::Swap || !IsIdle(c, _loadedBubble)) return false;
    const float t = c.LOADING_BUBBLE_SWAP_TIME;
    const BoardVec2 up = c.def.LOADING_BUBBLE_MANIPULATE_UP;
    const BoardVec2 down = c.def.LOADING_BUBBLE_MANIPULATE_DOWN;
    if (IsIdle(c, _bonusWaitingBubble) && IsIdle(c, _waitingBubble)) {
        // A three-way turn: launcher to the waiting slot, third slot to the launcher, waiting slot to the third.
        const int oldLoaded = _loadedBubble;
        // Both old ids are saved because the assignments below overwrite their slots. Launcher 4,
        // waiting 5 and third 6 become launcher 6, waiting 4 and third 5.
        const int oldWaiting = _waitingBubble;
        _loadedBubble = _bonusWaitingBubble;
        _waitingBubble = oldLoaded;
        _bonusWaitingBubble = oldWaiting;
        MoveQueueBubble(c, _waitingBubble, QueueSlot::Waiting, WaitingPosition, t, up);
        MoveQueueBubble(c, _bonusWaitingBubble, QueueSlot::BonusWaiting, BonusWaitingPosition, t, down);
    } else if (IsIdle(c, _waitingBubble)) {
        // The ids change places first, so _waitingBubble in the next line is the bubble that has
        // just left the launcher.
        std::swap(_loadedBubble, _waitingBubble);
        MoveQueueBubble(c, _waitingBubble, QueueSlot::Waiting, WaitingPosition, t, up);
    } else if (IsIdle(c, _bonusWaitingBubble)) {
        std::swap(_loadedBubble, _bonusWaitingBubble);
        MoveQueueBubble(c, _bonusWaitingBubble, QueueSlot::BonusWaiting, BonusWaitingPosition, t, up);
    }
    MoveQueueBubble(c, _loadedBubble, QueueSlot::Loaded, LoadedPosition, t, down);
    c.EmitSound(GameplaySound::Swap, 1.0f);
    c.Emit(GameplayEventKind::Swapped);
    c.UpdateDotColor(false);
    return true;
}

// ---- boosts ------------------------------------------------------------------------------------------------------

void ShotQueue::ConvertToBoostBubble(GameplayController& c, int id) {
    if (_loadedBubble < 0) return;
    // The bubble is recoloured in place and keeps its id, so a running move or an event that
    // refers to it stays valid.
    c.board().bubble(_loadedBubble).SetBubbleColor(id, false, c.board());
    c.UpdateDotColor(true);
}

void ShotQueue::ConvertWaitingToBoostBubble(GameplayController& c, int id) {
    if (_waitingBubble < 0) return;
    c.board().bubble(_waitingBubble).SetBubbleColor(id, false, c.board());
}

template <class Ids>
bool ShotQueue::IsOneOf(const GameplayController& c, int bubble, const Ids& ids) {
    // The sign test comes first so that the board is not indexed with -1 for an empty slot.
    return bubble >= 0 && std::find(ids.begin(), ids.end(), c.board().bubble(bubble).ID) != ids.end();
}

bool ShotQueue::HasLoadedBoostBall(const GameplayController& c, std::initializer_list<int> ids) const {
    return IsOneOf(c, _loadedBubble, ids);
}

bool ShotQueue::HasLoadedBoostBall(const GameplayController& c, const std::vector<int>& ids) const {
    return IsOneOf(c, _loadedBubble, ids);
}

bool ShotQueue::HasWaitingBoostBall(const GameplayController& c, std::initializer_list<int> ids) const {
    return IsOneOf(c, _waitingBubble, ids);
}

bool ShotQueue::HasWaitingBoostBall(const GameplayController& c, const std::vector<int>& ids) const {
    return IsOneOf(c, _waitingBubble, ids);
}

void ShotQueue::OpenThirdSlotSoon(GameplayController& c) {
    // thirdSlotOpening covers the half second before isUsingBonusBubble is set. Without it a
    // second request would schedule OpenThirdSlot twice, and the second run would swap the markers
    // back.
    if (c.isUsingBonusBubble || thirdSlotOpening || _bonusWaitingBubble >= 0) return;
    thirdSlotOpening = true;
    c.Emit(GameplayEventKind::ThirdSlotFrameShown);
    // The callback uses the controller it is handed and captures none, so it opens the slot on the
    // queue of whichever controller runs the timeline.
    c.timeline.After(0.5f, LevelTimeline::Tag::Level, [](GameplayController& g) { g.queue.OpenThirdSlot(g); });
}

void ShotQueue::OpenThirdSlot(GameplayController& c) {
    c.isUsingBonusBubble = true;
    // The markers trade places: with waiting at x 2 and third at x 4, new bubbles now wait at 4
    // and the third slot lies at 2. The bubble already waiting at 2 can thus become the third-slot
    // bubble where it stands. Calling Place afterwards would undo this.
    std::swap(WaitingPosition, BonusWaitingPosition);
    c.Emit(GameplayEventKind::ThirdSlotOpened);
}

// ---- shooting and the end ----------------------------------------------------------------------------------------

int ShotQueue::TakeLoaded() {
    const int id = _loadedBubble;
    // Ends a leftover queue move, which StepQueueMoves would otherwise go on applying to the
    // bubble after it has left the queue. With an empty launcher the id is -1 and nothing matches.
    StopQueueMove(id);
    _loadedBubble = -1;
    return id;
}

void ShotQueue::PackIntoShots(GameplayController& c, QueueSlot slot) {
    // A reference to the member, so that writing -1 below empties the slot itself. The event has
    // to be sent before that, while the id is still known.
    int& bubble = slot == QueueSlot::Loaded    ? _loadedBubble
                  : slot == QueueSlot::Waiting ? _waitingBubble
                                               : _bonusWaitingBubble;
    if (bubble < 0) return;
    StopQueueMove(bubble);
    c.Emit(GameplayEventKind::QueueBubbleHidden, 0, bubble);
    bubble = -1;
    ++c.RemainBubbleShoot;
}

int ShotQueue::HideForSecondAttack(GameplayController& c, BoardVec2& thirdPosition) {
    // Code and position are read before the slots are cleared, as the id is lost afterwards.
    // Unlike PackIntoShots, this gives no shots back.
    const int thirdCode = c.CodeOf(_bonusWaitingBubble);
    thirdPosition = _bonusWaitingBubble >= 0 ? c.board().bubble(_bonusWaitingBubble).position : BoardVec2{};
    for (int slot : {_waitingBubble, _loadedBubble, _bonusWaitingBubble})
        if (slot >= 0) c.Emit(GameplayEventKind::QueueBubbleHidden, 0, slot);
    _waitingBubble = _loadedBubble = _bonusWaitingBubble = -1;
    moves.clear();
    return thirdCode;
}

void ShotQueue::RestoreThirdSlot(GameplayController& c, int code, BoardVec2 position) {
    // A code of 0 or less leaves the third slot empty. Otherwise the bubble is placed directly,
    // without a move, and RemainBubbleShoot stays as it is because this is no new deal.
    if (code <= 0) return;
    _bonusWaitingBubble = c.board().CreateBubble(code);
    c.board().bubble(_bonusWaitingBubble).position = position;
    GameplayEvent& e = c.EmitEvent(GameplayEventKind::QueueBubbleCreated);
    e.bubble = _bonusWaitingBubble;
    e.value = code;
    e.point = position;
}
