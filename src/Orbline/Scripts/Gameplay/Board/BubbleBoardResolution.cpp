// Shot resolution and matching, dropping, and the end of the level.
#include <cstdlib>
#include <limits>
#include <string>

#include "Orbline/Scripts/Gameplay/Board/BubbleBoard.h"
#include "Orbline/Scripts/Gameplay/Board/BubbleIds.h"
#include "Orbline/Scripts/Gameplay/Board/BubbleSpecialIds.h"
#include "Orbline/Scripts/Gameplay/Board/IBoardController.h"
#include "engine/core/Log.h"

// Taking a fresh mark from the shared counter drops all former members at once: their bubbles
// still carry the old mark, which no longer matches.
void BubbleBoard::ClearContainer(BubbleContainer& container) {
    container.items.clear();
    container.mark = ++_markCounter;
}

// Does not check for duplicates, so an id added twice stands twice in the items. The full fill
// budget keeps a bounded fill from entering the bubble again; GetConnectedBubble lowers it
// straight afterwards for bubbles it reached by steps.
void BubbleBoard::AddToContainer(BubbleContainer& container, int id) {
    container.items.push_back(id);
    _bubbles[id].containerMark = container.mark;
    _bubbles[id].fillBudget = std::numeric_limits<int>::max();
}

// The first listing fixes the cause, and later ones only raise the count. UpdateProcessList sets
// the count back to 0 when it takes the list over.
void BubbleBoard::AppendToProcessList(int id, PopCause cause) {
    Bubble& b = _bubbles[id];
    if (b.processListCount == 0) b.popCause = cause;
    ++b.processListCount;
    _nextProcessList.push_back(id);
}

void BubbleBoard::AppendUnlessListed(int id, PopCause cause) {
    if (_bubbles[id].processListCount == 0) AppendToProcessList(id, cause);
}

// Collects what is linked to start, but not start itself unless a neighbour links back to it;
// callers that need it add it first. With condition 0 the fill passes only through unfrozen
// bubbles of the same ID, otherwise through any that is not destroyed. A positive times limits the
// steps: with 2, neighbours get a budget of 1, their neighbours 0, and there it ends. A call with
// -1 counts away from 0 and so has no limit.
void BubbleBoard::GetConnectedBubble(int start, BubbleContainer& container, int times, int condition, int counter) {
    if (times == 0) return;
    const Bubble& b = _bubbles[start];
    const int bId = b.ID;
    const int root = b.rootDelay;
    const bool rootExists = root >= 0 && !_bubbles[root].destroyed;
    const int left = times > 0 ? times - 1 : std::numeric_limits<int>::max();
    const BubbleLinks links = b.linkedBubbles;
    for (int n : links) {
        Bubble& next = _bubbles[n];
        if (next.destroyed) continue;
        if (condition == 0 && (next.ID != bId || next.isFreezed)) continue;
        if (Contains(container, n)) {
            // Depth first, a bubble may be reached on a long path before a short one; a bounded fill goes on
            // from it again with the steps the short path leaves, so it reaches every bubble within its steps.
            if (times > 0 && next.fillBudget < left) {
                next.fillBudget = left;
                GetConnectedBubble(n, container, left, condition, counter + 1);
            }
            continue;
        }
        // The root is handed on from bubble to bubble, so a whole group measures its delay from
        // the same shot. With the root at (4, -3), a bubble at (6, -4) gets 2 + 1 = 3. Without a
        // living root, the bubble becomes its own root with delay 0.
        if (rootExists) {
            const Bubble& r = _bubbles[root];
            next.rootDelay = root;
            next.dieDelayCount = std::abs(r._positionX - next._positionX) + std::abs(r._positionY - next._positionY);
        } else {
            next.rootDelay = n;
            next.dieDelayCount = 0;
        }
        AddToContainer(container, n);
        next.fillBudget = left;
        GetConnectedBubble(n, container, times - 1, condition, counter + 1);
    }
}

void BubbleBoard::UpdateProcessList() {
    CompactList();
    float dropDelay = 0.0f;
    // A shot that fell in the pass that landed it (a magic shot recoloured for its next resolution, under a row
    // that a thunder bubble cleared) is gone: its links are stale, so it is not resolved again.
    if (_lastFlyingBubble >= 0 && (_bubbles[_lastFlyingBubble].fallen || _bubbles[_lastFlyingBubble].destroyed))
        _lastFlyingBubble = -1;
    if (_lastFlyingBubble >= 0) {
        const int shot = _lastFlyingBubble;
        const int id = _bubbles[shot].ID;
        if (BubbleIds::IsColour(id)) {
            ResolveColourShot(shot);
        } else {
            switch (id) {
            case BubbleIds::MAGIC:
                ResolveMagicShot(shot);
                break;
            case BubbleIds::BOMB:
                ResolveAreaShot(shot, PopCause::Bomb);
                break;
            case BubbleIds::ROWBOMB:
                engine::Log::Info("---- Row Bomb bursted -----");
                // ResolveAreaShot lists only the shot itself for a row bomb, so the rest of the
                // effect has to come from this call.
                ActiveThunderEffect(shot, PopCause::RowBomb);
                ResolveAreaShot(shot, PopCause::RowBomb);
                break;
            case BubbleIds::PARACHUTEBOMB:
                engine::Log::Info("---- Parachute Bomb bursted -----");
                ResolveAreaShot(shot, PopCause::Parachute);
                break;
            case BubbleIds::FIREBALL:
                engine::Log::Info("---- Fireball bursted -----");
                ResolveAreaShot(shot, PopCause::Fireball);
                // Must be read here, while _work still holds the list from ResolveAreaShot;
                // DropLooseBubbles reuses _work for the falling bubbles.
                dropDelay = GetDropDelay(_work);
                flatDrop = true;
                engine::Log::Info("Delayed Drop = " + std::to_string(dropDelay));
                break;
            case BubbleIds::SNAKE:
                engine::Log::Info("---- Snake bursted -----");
                ResolveAreaShot(shot, PopCause::Snake);
                dropDelay = GetDropDelay(_work);
                flatDrop = true;
                engine::Log::Info("Delayed Drop = " + std::to_string(dropDelay));
                break;
            default:
                break;  // nothing to resolve; the shot stays recorded
            }
        }
        // Runs in each pass that began with a recorded shot, whether or not that shot popped
        // anything, and before the popping below.
        UpdateChangingBubbles();
    }

    // Popping.
    if (!_nextProcessList.empty()) {
        // Working on a copy with the counts reset means that a bubble listed while these pop goes
        // into the emptied list and waits for the next pass.
        _processCopy.assign(_nextProcessList.begin(), _nextProcessList.end());
        for (int id : _nextProcessList) _bubbles[id].processListCount = 0;
        _nextProcessList.clear();
        for (int id : _processCopy) {
            Bubble& b = _bubbles[id];
            // Once per bubble: effects that list it twice must not pop it (or count its bird) twice, and a bubble
            // already falling is not popped as well.
            if (b.destroyed || b.KillID != 0 || b.popped || b.fallen) continue;
            b.popped = true;
            // A popped bubble leaves the list at once, frozen or not, so it neither holds others up nor keeps an
            // emptied board from being won.
            TakeFromList(id);
            BoardEvent e;
            e.kind = BoardEventKind::Popped;
            e.bubble = id;
            e.value = static_cast<int>(b.popCause);
            Emit(e);
            ++stats.popped;
            if (b.special == BubbleSpecialIds::RESCUE_BIRD) {
                BoardEvent bird;
                bird.kind = BoardEventKind::BirdFreed;
                bird.bubble = id;
                Emit(bird);
                ++stats.birdsFreed;
                _controller->IncreaseSquirrel();
            }
            // The support fill skips destroyed bubbles but does not look at popped, so the links
            // have to be cut before DropLooseBubbles runs.
            b.DisconnectBubble(true, *this);
            _controller->AddBubbleToKillList(id);
        }
        CompactList();
        needUpdateBoard = true;
        // Called once after the whole batch, because what still hangs can only be judged when all
        // popped bubbles are out of the list.
        DropLooseBubbles(dropDelay);
        _controller->SetNeedUpdateBullet();
    }
    // Holds for one pass only, so the next ordinary shot does not inherit the flat fall of a
    // fireball or snake.
    flatDrop = false;
}

void BubbleBoard::ResolveColourShot(int shot) {
    ClearContainer(_connectedList);
    Bubble& l = _bubbles[shot];
    // The shot is made the root before the fill, so that the group's delays grow with the distance
    // from it.
    l.dieDelayCount = 0;
    l.rootDelay = shot;
    AddToContainer(_connectedList, shot);
    GetConnectedBubble(shot, _connectedList, -1, 0, 0);
    const int count = _connectedList.Count();
    // The count includes the shot: two matching bubbles make 3 and pop, a single one makes 2,
    // which ends the combo and leaves the shot on the board.
    if (count >= 3) {
        _controller->SetComboCount(_controller->ComboCount() + 1, count);
        _controller->AddScore(1, _controller->ComboCount());
        // A bubble that another effect has already listed keeps its earlier cause and is not
        // listed again.
        for (int id : _connectedList.items) AppendUnlessListed(id, PopCause::ColourGroup);
    } else {
        _controller->ClearComboCount();
    }
    ClearContainer(_connectedList);
    _lastFlyingBubble = -1;
}

// Takes the colour of the first linked neighbour, in link order, that has a group. Failing that,
// it takes the last plain colour seen, so lone neighbours of colours 3 and then 5 give 5, and a
// random colour if there was none.
void BubbleBoard::ResolveMagicShot(int shot) {
    int colour = -1;
    const BubbleLinks links = _bubbles[shot].linkedBubbles;
    for (int n : links) {
        const int nId = _bubbles[n].ID;
        if (!BubbleIds::IsColour(nId)) continue;
        ClearContainer(_connectedList);
        GetConnectedBubble(n, _connectedList, -1, 0, 0);
        // The fill starts at the neighbour without adding it, and a matching bubble that links
        // back brings it in. A pair therefore counts 2, a lone bubble 0, and with the shot a pair
        // reaches the three needed to pop.
        if (_connectedList.Count() >= 2) {
            // Resolved again next frame as a shot of that colour, popping with its group.
            EmitSpecial(shot, BubbleIds::MAGIC);
            _bubbles[shot].SetBubbleColor(nId, true, *this);
            ClearContainer(_connectedList);
            break;
        }
        colour = nId;
    }
    // Still being MAGIC means that the loop found no group. The shot then stays as an ordinary
    // bubble, and clearing _lastFlyingBubble keeps it from being resolved again.
    if (_bubbles[shot].ID == BubbleIds::MAGIC) {
        if (colour == -1) colour = GetRandomColor();
        EmitSpecial(shot, BubbleIds::MAGIC);
        _bubbles[shot].SetBubbleColor(colour, true, *this);
        _lastFlyingBubble = -1;
    }
    needUpdateBoard = true;
}

void BubbleBoard::ResolveAreaShot(int shot, PopCause cause) {
    EmitSpecial(shot, _bubbles[shot].ID);
    ClearContainer(_connectedList);
    Bubble& l = _bubbles[shot];
    switch (cause) {
    case PopCause::Bomb:
        l.dieDelayCount = 0;
        l.rootDelay = shot;
        AddToContainer(_connectedList, shot);
        GetConnectedBubble(shot, _connectedList, BOMB_REACH, 1, 0);
        break;
    case PopCause::RowBomb:
        l.dieDelayCount = 0;
        l.rootDelay = shot;
        AddToContainer(_connectedList, shot);
        break;
    case PopCause::Parachute:
        AddToContainer(_connectedList, shot);
        // The radius search may return the shot as well; a double entry does no harm, since
        // UpdateProcessList pops each bubble once.
        GetRadiusBubble(WorldPosition(shot), PARACHUTE_RADIUS, _work);
        for (int id : _work) AddToContainer(_connectedList, id);
        break;
    case PopCause::Fireball: {
        AddToContainer(_connectedList, shot);
        for (int id : l.TouchedBubbles) AddToContainer(_connectedList, id);
        break;
    }
    case PopCause::Snake: {
        l.dieDelayCount = 0;
        l.rootDelay = shot;
        const int first = l.FirstTouched;
        if (first >= 0 && !_bubbles[first].destroyed) {
            AddToContainer(_connectedList, first);
            // The snake runs on in the direction of the shot: landing at x 5 against a bubble at x
            // 4 sends it left, and so does an equal x.
            const bool goLeft = WorldPosition(shot).x >= WorldPosition(first).x;
            ActiveSnakeEffect(_connectedList, SNAKE_LENGTH, goLeft);
            // Taken before the shot is added, so the snake effect numbers only the trail. If the
            // first touched bubble is gone, the shot alone is listed.
            const int length = _connectedList.Count();
            for (int i = 0; i < length; ++i) _bubbles[_connectedList.items[i]].SnakeEff(i, length, *this);
        }
        AddToContainer(_connectedList, shot);
        break;
    }
    default:
        break;
    }
    // An area shot always extends the combo, even when it hits nothing else, and passes 0 as the
    // group size. The combo is raised first because the score uses the new value.
    _controller->SetComboCount(_controller->ComboCount() + 1, 0);
    _controller->AddScore(1, _controller->ComboCount());
    for (int id : _connectedList.items) AppendToProcessList(id, cause);
    // The list stays readable in _work for the drop delay of fireballs and snakes.
    _work.assign(_connectedList.items.begin(), _connectedList.items.end());
    ClearContainer(_connectedList);
    _lastFlyingBubble = -1;
}

// The top row holds bubbles up, and a stone does so in any row. Iron never does, even at the top,
// but it can itself hang from a bubble that is held.
bool BubbleBoard::IsAnchor(const Bubble& b) const {
    return !b.destroyed && b.ID != BubbleIds::IRON && (b._positionY == 0 || b.ID == BubbleIds::STONE);
}

// Fills from every anchor through links of any colour; whatever the fill does not reach has lost
// its support and falls.
void BubbleBoard::DropLooseBubbles(float dropDelay) {
    CompactList();
    ClearContainer(_scratch);
    for (int id : _bubbleList) {
        if (!IsAnchor(_bubbles[id])) continue;
        // An anchor already reached from an earlier one is added again, which is harmless because
        // only membership is tested here.
        AddToContainer(_scratch, id);
        GetConnectedBubble(id, _scratch, -1, 1, 0);
    }
    int falling = 0;
    for (int id : _bubbleList)
        if (!Contains(_scratch, id)) ++falling;
    if (falling > 0) {
        _controller->AddScoreSequence(2, falling, 0.1f, 0.0f);
        // The falling ids are gathered first, so that TakeFromList does not change the list while
        // it is being walked.
        _work.clear();
        for (int id : _bubbleList)
            if (!Contains(_scratch, id)) _work.push_back(id);
        for (int id : _work) {
            Bubble& b = _bubbles[id];
            TakeFromList(id);
            // Keeps a bubble that is also on the process list from being popped later, and makes
            // UpdateProcessList forget a shot that fell.
            b.fallen = true;
            if (b.special == BubbleSpecialIds::RESCUE_BIRD) {
                BoardEvent bird;
                bird.kind = BoardEventKind::BirdFreed;
                bird.bubble = id;
                // Tells a bird freed by a fall from one freed by a pop.
                bird.flag = true;
                Emit(bird);
                ++stats.birdsFreed;
                _controller->IncreaseSquirrel();
            }
            b.DisconnectBubble(false, *this);
            // Without a positive delay, the bubble keeps the delayedDrop it already had.
            if (dropDelay > 0.0f) b.delayedDrop = dropDelay;
            b.flatDrop = flatDrop;
            BoardEvent e;
            e.kind = BoardEventKind::Dropped;
            e.bubble = id;
            e.amount = b.delayedDrop;
            e.flag = b.flatDrop;
            Emit(e);
            ++stats.dropped;
            _controller->AddBubbleToDropList(id);
        }
        CompactList();
    }
    _controller->SetNeedUpdateBullet();
}

// Drops the whole list whether supported or not, and unlike DropLooseBubbles gives no score and
// frees no birds.
void BubbleBoard::DropEveryThing() {
    CompactList();
    _work.assign(_bubbleList.begin(), _bubbleList.end());
    for (int id : _work) {
        Bubble& b = _bubbles[id];
        TakeFromList(id);
        b.fallen = true;
        b.DisconnectBubble(false, *this);
        BoardEvent e;
        e.kind = BoardEventKind::Dropped;
        e.bubble = id;
        e.amount = b.delayedDrop;
        e.flag = b.flatDrop;
        Emit(e);
        ++stats.dropped;
        _controller->AddBubbleToDropList(id);
    }
    CompactList();
    needUpdateBoard = true;
}

void BubbleBoard::UpdateWinLose() {
    CompactList();
    IBoardController& c = *_controller;
    // Tested before defeat, so clearing the board with the last shot wins. The flag lets later
    // calls pass without announcing the victory again.
    if (_bubbleList.empty()) {
        if (!hasAnnouncedVictory) {
            hasAnnouncedVictory = true;
            BoardEvent e;
            e.kind = BoardEventKind::Victory;
            Emit(e);
            c.AnnounceVictory();
        }
        return;
    }
    // Having no chances left is not enough: defeat also waits until board and HUD updates are done
    // and no win is about to come.
    if (!c.HasAnyChance() && !needUpdateBoard && !c.needUpdateHUD() && !c.IsGameAboutToWin()) {
        BoardEvent e;
        e.kind = BoardEventKind::Defeat;
        Emit(e);
        c.AnnounceDefeated();
    }
}
