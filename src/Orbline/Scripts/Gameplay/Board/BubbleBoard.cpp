/*
 * Holds a level's bubbles in a pool where an id is an index, with the live ids kept both in a list
 * and in a grid of cells. InitBubbleBoard resets that state from a layout. FrameStep then creates
 * the layout's bubbles in batches and, while the controller reports a running game, resolves,
 * measures, scrolls and watches shots, as flags such as needUpdateBoard ask. Row 0 is the ceiling
 * row and the rows under it count down from -1. An id taken from the list stays in it as a gap
 * until CompactList runs, so a loop must compact first or check inBubbleList.
 */
#include "Orbline/Scripts/Gameplay/Board/BubbleBoard.h"

#include <algorithm>
#include <string>

#include "Orbline/Scripts/Gameplay/Board/BoardGeometry.h"
#include "Orbline/Scripts/Gameplay/Board/BubbleIds.h"
#include "Orbline/Scripts/Gameplay/Board/BubbleSpecialIds.h"
#include "Orbline/Scripts/Gameplay/Board/IBoardController.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"

namespace {
// Events of one busy frame (a big drop) fit without growing; the list is cleared by its reader every frame.
constexpr size_t EVENT_CAPACITY = 4096;
constexpr size_t LIST_CAPACITY = 512;
}  // namespace

BubbleBoard::BubbleBoard(IBoardController& controller) : _controller(&controller) {
    _events.reserve(EVENT_CAPACITY);
    _bubbles.reserve(SHOT_CAPACITY);
    _bubbleList.reserve(LIST_CAPACITY);
    _nextProcessList.reserve(LIST_CAPACITY);
    _processCopy.reserve(LIST_CAPACITY);
    _connectedList.items.reserve(LIST_CAPACITY);
    _scratch.items.reserve(LIST_CAPACITY);
    _work.reserve(LIST_CAPACITY);
    _candidates.reserve(16);
}

void BubbleBoard::InitBubbleBoard(const BoardLayout& layout) {
    didFinishLoading = false;
    mapData = layout;
    _bubbleData = layout.BubbleData();
    _bubbles.clear();
    _bubbles.reserve(_bubbleData.size() + SHOT_CAPACITY);
    _bubbleList.clear();
    _nextProcessList.clear();
    _lastFlyingBubble = -1;
    _frontKey = _backKey = 0;
    _listHasGaps = false;
    _grid.Reset(layout.MapSizeY() + 8);
    hasAnnouncedVictory = false;
    flatDrop = false;
    stats = BoardStats{};

    // The ceiling row is placed so that the map's deepest row starts at BotLimit: with 12 rows,
    // row -11 stands there and row 0 is 11 R higher. A short map would put the ceiling too low, so
    // TopLimit is the minimum.
    float y = BoardGeometry::BotLimit + R * static_cast<float>(layout.MapSizeY() - 1);
    if (y < _controller->TopLimit()) y = _controller->TopLimit();
    // Reads mapData and _bubbleData, so both must be assigned before this call.
    const float d = GetMapDisplacement();
    position = {BoardGeometry::BoardTemplateX + d, y};
    cameraHeight = std::max(0.0f, y - _controller->TopLimit());

    currentLoadState = 0;
    ValidateLevel();

    // What the board object's first frame does.
    needUpdateBoard = true;
    needUpdateMoving = true;
    needEndTest = false;
    _Coin_Count_In_Level = 0;
    _Booster_Count_In_Level = 0;
}

void BubbleBoard::FrameStep() {
    IBoardController& c = *_controller;
    if (c.gameStarted() && !c.gameEnded()) {
        if (needUpdateBoard) {
            // Lowered before the work, so that a blast which raises it again during resolution
            // gets another pass on the next frame.
            needUpdateBoard = false;
            needUpdateMoving = true;
            needEndTest = false;
            UpdateProcessList();
            UpdateWinLose();
        } else if (needEndTest) {
            needEndTest = false;
            UpdateWinLose();
        }
        if (!c.FlyingBubbles().empty() || needUpdateMoving) {
            // ScrollStep takes its target from lowestBubbleY, so the measuring has to come first.
            Measure();
            if (needUpdateMoving) {
                ScrollStep();
                c.SetNeedUpdateArrowPosition();
            }
        }
        if (!c.FlyingBubbles().empty()) {
            // Measured again because the scroll may just have moved the board, and the flight
            // watch compares shots with lowestBubblePos.
            Measure();
            UpdateFlyingBubble();
        }
    }
    // Loading does not wait for the game to start.
    if (!didFinishLoading) LoadStep();
}

// Each call continues at currentLoadState. With 25 entries and 10 per frame, three calls create
// entries 0 to 9, 10 to 19 and 20 to 24, and the third sets didFinishLoading.
void BubbleBoard::LoadStep() {
    const int count = static_cast<int>(_bubbleData.size());
    if (count == 0) {
        engine::Log::Warning("Board has no bubbles to load");
        didFinishLoading = true;
        return;
    }
    const int start = currentLoadState;
    for (int i = 0; i < bubbleCreatePerFrame; ++i) {
        const int index = start + i;
        if (index >= count) {
            didFinishLoading = true;
            return;
        }
        const auto& entry = _bubbleData[index];
        int code = entry[2];
        if (code == BubbleIds::RANDOM_COLOUR) {
            // The redraw below ends only if the layout names at least one colour; without one the
            // code stays as it is. Drawing from the entries themselves weights the result: with
            // six entries of colour 1 and two of colour 3, colour 1 comes up three times in four.
            const bool anyColour = std::any_of(_bubbleData.begin(), _bubbleData.end(),
                                               [](const auto& e) { return BubbleIds::IsColour(e[2]); });
            if (anyColour) {
                do {
                    code = _bubbleData[engine::Random::Range(0, count)][2];
                } while (!BubbleIds::IsColour(code));
            }
        }
        const int id = CreateBubbleAt(entry[0], entry[1], code);
        // Ties the bubble to its layout entry. A refused cell yields -1 and is passed over, but
        // the load state still moves on.
        if (id >= 0) _bubbles[id].counterID = index;
        currentLoadState = index + 1;
        if (index + 1 == count) {
            didFinishLoading = true;
            return;
        }
    }
}

// The id is the pool size before the creation, which keeps ids equal to indices. The bubble gets
// no cell, list entry or links, and code 0 leaves it without a colour.
int BubbleBoard::CreateBubble(int code) {
    const int id = static_cast<int>(_bubbles.size());
    Bubble& b = _bubbles.emplace_back();
    b.id = id;
    if (code != 0) b.SetBubbleColor(code, false, *this);
    return id;
}

int BubbleBoard::CreateBubbleAt(int x, int y, int code) {
    if (!Bubble::HasLook(code)) {
        engine::Log::Warning("Board cell (" + std::to_string(x) + ", " + std::to_string(y) + ") has code " +
                             std::to_string(code) + ", which has no look: left empty");
        return -1;
    }
    if (y > 0 || x < 0 || x >= BoardLayout::RowCells(y, mapData.isStartWithLeft) || GetBubbleAtGrid(x, y) >= 0) {
        engine::Log::Warning("Board cell (" + std::to_string(x) + ", " + std::to_string(y) +
                             ") is outside its row or taken: left as it is");
        return -1;
    }
    const int id = static_cast<int>(_bubbles.size());
    Bubble& b = _bubbles.emplace_back();
    b.id = id;
    b.onBoard = true;
    b.position = CellPosition(x, y);
    // Emitted before SetBubbleColor, so that any event the colouring adds reaches the reader after
    // the bubble's creation.
    BoardEvent e;
    e.kind = BoardEventKind::BubbleCreated;
    e.bubble = id;
    e.x = x;
    e.y = y;
    e.value = code;
    Emit(e);
    b.SetBubbleColor(code, false, *this);
    // The cell must be known before the next two calls, which read it to fill the grid and to find
    // the neighbours.
    b._positionX = x;
    b._positionY = y;
    AppendToList(id);
    SetBubbleLinks(id);
    return id;
}

// Rows are R + reduceY apart and a shifted row stands half a cell to the right: cell (3, -2) lies
// at (3.5 R, -2 R) if its row is shifted, else at (3 R, -2 R).
BoardVec2 BubbleBoard::CellPosition(int x, int y) const {
    const float s = IsShiftedRow(y) ? R / 2.0f : 0.0f;
    return {R * static_cast<float>(x) + s, (R + reduceY) * static_cast<float>(y)};
}

BoardVec2 BubbleBoard::WorldPosition(int id) const {
    const Bubble& b = _bubbles[id];
    // A bubble off the board already stores a world position; adding the board's would count it
    // twice.
    return b.onBoard ? position + b.position : b.position;
}

int BubbleBoard::GetBubbleAtGrid(int x, int y) const {
    const int id = _grid.At(x, y);
    // A destroyed bubble may still occupy its grid cell, but for linking and landing the cell
    // counts as free.
    if (id < 0 || _bubbles[id].destroyed) return -1;
    return id;
}

// Links a bubble with its neighbours in both directions. Call it once per placement: the
// neighbour's side is checked for a duplicate, the bubble's own side is not.
void BubbleBoard::SetBubbleLinks(int id) {
    Bubble& b = _bubbles[id];
    const int x = b._positionX;
    const int y = b._positionY;
    const bool shifted = IsShiftedRow(y);
    // The two neighbours in the row above, and the two below, depend on the shift: a bubble at x 4
    // touches cells 3 and 4 from an unshifted row, but 4 and 5 from a shifted one.
    const int a = shifted ? 0 : 1;
    const int c = shifted ? 1 : 0;
    const std::array<std::array<int, 2>, 6> cells{{{x - 1, y}, {x - a, y + 1}, {x + c, y + 1},
                                                   {x + 1, y}, {x - a, y - 1}, {x + c, y - 1}}};
    for (const auto& [cx, cy] : cells) {
        const int n = GetBubbleAtGrid(cx, cy);
        if (n < 0) continue;
        if (!b.linkedBubbles.Append(n)) engine::Log::Error("Bubble " + std::to_string(id) + " has no free link");
        Bubble& other = _bubbles[n];
        if (!other.linkedBubbles.Contains(id) && !other.linkedBubbles.Append(id))
            engine::Log::Error("Bubble " + std::to_string(n) + " has no free link");
    }
}

void BubbleBoard::AppendToList(int id) {
    Bubble& b = _bubbles[id];
    _bubbleList.push_back(id);
    b.inBubbleList = true;
    // Keys grow from 0 at the back and fall from -1 at the front, so comparing two listKeys gives
    // the list order without a search.
    b.listKey = _backKey++;
    _grid.Put(b._positionX, b._positionY, id);
}

void BubbleBoard::InsertFrontOfList(int id) {
    // If this id still had a gap entry, setting inBubbleList would revive it and the bubble would
    // be listed twice.
    CompactList();
    Bubble& b = _bubbles[id];
    _bubbleList.insert(_bubbleList.begin(), id);
    b.inBubbleList = true;
    b.listKey = --_frontKey;
    _grid.Put(b._positionX, b._positionY, id);
}

void BubbleBoard::TakeFromList(int id) {
    Bubble& b = _bubbles[id];
    if (!b.inBubbleList) return;
    // The vector itself is left alone, so a bubble can be taken out while a loop runs over
    // _bubbleList. A second call for the same bubble does nothing.
    b.inBubbleList = false;
    _grid.Take(b._positionX, b._positionY, id);
    _listHasGaps = true;
}

void BubbleBoard::CompactList() {
    if (!_listHasGaps) return;
    std::erase_if(_bubbleList, [this](int id) { return !_bubbles[id].inBubbleList; });
    _listHasGaps = false;
}

void BubbleBoard::Measure() {
    CompactList();
    // With an empty grid these starting values stand: the lowest bubble counts as being at the
    // ceiling row and the highest at BotWall.
    lowestBubblePos = position.y;
    lowestBubbleY = 0;
    highestBubblePos = BoardGeometry::BotWall;
    // Every bubble of a row stands at the same height, so the lowest and highest rows decide.
    int lowestRow = 0;
    int highestRow = 0;
    if (_grid.OccupiedRows(lowestRow, highestRow)) {
        const float low = position.y + CellPosition(0, lowestRow).y;
        if (low < lowestBubblePos) {
            lowestBubblePos = low;
            lowestBubbleY = lowestRow;
        }
        const float high = position.y + CellPosition(0, highestRow).y;
        if (high > highestBubblePos) highestBubblePos = high;
    }
    _controller->SetLowestBubblePos(lowestBubblePos);
}

void BubbleBoard::ScrollStep() {
    const float depth = static_cast<float>(-lowestBubbleY) * R;
    const float topLimit = _controller->TopLimit();
    // Keeps the lowest row at BotLimit as long as that leaves the ceiling at or above TopLimit;
    // otherwise the ceiling rests at TopLimit. If the limits are 10 R apart, a lowest row of -14
    // puts the ceiling at BotLimit + 14 R, while -6 puts it at TopLimit.
    const float target = (topLimit - BoardGeometry::BotLimit <= depth) ? BoardGeometry::BotLimit + depth : topLimit;
    // The last piece is taken in one jump, or the board would swing around the target. A distance
    // of 0.1 takes three steps of 0.03 and then a jump of 0.01.
    if (std::abs(position.y - target) <= movingspeed) {
        position.y = target;
        needUpdateMoving = false;
    } else {
        position.y += position.y < target ? movingspeed : -movingspeed;
    }
}

int BubbleBoard::GetRandomColor() {
    // The draw below does not test inBubbleList, so gaps must go first or the colour of a removed
    // bubble could be dealt. For the same reason, do not call this inside a range loop over
    // _bubbleList.
    CompactList();
    if (_bubbleList.empty() || !CheckValidBallExists()) return -1;
    const int count = static_cast<int>(_bubbleList.size());
    // Redraws until a plain colour turns up, which the check above guarantees to exist. Colours
    // are dealt in proportion to how many bubbles show them.
    while (true) {
        const int id = _bubbles[_bubbleList[engine::Random::Range(0, count)]].ID;
        if (id >= 1 && id <= 7) return id;
    }
}

bool BubbleBoard::HasDealableColour() const {
    for (int id : _bubbleList) {
        const Bubble& b = _bubbles[id];
        if (b.inBubbleList && b.ID >= 1 && b.ID <= 7) return true;
    }
    return false;
}

bool BubbleBoard::CheckValidBallExists() const {
    if (HasDealableColour()) return true;
    engine::Log::Warning("---- No valid ball exists to play, game must be over");
    return false;
}

bool BubbleBoard::IsSquirrel(int code) {
    return code >= 101 && code <= 901 && code % 100 == BubbleSpecialIds::RESCUE_BIRD;
}

int BubbleBoard::CountSquirrel(const BoardLayout& layout) {
    int count = 0;
    for (const auto& entry : layout.BubbleData())
        if (IsSquirrel(entry[2])) ++count;
    return count;
}

int BubbleBoard::CountLoadable(const BoardLayout& layout) {
    int count = 0;
    // Uses the same look and row tests as CreateBubbleAt; change them together.
    for (const auto& [x, y, code] : layout.BubbleData())
        if (Bubble::HasLook(code) && y <= 0 && x >= 0 && x < BoardLayout::RowCells(y, layout.isStartWithLeft)) ++count;
    return count;
}

bool BubbleBoard::IsInvalidNewId(int code) { return code < 1 || code > 7; }

bool BubbleBoard::AnimatedId(int code) {
    return (code >= 1 && code <= 10) || (code >= 13 && code <= 17) || (code >= 19 && code <= 24);
}

void BubbleBoard::ValidateLevel() {
    const int birds = CountSquirrel(mapData);
    // The layout's own count overrides the number the controller holds.
    if (birds != _controller->RequiredSquirrel()) _controller->SetRequiredSquirrel(birds);
}

// Grants one more extra or refuses it by chance, and counts a grant at once. The first has weight
// 0, so a draw above 0 passes; later, a draw of 0.3 passes at weight 25 but fails at 50.
bool BubbleBoard::Budget(int& count, int maximum, float threshold, int lowWeight, int highWeight) {
    if (count >= maximum) return false;
    int weight = 0;
    if (count != 0)
        weight = static_cast<float>(count) / static_cast<float>(maximum) <= threshold ? lowWeight : highWeight;
    const float u = engine::Random::Value();
    if (u <= static_cast<float>(weight) / 100.0f) return false;
    ++count;
    return true;
}

bool BubbleBoard::CanSpawnCoin() {
    // Of at most 10 coins, the refusal weight is 25 while 1 to 5 are out and 50 from 6 to 9.
    return Budget(_Coin_Count_In_Level, MAX_COIN_IN_LEVEL, MIN_COIN_PERCENTAGE_LEVEL, COIN_REFUSAL_LOW,
                  COIN_REFUSAL_HIGH);
}

bool BubbleBoard::CanSpwanPowerUp() {
    // Of at most 6 boosters, the weight is 40 while 1 to 4 are out (4/6 is under 0.75) and 70 at
    // 5.
    return Budget(_Booster_Count_In_Level, MAX_BOOSTER_IN_LEVEL, MIN_BOOSTER_PERCENTAGE_LEVEL, BOOSTER_REFUSAL_LOW,
                  BOOSTER_REFUSAL_HIGH);
}

// Finds the sideways offset of the whole board from the outermost cells the layout uses.
float BubbleBoard::GetMapDisplacement() const {
    const bool s = mapData.isStartWithLeft;
    if (!s) {
        for (const auto& [x, y, code] : _bubbleData)
            if (!IsShiftedRow(y) && x == 0) return R / 2.0f;
        return 0.0f;
    }
    float d = -R / 2.0f;
    for (const auto& [x, y, code] : _bubbleData) {
        // A bubble in cell 10 of an unshifted row settles the offset at 0 whatever the other
        // entries say, hence the immediate return; the shifted-row case has to wait for the end of
        // the loop.
        if (!IsShiftedRow(y) && x == 10) return 0.0f;
        if (IsShiftedRow(y) && x == 0) d = R / 2.0f;
    }
    return d;
}
