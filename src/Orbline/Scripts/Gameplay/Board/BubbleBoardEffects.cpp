// The board-level effects of special bubbles: row, column and colour blasts, the parachute's disc, the snake's
// path, the drop delay after fire and snake, and the changing bubbles' new colours.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "Orbline/Scripts/Gameplay/Board/BubbleBoard.h"
#include "Orbline/Scripts/Gameplay/Board/BubbleIds.h"
#include "Orbline/Scripts/Gameplay/Board/BubbleSpecialIds.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"

// Queues every listed bubble of the root's row. Only the root's cell is read, so a row bomb that
// landed outside the grid works as well as a thunder bubble in it.
void BubbleBoard::ActiveThunderEffect(int root, PopCause cause) {
    const Bubble& r = _bubbles[root];
    const int rowY = r._positionY;
    const int rootX = r._positionX;
    for (int id : _bubbleList) {
        Bubble& b = _bubbles[id];
        if (!b.inBubbleList || b._positionY != rowY) continue;
        // The delay count is the distance in cells, so the blast runs outward: from a root at x 4,
        // the bubbles at x 2 and x 7 get 2 and 3.
        b.dieDelayCount = std::abs(b._positionX - rootX);
        AppendUnlessListed(id, cause);
    }
    needUpdateBoard = true;
}

void BubbleBoard::ActiveVerticalThunderEffect(int root) {
    const Bubble& r = _bubbles[root];
    for (int id : _bubbleList) {
        Bubble& b = _bubbles[id];
        // Compares cell numbers, not positions, so the column zigzags by half a cell between
        // shifted and unshifted rows.
        if (!b.inBubbleList || b._positionX != r._positionX) continue;
        const int up = b._positionY - r._positionY;
        // From a root in row -9 the blast takes rows -9 to -1 and leaves row 0, which is 9 rows
        // up. Nothing under the root is taken, as the downward reach is 0.
        if (up < -MAX_VERTICAL_THUNDER_DOWN || up > MAX_VERTICAL_THUNDER_UP) continue;
        b.dieDelayCount = up;
        AppendUnlessListed(id, PopCause::ColumnBlast);
    }
    needUpdateBoard = true;
}

void BubbleBoard::ActivePlasmaEffect(int colour) {
    // A special shot has no plain colour, so one is drawn. This must happen before the loop,
    // because GetRandomColor compacts the list. If nothing can be dealt, the -1 it returns matches
    // no plain colour.
    if (colour < 1 || colour > 7) colour = GetRandomColor();
    int k = 1;
    for (int id : _bubbleList) {
        Bubble& b = _bubbles[id];
        if (!b.inBubbleList || b.ID != colour) continue;
        // Counts matches in list order from 1. A coloured shot that has just landed stands at the
        // front of the list and so gets 1.
        b.dieDelayCount = k;
        if (b.isFreezed) {
            b.isFreezed = false;
            BoardEvent e;
            e.kind = BoardEventKind::FrostCleared;
            e.bubble = id;
            Emit(e);
        }
        AppendUnlessListed(id, PopCause::ColourBlast);
        ++k;
    }
    needUpdateBoard = true;
}

// Replaces the contents of result with the bubbles strictly inside the radius, nearest first.
void BubbleBoard::GetRadiusBubble(BoardVec2 at, float radius, std::vector<int>& result) {
    result.clear();
    for (int id : _bubbleList) {
        Bubble& b = _bubbles[id];
        if (!b.inBubbleList || b.destroyed) continue;
        const float gap = BoardVec2::Distance(WorldPosition(id), at);
        if (gap >= radius) continue;
        // Kept on the bubble for the sort and the log below; the next query that finds this bubble
        // overwrites it.
        b.TouchGap = gap;
        result.push_back(id);
    }
    // The stable sort leaves bubbles at equal distance in list order, so the result is repeatable.
    std::stable_sort(result.begin(), result.end(),
                     [this](int a, int b) { return _bubbles[a].TouchGap < _bubbles[b].TouchGap; });
    // The level is tested first to avoid building the text when it would not be logged.
    if (engine::Log::MinLevel() <= engine::LogLevel::Info) {
        std::string line = "Gap = ";
        char number[32];
        for (int id : result) {
            std::snprintf(number, sizeof number, "%g,", _bubbles[id].TouchGap);
            line += number;
        }
        engine::Log::Info(line);
    }
}

// The longest dieDelay in the list, so that a drop can wait for the last of these bubbles; 0 for
// an empty list.
float BubbleBoard::GetDropDelay(const std::vector<int>& bubbles) const {
    float delay = 0.0f;
    for (int id : bubbles) delay = std::max(delay, _bubbles[id].dieDelay);
    return delay;
}

// Extends the path from its last bubble, alternating sides. The starting bubble counts towards
// times: a path of one with times 10 gains at most 9 bubbles, fewer if it runs out of neighbours.
void BubbleBoard::ActiveSnakeEffect(BubbleContainer& path, int times, bool goLeft) {
    if (path.items.empty() || times == 0) {
        engine::Log::Error("snakeTouchedList is null or empty : " + std::to_string(times));
        return;
    }
    while (true) {
        const int last = path.items.back();
        GetSnakeNextNeighbour(last, path, _candidates);
        if (_candidates.empty() || times < 2) return;
        int pick = -1;
        bool nextLeft = goLeft;
        if (goLeft) {
            pick = PickLeftClosestBubble(last, _candidates);
            nextLeft = false;
            // If the wanted side is empty the other one is taken, and the next step aims for the
            // side just missed.
            if (pick < 0) {
                pick = PickRightClosestBubble(last, _candidates);
                nextLeft = true;
            }
        } else {
            pick = PickRightClosestBubble(last, _candidates);
            nextLeft = true;
            if (pick < 0) {
                pick = PickLeftClosestBubble(last, _candidates);
                nextLeft = false;
            }
        }
        if (pick < 0) pick = _candidates[engine::Random::Range(0, static_cast<int>(_candidates.size()))];
        AddToContainer(path, pick);
        --times;
        goLeft = nextLeft;
    }
}

// Returns candidates from the first direction that has any, so the snake climbs while it can.
// Contains compares a single mark per bubble, so no other container may claim the path's bubbles
// while it grows, or the snake could cross itself.
void BubbleBoard::GetSnakeNextNeighbour(int id, const BubbleContainer& path, std::vector<int>& result) const {
    result.clear();
    const Bubble& last = _bubbles[id];
    // Up first, then sideways, then down.
    for (int dy : {1, 0, -1}) {
        for (int n : last.linkedBubbles) {
            const Bubble& b = _bubbles[n];
            if (b.ID == BubbleIds::SNAKE || Contains(path, n) || b._positionY != last._positionY + dy) continue;
            result.push_back(n);
        }
        if (!result.empty()) return;
    }
}

// Takes the highest cell number not above the root's. The root's own number counts for both sides:
// from x 5, candidates 4 and 5 give 5. PickRightClosestBubble mirrors this.
int BubbleBoard::PickLeftClosestBubble(int root, const std::vector<int>& candidates) const {
    const int rootX = _bubbles[root]._positionX;
    int pick = -1;
    for (int id : candidates) {
        const int x = _bubbles[id]._positionX;
        if (x > rootX) continue;
        if (pick < 0 || x >= _bubbles[pick]._positionX) pick = id;
    }
    return pick;
}

int BubbleBoard::PickRightClosestBubble(int root, const std::vector<int>& candidates) const {
    const int rootX = _bubbles[root]._positionX;
    int pick = -1;
    for (int id : candidates) {
        const int x = _bubbles[id]._positionX;
        if (x < rootX) continue;
        if (pick < 0 || x <= _bubbles[pick]._positionX) pick = id;
    }
    return pick;
}

void BubbleBoard::UpdateChangingBubbles() {
    CompactList();  // GetRandomColor below must not close gaps under the loop
    for (size_t i = 0; i < _bubbleList.size(); ++i) {
        Bubble& b = _bubbles[_bubbleList[i]];
        // Bubbles already marked or queued for removal keep their look.
        if (!b.inBubbleList || !b.IsChangingBubble() || b.markedToKill || b.processListCount > 0) continue;
        const int colour = GetRandomColor();
        // Without a colour to take it keeps its own; a code of 3000 - 1 would show nothing.
        if (colour < 1) continue;
        b.SetBubbleColor(BubbleSpecialIds::CHANGING_BASE + colour, true, *this);
    }
}
