/*
 * Turns a level plan into a finished board in stages that share one LevelLayout-wide rule: code 0
 * is an empty cell. Design settles the shape first, Fill then gives each occupied cell a colour
 * code, and the placing steps overwrite some of those codes with birds, specials or rewards. The
 * placing steps go through PlacePairs, which accepts only cells still holding a plain colour, so a
 * cell taken by one step is closed to the next and the order of the steps matters. One LevelRandom
 * is passed through them, so adding, removing or reordering a draw changes what later steps
 * produce from the same seed.
 */
#include "Orbline/Scripts/Gameplay/LevelGen/BoardDesigner.h"

#include <algorithm>
#include <cmath>

#include "Orbline/Scripts/Gameplay/Board/BubbleIds.h"
#include "Orbline/Scripts/Gameplay/Board/BubbleSpecialIds.h"
#include "Orbline/Scripts/Gameplay/LevelGen/BoardFileText.h"
#include "Orbline/Scripts/Gameplay/LevelGen/LevelRandom.h"
#include "Orbline/Scripts/Gameplay/LevelGen/ShapeTemplates.h"

namespace {

constexpr int W = BoardLayout::ROW_CELLS;
// Sits above the upper depth limits used for specials, so a test such as d <= 2 rejects such a
// bubble, while a test with only a lower limit, such as the one for stones, lets it through.
constexpr int UNREACHABLE = 99;
/// A shape with fewer cells than this (or than three per row) is too thin to play; a block replaces it.
constexpr int MIN_CELLS = 24;

// Rows use the same stride whether they hold ten or eleven cells, so the last slot of a shifted
// row stays unused. Arrays indexed this way need k * W slots for k rows.
size_t Index(int x, int k) { return static_cast<size_t>(k * W + x); }

// Lists cells from the ceiling down and left to right. The order matters, because callers shuffle
// or pick from this list and a different order would give another board for the same seed.
std::vector<BoardCell> FilledCells(const BoardLayout& layout) {
    std::vector<BoardCell> cells;
    for (int k = 0; k < layout.MapSizeY(); ++k)
        for (int x = 0; x < BoardCells::Cells(k, layout.isStartWithLeft); ++x)
            if (BoardCells::At(layout, x, k) != 0) cells.push_back({x, k});
    return cells;
}

// Inside has to be tested before At, since neighbours of an edge cell can lie outside the board
// and At does not check its indices.
bool NextToCode(const BoardLayout& layout, BoardCell c, bool (*test)(int)) {
    for (const BoardCell& n : BoardCells::Neighbours(c.x, c.k, layout.isStartWithLeft))
        if (BoardCells::Inside(layout, n.x, n.k) && test(BoardCells::At(layout, n.x, n.k))) return true;
    return false;
}

// The hundreds hold the colour and the last two digits the kind: 301 splits into colour 3 and kind
// 1. The limit on code / 100 keeps larger codes with the same last two digits from counting as
// birds.
bool IsBird(int code) { return code > 100 && code % 100 == BubbleSpecialIds::RESCUE_BIRD && code / 100 <= 9; }
bool IsPlainColour(int code) { return BubbleIds::IsColour(code); }

}  // namespace

// Tries the three encodings in turn: a plain colour is its own code, a changing bubble is the base
// plus its colour, and a combined code carries the colour in its hundreds, so 305 gives 3. The
// changing range is tested before the division, so a code inside it is never read as a combined
// one.
int BoardDesigner::ColourOf(int code) {
    if (BubbleIds::IsColour(code)) return code;
    if (code >= BubbleSpecialIds::CHANGING_BASE + 1 && code <= BubbleSpecialIds::CHANGING_BASE + 10)
        return code - BubbleSpecialIds::CHANGING_BASE;
    if (code > 100 && BubbleIds::IsColour(code / 100)) return code / 100;
    return 0;
}

int BoardDesigner::CountBirds(const BoardLayout& layout) {
    int birds = 0;
    for (const BoardCell& c : FilledCells(layout)) birds += IsBird(BoardCells::At(layout, c.x, c.k));
    return birds;
}

// Works in two breadth-first passes. The first floods the empty space from below the board and
// gives depth 0 to each bubble it touches; the second spreads from those bubbles through their
// filled neighbours, adding one per step. A bubble behind one of depth 0 thus gets 1 unless it
// touches open space itself.
std::vector<int> BoardDesigner::Depths(const BoardLayout& layout) {
    const int rows = layout.MapSizeY();
    const bool flag = layout.isStartWithLeft;
    // One row more than the board has, to hold the open row the flood starts from.
    std::vector<int> depth(static_cast<size_t>((rows + 1) * W), -1);
    std::vector<char> open(static_cast<size_t>((rows + 1) * W), 0);
    // The k < rows test must come first: the extra row exists only in the work arrays, not in the
    // layout.
    auto filled = [&](int x, int k) { return k < rows && BoardCells::At(layout, x, k) != 0; };
    auto inside = [&](int x, int k) { return k >= 0 && k <= rows && x >= 0 && x < BoardCells::Cells(k, flag); };
    // The row below the board is open; so is every empty cell reachable from it.
    std::vector<BoardCell> queue;
    for (int x = 0; x < BoardCells::Cells(rows, flag); ++x) {
        open[Index(x, rows)] = 1;
        queue.push_back({x, rows});
    }
    for (size_t q = 0; q < queue.size(); ++q) {
        for (const BoardCell& n : BoardCells::Neighbours(queue[q].x, queue[q].k, flag)) {
            if (!inside(n.x, n.k) || open[Index(n.x, n.k)]) continue;
            if (filled(n.x, n.k)) {
                depth[Index(n.x, n.k)] = 0;
                // A bubble gets its depth but is not queued, so the flood cannot pass through it
                // and empty pockets closed in by bubbles stay unopened.
                continue;
            }
            open[Index(n.x, n.k)] = 1;
            queue.push_back(n);
        }
    }
    // The queue starts with the depth 0 bubbles together, which makes the first depth a bubble
    // receives its smallest one.
    queue.clear();
    for (int k = 0; k < rows; ++k)
        for (int x = 0; x < BoardCells::Cells(k, flag); ++x)
            if (depth[Index(x, k)] == 0) queue.push_back({x, k});
    for (size_t q = 0; q < queue.size(); ++q) {
        const int here = depth[Index(queue[q].x, queue[q].k)];
        for (const BoardCell& n : BoardCells::Neighbours(queue[q].x, queue[q].k, flag)) {
            if (!inside(n.x, n.k) || !filled(n.x, n.k) || depth[Index(n.x, n.k)] >= 0) continue;
            depth[Index(n.x, n.k)] = here + 1;
            queue.push_back(n);
        }
    }
    // Bubbles without a depth by now are islands inside a closed pocket: neither the flood nor a
    // chain of bubbles from the outside reaches them.
    for (int k = 0; k < rows; ++k)
        for (int x = 0; x < BoardCells::Cells(k, flag); ++x)
            if (filled(x, k) && depth[Index(x, k)] < 0) depth[Index(x, k)] = UNREACHABLE;
    // Drops the helper row, leaving rows * W entries that match the layout.
    depth.resize(static_cast<size_t>(rows * W));
    return depth;
}

// Changes the layout even when it returns false, in which case a single row is left. Each pass
// either empties the lowest row's two end cells or removes that row; a row with its left end
// emptied cannot take the first branch again, so the loop ends.
bool BoardDesigner::MakeWritable(BoardLayout& layout) {
    while (!BoardFileText::CanWrite(layout)) {
        const int k = layout.MapSizeY() - 1;
        if (k < 1) return false;
        const bool flag = layout.isStartWithLeft;
        bool empty = true;
        for (int x = 0; x < BoardCells::Cells(k, flag); ++x) empty = empty && BoardCells::At(layout, x, k) == 0;
        if (flag && !BoardCells::Shifted(k, flag) && !empty && BoardCells::At(layout, 0, k) != 0) {
            // A full ceiling needs the lowest row's leftmost cell empty: empty it and its mirror image.
            BoardCells::At(layout, 0, k) = 0;
            BoardCells::At(layout, BoardCells::Mirror(0, k, flag), k) = 0;
            continue;
        }
        layout.rows.pop_back();
    }
    return true;
}

// Expects a palette with at least one colour, since its size is the divisor when a pattern picks a
// colour. Colours are collected in a separate array, where 0 means not yet coloured, and reach the
// layout only after mirroring; until then the layout serves as the mask of occupied cells.
void BoardDesigner::Fill(BoardLayout& layout, const LevelPlan& plan, LevelRandom& r) {
    const bool flag = layout.isStartWithLeft;
    const int rows = layout.MapSizeY();
    const std::vector<int>& palette = plan.palette;
    const int colours = static_cast<int>(palette.size());
    std::vector<int> colour(static_cast<size_t>(rows * W), 0);
    auto isLeft = [&](int x, int k) { return BoardCells::Across(x, k, flag) <= BoardCells::MIDDLE; };

    // The left half (and the middle) first; the right half mirrors it.
    const int offset = r.Below(colours);
    // The pattern parameters are drawn for every fill style, including Patches, which does not use
    // them, so the draws that follow start at the same point of the random sequence whatever the
    // style.
    const int thickness = r.Range(1, 2);
    const double width = 1.0 + 0.5 * r.Below(3);
    const double slope = 0.5 + 0.25 * r.Below(3);
    const double ringCentre = rows * (0.3 + 0.4 * r.Unit());
    if (plan.fill == FillStyle::Patches) {
        for (int k = 0; k < rows; ++k) {
            for (int x = 0; x < BoardCells::Cells(k, flag); ++x) {
                if (!isLeft(x, k) || BoardCells::At(layout, x, k) == 0 || colour[Index(x, k)] != 0) continue;
                // A new patch: a colour its neighbours do not have, grown to its size.
                std::vector<int> choices;
                for (int c : palette) {
                    // Only the first cell of a patch is checked against its neighbours. Cells
                    // added while it grows are not, so two patches of one colour can still meet.
                    bool nextTo = false;
                    for (const BoardCell& n : BoardCells::Neighbours(x, k, flag))
                        if (BoardCells::Inside(layout, n.x, n.k) && colour[Index(n.x, n.k)] == c) nextTo = true;
                    if (!nextTo) choices.push_back(c);
                }
                const int c = choices.empty() ? r.Pick(palette) : r.Pick(choices);
                const int size = r.Range(plan.patchMin, plan.patchMax);
                std::vector<BoardCell> patch = {{x, k}};
                colour[Index(x, k)] = c;
                // The patch is its own queue: cells appended at the end are later grown from in
                // turn. The drawn size is an upper limit, and a patch hemmed in by coloured, empty
                // or right-half cells ends smaller.
                for (size_t p = 0; p < patch.size() && static_cast<int>(patch.size()) < size; ++p) {
                    auto around = BoardCells::Neighbours(patch[p].x, patch[p].k, flag);
                    // Shuffles the six neighbours, so patches do not all grow in the same
                    // direction first.
                    for (int i = 5; i > 0; --i)
                        std::swap(around[static_cast<size_t>(i)], around[static_cast<size_t>(r.Below(i + 1))]);
                    for (const BoardCell& n : around) {
                        if (static_cast<int>(patch.size()) >= size) break;
                        if (!BoardCells::Inside(layout, n.x, n.k) || !isLeft(n.x, n.k)) continue;
                        if (BoardCells::At(layout, n.x, n.k) == 0 || colour[Index(n.x, n.k)] != 0) continue;
                        colour[Index(n.x, n.k)] = c;
                        patch.push_back(n);
                    }
                }
            }
        }
    } else {
        for (int k = 0; k < rows; ++k) {
            for (int x = 0; x < BoardCells::Cells(k, flag); ++x) {
                if (!isLeft(x, k) || BoardCells::At(layout, x, k) == 0) continue;
                const double d = std::abs(BoardCells::Across(x, k, flag) - BoardCells::MIDDLE);
                // A pattern broken into segments about a patch long, so that no colour runs across the board.
                const double segment = std::max(2, plan.patchMax);
                int band = 0;
                switch (plan.fill) {
                case FillStyle::Bands:
                    // Each band shifts its segment breaks by half a segment against the band
                    // above. With thickness 1 and segment 3, a cell at d = 2 gets 0 + floor(2 / 3)
                    // = 0 in row 0 and 1 + floor(3.5 / 3) = 2 in row 1.
                    band = k / thickness +
                           static_cast<int>(std::floor((d + 0.5 * segment * (k / thickness)) / segment));
                    break;
                case FillStyle::Stripes:
                    // Adding 0.25 ends the innermost stripe at three quarters of a width, as it
                    // continues into its mirror image beyond the middle. With width 1.5 and
                    // patchMax 4, d = 2 in row 4 gives floor(1.58) + 4 / 3 = 2.
                    band = static_cast<int>(std::floor(d / width + 0.25)) + k / std::max(2, plan.patchMax - 1);
                    break;
                case FillStyle::Rings: {
                    const double ring = std::hypot(d, k - ringCentre);
                    // Arc length along the ring, negative above the ring's centre. The 8.0 added
                    // below lifts it, because a negative band would give a negative remainder and
                    // an index outside the palette. For d = 3 four rows above the centre, ring is
                    // 5 and around about -4.6; with segment 4 and width 1.5 the band is 2 + 6 = 8.
                    const double around = std::atan2(k - ringCentre, d) * ring;
                    band = static_cast<int>(std::floor(ring / (width + 0.5))) +
                           static_cast<int>(std::floor(around / segment + 8.0));
                    break;
                }
                default:
                    // Diagonals: with slope 0.5 and thickness 1, moving two cells outwards counts
                    // as much as one row down, so row 3 at d = 2 and row 4 at d = 0 both give 4.
                    // The second term breaks long diagonals.
                    band = static_cast<int>(std::floor((k + d * slope) / thickness)) +
                           static_cast<int>(std::floor(d / (segment + 1.0)));
                    break;
                }
                colour[Index(x, k)] = palette[static_cast<size_t>((band + offset) % colours)];
            }
        }
    }
    // Stray colours make a board harder to read.
    for (int k = 0; k < rows; ++k)
        for (int x = 0; x < BoardCells::Cells(k, flag); ++x)
            if (isLeft(x, k) && colour[Index(x, k)] != 0 && r.Chance(plan.noise)) colour[Index(x, k)] = r.Pick(palette);
    // Mirror; now and then with the colours turned one step, so the halves differ in colour, not in shape.
    const bool turned = plan.fill == FillStyle::Patches && colours > 2 && r.Chance(0.3);
    // Runs after the stray colours, so those are mirrored too. A right-half cell whose mirror
    // image is empty receives 0 and is therefore emptied when the colours are written to the
    // layout.
    for (int k = 0; k < rows; ++k) {
        for (int x = 0; x < BoardCells::Cells(k, flag); ++x) {
            if (isLeft(x, k)) continue;
            const int m = BoardCells::Mirror(x, k, flag);
            int c = colour[Index(m, k)];
            // Turning moves each colour to the next in the palette and wraps at the end: with 2,
            // 5, 7 a 5 becomes 7 and a 7 becomes 2.
            if (turned && c != 0) {
                const auto at = std::find(palette.begin(), palette.end(), c) - palette.begin();
                c = palette[static_cast<size_t>((at + 1) % colours)];
            }
            colour[Index(x, k)] = c;
        }
    }
    for (int k = 0; k < rows; ++k)
        for (int x = 0; x < BoardCells::Cells(k, flag); ++x)
            if (BoardCells::At(layout, x, k) != 0) BoardCells::At(layout, x, k) = colour[Index(x, k)];
    // Every colour of the palette is on the board, or the board would never deal it.
    std::vector<BoardCell> cells = FilledCells(layout);
    for (int c : palette) {
        int count = 0;
        for (const BoardCell& cell : cells) count += BoardCells::At(layout, cell.x, cell.k) == c;
        // Tries to raise a rare colour to three cells by repainting random ones, and gives up
        // after 20 tries, so a small board may keep fewer.
        for (int tries = 0; count < 3 && tries < 20; ++tries) {
            const BoardCell& cell = r.Pick(cells);
            int& code = BoardCells::At(layout, cell.x, cell.k);
            int same = 0;
            for (const BoardCell& other : cells) same += BoardCells::At(layout, other.x, other.k) == code;
            // A colour gives up a cell only while it has at least five, so it keeps four or more
            // and a colour just raised to three is not robbed for the next. These repaints are not
            // mirrored.
            if (same <= 4) continue;
            code = c;
            ++count;
        }
    }
}

template <class Make>
int BoardDesigner::PlacePairs(BoardLayout& layout, std::vector<BoardCell> candidates, int count, bool spread,
                              LevelRandom& r, Make&& make) {
    const bool flag = layout.isStartWithLeft;
    r.Shuffle(candidates);
    // Odd counts take a cell on the middle line first.
    if (count % 2 == 1) {
        // Only the centre cell of a full row is its own mirror image (10 - 5 = 5); shifted rows
        // have none. The partition is stable, so the shuffled order survives within both groups.
        std::stable_partition(candidates.begin(), candidates.end(),
                              [&](const BoardCell& c) { return BoardCells::Mirror(c.x, c.k, flag) == c.x; });
    }
    std::vector<BoardCell> placed;
    // A marked cell fails the plain colour test from then on, which prevents it from being taken
    // twice. Spacing is judged against the cells placed in this call alone.
    auto fits = [&](const BoardCell& c) {
        if (!IsPlainColour(BoardCells::At(layout, c.x, c.k))) return false;
        if (!spread) return true;
        for (const BoardCell& p : placed) {
            for (const BoardCell& n : BoardCells::Neighbours(p.x, p.k, flag))
                if (n == c) return false;
        }
        return true;
    };
    auto mark = [&](const BoardCell& c) {
        int& code = BoardCells::At(layout, c.x, c.k);
        code = make(code);
        placed.push_back(c);
    };
    for (const BoardCell& c : candidates) {
        const int left = count - static_cast<int>(placed.size());
        if (left <= 0) break;
        if (!fits(c)) continue;
        const BoardCell mirror{BoardCells::Mirror(c.x, c.k, flag), c.k};
        if (mirror.x == c.x) {
            // A middle cell is used only while an odd number remains. For count 3, a middle cell
            // leaves 2, which one mirrored pair then completes; for an even count middle cells
            // wait for the last loop.
            if (left % 2 == 1) mark(c);
            continue;
        }
        if (left >= 2 && fits(mirror) && std::find(candidates.begin(), candidates.end(), mirror) != candidates.end()) {
            mark(c);
            mark(mirror);
        } else if (left % 2 == 1) {
            mark(c);
        }
    }
    // Whatever did not pair up goes wherever it fits.
    for (const BoardCell& c : candidates) {
        if (static_cast<int>(placed.size()) >= count) break;
        if (fits(c)) mark(c);
    }
    return static_cast<int>(placed.size());
}

// Starts with the planned depth range and widens it by one on both sides per pass: 2 to 3 becomes
// 1 to 4, then 0 to 5. Birds may still fall short of the plan after the last pass.
void BoardDesigner::PlaceBirds(BoardLayout& layout, const LevelPlan& plan, LevelRandom& r) {
    if (plan.birds <= 0) return;
    // Computed once, since turning a bubble into a bird leaves the cell filled and so changes no
    // depth.
    const std::vector<int> depth = Depths(layout);
    std::vector<BoardCell> all = FilledCells(layout);
    for (int widen = 0; widen < 8; ++widen) {
        const int low = std::max(0, plan.birdLayerMin - widen);
        const int high = plan.birdLayerMax + widen;
        std::vector<BoardCell> candidates;
        for (const BoardCell& c : all) {
            const int d = depth[Index(c.x, c.k)];
            // Not in the ceiling row, where a bird could never fall free.
            if (c.k >= 1 && d >= low && d <= high && d < UNREACHABLE) candidates.push_back(c);
        }
        // Asks for twice as many candidates as birds, which leaves room for spacing and pairing.
        // The last pass goes ahead with whatever there is.
        if (static_cast<int>(candidates.size()) < plan.birds * 2 && widen < 7) continue;
        // Counts the birds on the board, so a later pass adds only those that earlier ones could
        // not place.
        const int missing = plan.birds - CountBirds(layout);
        PlacePairs(layout, candidates, missing, true, r,
                   [](int code) { return code * 100 + BubbleSpecialIds::RESCUE_BIRD; });
        if (CountBirds(layout) >= plan.birds) return;
    }
}

void BoardDesigner::PlaceSpecials(BoardLayout& layout, const LevelPlan& plan, LevelRandom& r) {
    const int rows = layout.MapSizeY();
    // Special bubbles never crowd out the colours; the kinds share what room there is.
    int budget = std::max(2, ShapeTemplates::Count(layout) / 5);
    int kindsLeft = static_cast<int>(plan.specials.size());
    for (const SpecialCount& special : plan.specials) {
        // Shares the remaining budget among the kinds still to come. With 80 bubbles the budget is
        // 16, and the first of three kinds may take 16 / 3 = 5; if it places 2, the next may take
        // 14 / 2 = 7. The minimum of 1 applies even once the budget is used up, so many kinds on a
        // small board can exceed it.
        const int count = std::min(special.count, std::max(1, budget / std::max(1, kindsLeft)));
        --kindsLeft;
        if (count <= 0) continue;
        const std::vector<int> depth = Depths(layout);
        std::vector<BoardCell> candidates;
        std::vector<BoardCell> anywhere;
        // Candidates are gathered anew for each kind, because earlier kinds have used up some of
        // the plain bubbles.
        for (const BoardCell& c : FilledCells(layout)) {
            if (c.k < 1 || !IsPlainColour(BoardCells::At(layout, c.x, c.k))) continue;
            anywhere.push_back(c);
            const int d = depth[Index(c.x, c.k)];
            bool ok = true;
            switch (special.kind) {
            case SpecialKind::Thunder:
            case SpecialKind::Mushroom: ok = d <= 2; break;
            case SpecialKind::MinusOne: ok = d <= 1; break;
            case SpecialKind::PlusOne: ok = d >= 1 && d <= 3; break;
            case SpecialKind::Stone:
                // Keeps stones out of the two top rows, the lowest row and the outer layer, and
                // away from birds, which must therefore be on the board already.
                ok = c.k >= 2 && c.k <= rows - 2 && d >= 1 && !NextToCode(layout, c, IsBird);
                break;
            default: break;
            }
            if (ok) candidates.push_back(c);
        }
        // A kind the level carries shows up even where no cell suits it best.
        if (candidates.empty()) candidates = anywhere;
        const SpecialKind kind = special.kind;
        // Iron, thunder, stone and mushroom replace the colour, while the other kinds keep it
        // inside the new code, where ColourOf can find it. Only stones are spaced apart.
        const int placed = PlacePairs(layout, candidates, count, kind == SpecialKind::Stone, r, [kind](int code) {
            switch (kind) {
            case SpecialKind::Iron: return BubbleIds::IRON;
            case SpecialKind::Thunder: return BubbleIds::THUNDER;
            case SpecialKind::Stone: return BubbleIds::STONE;
            case SpecialKind::Mushroom: return BubbleIds::MUSHROOM;
            case SpecialKind::Frost: return code * 100 + BubbleSpecialIds::FROSTY_BUBBLE;
            case SpecialKind::Changing: return BubbleSpecialIds::CHANGING_BASE + code;
            case SpecialKind::MinusOne: return code * 100 + BubbleSpecialIds::MINUS_ONE_BUBBLE;
            case SpecialKind::PlusOne: return code * 100 + BubbleSpecialIds::PLUS_ONE_BUBBLE;
            case SpecialKind::Count: break;
            }
            return code;
        });
        // Subtracts what was really placed, so room a kind could not use passes to the later ones.
        budget -= placed;
    }
}

// The cell list is built once for all rewards; cells taken by coins are refused later by the plain
// colour test in PlacePairs. Coins go first, so on a small board the later kinds are the ones that
// run short.
void BoardDesigner::PlaceRewards(BoardLayout& layout, LevelRandom& r) {
    const std::vector<BoardCell> cells = FilledCells(layout);
    const std::pair<int, int> rewards[] = {{BubbleSpecialIds::BONUS_COIN, 14},
                                           {BubbleSpecialIds::BONUS_BOOSTER, 8},
                                           {BubbleSpecialIds::BONUS_TIME, 6}};
    for (const auto& [extra, count] : rewards) {
        std::vector<BoardCell> candidates;
        for (const BoardCell& c : cells)
            if (c.k >= 1) candidates.push_back(c);
        PlacePairs(layout, candidates, count, true, r, [extra = extra](int code) { return code * 100 + extra; });
    }
}

BoardLayout BoardDesigner::Design(const LevelPlan& plan) {
    LevelRandom r(plan.seed);
    // The board file fixes the row parity through its lowest row; of the planned ceiling and the other one, take
    // the one that keeps the shape whole.
    BoardLayout layout;
    // The second attempt continues the same random sequence, so its shape may differ in more than
    // the ceiling. It replaces the first only when it is taller, and it is skipped when the first
    // lost at most one row.
    for (bool ceilingFull : {plan.ceilingFull, !plan.ceilingFull}) {
        BoardLayout shape = ShapeTemplates::Make(plan.shape, plan.rows, ceilingFull, r);
        if (!MakeWritable(shape)) continue;
        if (shape.MapSizeY() > layout.MapSizeY()) layout = shape;
        if (layout.MapSizeY() >= plan.rows - 1) break;
    }
    // Up to 8 planned rows the limit is 24 cells; 12 rows need 36. It also catches the case in
    // which neither attempt gave a usable shape.
    if (ShapeTemplates::Count(layout) < std::max(MIN_CELLS, 3 * plan.rows)) {
        layout = ShapeTemplates::Make(ShapeKind::Block, plan.rows, false, r);
        MakeWritable(layout);
    }
    Fill(layout, plan, r);
    // A bonus board gets rewards in place of birds and specials, and returns here.
    if (plan.bonus) {
        PlaceRewards(layout, r);
        return layout;
    }
    // Birds come before specials: they need plain bubbles at a suitable depth, and the stone rule
    // looks for birds already placed.
    PlaceBirds(layout, plan, r);
    PlaceSpecials(layout, plan, r);
    return layout;
}
