// The flight watch and the landing of shot bubbles.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "Orbline/Scripts/Gameplay/Board/BoardGeometry.h"
#include "Orbline/Scripts/Gameplay/Board/BubbleBoard.h"
#include "Orbline/Scripts/Gameplay/Board/BubbleIds.h"
#include "Orbline/Scripts/Gameplay/Board/IBoardController.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"

namespace {

/// Nearest integer, halves to the even one.
int RoundHalfEven(float value) {
    // Halves are decided by whether the lower neighbour is even: 2.5 gives 2, 3.5 gives 4, and
    // -2.5 has the floor -3, which is odd, so it gives -2.
    const double v = value;
    const double f = std::floor(v);
    const double diff = v - f;
    if (diff > 0.5) return static_cast<int>(f) + 1;
    if (diff < 0.5) return static_cast<int>(f);
    const long long i = static_cast<long long>(f);
    return static_cast<int>(i % 2 == 0 ? i : i + 1);
}

// Lets callers skip building text that would not be logged.
bool InfoLogged() { return engine::Log::MinLevel() <= engine::LogLevel::Info; }

std::string Vector2Text(BoardVec2 v) {
    char text[64];
    std::snprintf(text, sizeof text, "(%.1f, %.1f)", v.x, v.y);
    return text;
}

}  // namespace

// The callback gets whatever id the grid holds, destroyed bubbles included, and cannot stop the
// walk, so each caller filters for itself. Cells come row by row, not in list order.
template <class F>
void BubbleBoard::ForCellsNear(BoardVec2 local, F&& f) const {
    // Contact distances (0.25) are shorter than the pitch, so two rows and two cells per row would do; one more
    // on each side keeps every bubble the full test could find among the candidates.
    const float pitch = R + reduceY;
    const int row = static_cast<int>(std::floor(local.y / pitch));
    // Rows run from two above the point's row to one below it, cut off at the ceiling row.
    for (int y = std::min(row + 2, 0); y >= row - 1; --y) {
        if (-y >= _grid.Rows()) continue;
        const float s = IsShiftedRow(y) ? R / 2.0f : 0.0f;
        // The column depends on the row's shift, so it is worked out anew for each row.
        const int column = static_cast<int>(std::floor((local.x - s) / R));
        for (int x = std::max(column - 1, 0); x <= std::min(column + 2, BoardLayout::ROW_CELLS - 1); ++x) {
            const int id = _grid.At(x, y);
            if (id >= 0) f(id);
        }
    }
}

bool BubbleBoard::MeetAnyBubble(BoardVec2 p) const {
    bool met = false;
    ForCellsNear(p - position, [&](int id) {
        const Bubble& b = _bubbles[id];
        // Six links mean that every side is taken, so a shot cannot reach this bubble from
        // outside.
        if (met || b.destroyed || b.linkedBubbles.size() > 5) return;
        const BoardVec2 w = position + b.position;
        if (std::abs(p.x - w.x) < Bubble::BUBBLE_COLLIDE_RADIUS && std::abs(p.y - w.y) < Bubble::BUBBLE_COLLIDE_RADIUS)
            met = true;
    });
    return met;
}

// Contact is tested with a box, the same one MeetAnyBubble uses, but the winner is chosen by true
// distance. At equal distance the bubble earlier in the list wins, so the order in which cells are
// visited does not matter.
int BubbleBoard::ClosestContact(BoardVec2 p) const {
    int closest = -1;
    float best = 0.0f;
    ForCellsNear(p - position, [&](int id) {
        const Bubble& b = _bubbles[id];
        if (b.destroyed) return;
        const BoardVec2 w = position + b.position;
        if (std::abs(p.x - w.x) >= Bubble::BUBBLE_COLLIDE_RADIUS || std::abs(p.y - w.y) >= Bubble::BUBBLE_COLLIDE_RADIUS)
            return;
        const float d = BoardVec2::Distance(w, p);
        if (closest < 0 || d < best || (d == best && b.listKey < _bubbles[closest].listKey)) {
            closest = id;
            best = d;
        }
    });
    return closest;
}

int BubbleBoard::GetAnyTouchedBubble(BoardVec2 p, const std::vector<int>* ignore) const {
    int found = -1;
    ForCellsNear(p - position, [&](int id) {
        const Bubble& b = _bubbles[id];
        if (b.destroyed) return;
        if (ignore != nullptr && std::find(ignore->begin(), ignore->end(), id) != ignore->end()) return;
        // A round test, stricter than the box in MeetAnyBubble: a bubble near the corner of that
        // box does not count here.
        if (BoardVec2::Distance(position + b.position, p) >= Bubble::BUBBLE_COLLIDE_RADIUS) return;
        // The first in list order wins.
        if (found < 0 || b.listKey < _bubbles[found].listKey) found = id;
    });
    return found;
}

// Looks through the bubble's links alone, so SetBubbleLinks must have run. At equal distance the
// first link wins.
int BubbleBoard::GetClosestBubble(int id) {
    const Bubble& b = _bubbles[id];
    const BoardVec2 from = WorldPosition(id);
    int closest = -1;
    float best = 0.0f;
    for (int n : b.linkedBubbles) {
        if (_bubbles[n].destroyed) continue;
        const float d = BoardVec2::Distance(WorldPosition(n), from);
        if (closest < 0 || d < best) {
            closest = n;
            best = d;
        }
    }
    // When every neighbour is already destroyed, one of them is still returned at random; -1
    // therefore means that there are no links.
    if (closest < 0 && !b.linkedBubbles.empty())
        closest = b.linkedBubbles[engine::Random::Range(0, b.linkedBubbles.size())];
    return closest;
}

// Handles the first shot that needs attention and then returns. The return is required after a
// landing, because AddFlyingBubble erases from the very list this loop walks.
void BubbleBoard::UpdateFlyingBubble() {
    std::vector<int>& flying = _controller->FlyingBubbles();
    for (size_t i = 0; i < flying.size(); ++i) {
        const int id = flying[i];
        Bubble& b = _bubbles[id];
        if (b.destroyed) continue;
        const BoardVec2 p = b.position;
        // More than R under the lowest bubble there is nothing to touch, so the cell search is
        // skipped.
        if (p.y < lowestBubblePos - R) continue;
        // This shot flies through bubbles and comes down at its TouchPoint or at the top wall,
        // whichever it reaches first.
        if (b.ID == BubbleIds::PARACHUTEBOMB) {
            if (BoardVec2::Distance(p, b.TouchPoint) < Bubble::BUBBLE_COLLIDE_RADIUS || p.y >= BoardGeometry::TopWall) {
                if (InfoLogged()) engine::Log::Info("Reached top wall or touch point: " + Vector2Text(b.TouchPoint));
                AddFlyingBubble(id);
            }
            return;
        }
        if (b.ID == BubbleIds::FIREBALL) {
            if (p.y >= BoardGeometry::TopWall) {
                engine::Log::Info("Fireball hit the top wall");
                AddFlyingBubble(id);
            } else {
                // The shot's own record serves as the ignore list, so each bubble is burnt once
                // although contact lasts several frames.
                const int t = GetAnyTouchedBubble(p, &b.TouchedBubbles);
                if (t >= 0) {
                    // Taken before the new bubble is added, so the first one burnt gets 0, the
                    // second 1.
                    const int count = static_cast<int>(b.TouchedBubbles.size());
                    _bubbles[t].FireEff(count, *this);
                    // Fetched again by id, since a reference into the pool must not be relied on
                    // after a call that is handed the whole board.
                    _bubbles[id].TouchedBubbles.push_back(t);
                }
            }
            return;
        }
        // Passing the ceiling row's height lands the shot even where that row is empty.
        if (p.y > position.y || MeetAnyBubble(p)) {
            AddFlyingBubble(id);
            return;
        }
    }
}

// The row must come first, as it decides the shift and the number of cells. A point at (3.7 R,
// -2.4 R) falls in row -2, then in cell 3 if that row is shifted (3.2) and in cell 4 if it is not.
void BubbleBoard::SnapToCell(BoardVec2 local, int& x, int& y) const {
    y = std::min(RoundHalfEven(local.y / (R + reduceY)), 0);
    const float s = IsShiftedRow(y) ? R / 2.0f : 0.0f;
    x = std::clamp(RoundHalfEven((local.x - s) / R), 0, BoardLayout::RowCells(y, mapData.isStartWithLeft) - 1);
}

void BubbleBoard::AddFlyingBubble(int id) {
    std::vector<int>& flying = _controller->FlyingBubbles();
    // Removed first, so the flight watch will not land the same shot again. A bubble that is not
    // in the list is accepted too.
    if (auto it = std::find(flying.begin(), flying.end(), id); it != flying.end()) flying.erase(it);

    Bubble& b = _bubbles[id];
    BoardEvent sound;
    sound.kind = BoardEventKind::Sound;
    sound.bubble = id;
    if (b.ID == BubbleIds::MAGIC || b.ID == BubbleIds::SNAKE) {
        sound.value = static_cast<int>(BoardSound::sfxMagic);
        sound.amount = 1.0f;
    } else if (b.ID == BubbleIds::BOMB || b.ID == BubbleIds::FIREBALL) {
        sound.value = static_cast<int>(BoardSound::sfxBomb);
        sound.amount = 0.3f;
    } else {
        sound.value = static_cast<int>(BoardSound::sfxTouched);
        sound.amount = 0.5f;
    }
    Emit(sound);

    b.isMoving = false;
    const BoardVec2 world = b.position;
    // The flag and the conversion to a board-relative position belong together: WorldPosition
    // reads the position according to onBoard.
    b.onBoard = true;
    b.position = world - position;

    if (b.ID != BubbleIds::ROWBOMB && b.ID != BubbleIds::PARACHUTEBOMB) {
        LandInGrid(id);
        if (!_bubbles[id].onBoard) return;  // no free cell: the shot was given up
    } else {
        // Outside the grid, but it knows where it came down: the row of the bubble it touched (the nearest one
        // within contact), or its own nearest row when it touched none; the row bomb clears that row.
        SnapToCell(b.position, b._positionX, b._positionY);
        const int touched = ClosestContact(world);
        if (touched >= 0 && _bubbles[touched]._positionY != b._positionY) {
            b._positionY = _bubbles[touched]._positionY;
            int column = 0;
            // The new row may be shifted differently, so the column is worked out again, using
            // that row's exact height so that the row itself stays put.
            SnapToCell({b.position.x, CellPosition(0, b._positionY).y}, column, b._positionY);
            b._positionX = column;
        }
        BoardEvent e;
        e.kind = BoardEventKind::ShotLanded;
        e.bubble = id;
        e.x = b._positionX;
        e.y = b._positionY;
        Emit(e);
        NoteLanding(id);
    }
    Bubble& shot = _bubbles[id];
    if (shot.ID == BubbleIds::FIREBALL) shot.hidden = true;
    // Needs the links that LandInGrid has just made.
    if (shot.ID == BubbleIds::SNAKE) shot.FirstTouched = GetClosestBubble(id);
    // In a frame, the flight watch runs after the resolution, so this shot is resolved on the next
    // frame.
    _lastFlyingBubble = id;
    needUpdateBoard = true;
}

// Settles the shot in the nearest cell, or backs it out along its flight path until a cell is
// free. On giving up it clears onBoard, which is how AddFlyingBubble learns of it.
void BubbleBoard::LandInGrid(int id) {
    Bubble& b = _bubbles[id];
    int x = 0;
    int y = 0;
    SnapToCell(b.position, x, y);
    constexpr float halfRadius = R / 2.0f;
    BoardVec2 world = position + b.position;
    // A tenth of the velocity per move: a shot rising at (0, 5) is moved down by 0.5 each time.
    BoardVec2 step = b.velocity / 10.0f;
    int moves = 0;
    while (GetBubbleAtGrid(x, y) >= 0) {
        // The limit also ends the search for a shot with no velocity, which would otherwise test
        // the same cell forever.
        if (++moves > STEP_BACK_LIMIT || y < LOWEST_ROW) {
            engine::Log::Warning("A shot found no free cell to settle in and was dropped (bubble " +
                                 std::to_string(id) + ")");
            // Off the board a position is a world position, so the two must change together.
            b.position = world;
            b.onBoard = false;
            BoardEvent e;
            e.kind = BoardEventKind::ShotLost;
            e.bubble = id;
            Emit(e);
            ++stats.shotsLost;
            _controller->AddBubbleToDropList(id);
            needEndTest = true;
            return;
        }
        // The walls mirror the sideways step, so the way back bounces as the flight did.
        world = world - step;
        if (world.x <= BoardGeometry::LeftWall + halfRadius) {
            world.x = BoardGeometry::LeftWall + halfRadius;
            step.x = -step.x;
        } else if (world.x >= BoardGeometry::RightWall - halfRadius) {
            world.x = BoardGeometry::RightWall - halfRadius;
            step.x = -step.x;
        }
        SnapToCell(world - position, x, y);
    }
    b.position = CellPosition(x, y);
    b._positionX = x;
    b._positionY = y;
    // The touch animation and the special neighbours below are both found through these links.
    SetBubbleLinks(id);
    InsertFrontOfList(id);
    BoardEvent landed;
    landed.kind = BoardEventKind::ShotLanded;
    landed.bubble = id;
    landed.x = x;
    landed.y = y;
    Emit(landed);
    NoteLanding(id);

    // The shot and everything within two link steps play their touch animation.
    b.AnimateTouch(*this);
    ClearContainer(_scratch);
    GetConnectedBubble(id, _scratch, 2, 1, 0);
    for (int n : _scratch.items) _bubbles[n].AnimateTouch(*this);

    // Touched thunder, vertical thunder and mushroom bubbles fire.
    const BubbleLinks neighbours = _bubbles[id].linkedBubbles;
    // The loop runs over a copy of the links, so an effect that changes the shot's own links
    // cannot disturb it.
    for (int n : neighbours) {
        Bubble& other = _bubbles[n];
        if (other.destroyed) continue;
        if (other.ID == BubbleIds::THUNDER) {
            EmitSpecial(n, BubbleIds::THUNDER);
            ActiveThunderEffect(n);
        } else if (other.ID == BubbleIds::THUNDER_VERTICAL) {
            EmitSpecial(n, BubbleIds::THUNDER_VERTICAL);
            ActiveVerticalThunderEffect(n);
        } else if (other.ID == BubbleIds::MUSHROOM) {
            EmitSpecial(n, BubbleIds::MUSHROOM);
            ActivePlasmaEffect(_bubbles[id].ID);
            // The mushroom does not carry the shot's colour, so the colour blast passes it by and
            // it has to be queued separately.
            AppendToProcessList(n, PopCause::ColourBlast);
        }
    }
}

// Reads the cell from the bubble, so call it once the cell is final.
void BubbleBoard::NoteLanding(int id) {
    ++stats.shotsLanded;
    stats.lastLandedBubble = id;
    stats.lastLandedX = _bubbles[id]._positionX;
    stats.lastLandedY = _bubbles[id]._positionY;
}

// Leaves the controller's list of flying shots untouched; it records the loss and asks for the end
// test, since this may have been the last shot.
void BubbleBoard::ShotLost(int id) {
    BoardEvent e;
    e.kind = BoardEventKind::ShotLost;
    e.bubble = id;
    Emit(e);
    ++stats.shotsLost;
    needEndTest = true;
}

void BubbleBoard::EmitSpecial(int id, int kind) {
    BoardEvent e;
    e.kind = BoardEventKind::SpecialTriggered;
    e.bubble = id;
    e.value = kind;
    Emit(e);
}
