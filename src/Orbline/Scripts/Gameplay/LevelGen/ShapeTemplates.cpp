/*
 * Draws a board mask from a geometric formula and then repairs it until it can serve as a hanging
 * board. Make draws the proportions from the random source, and Draw tests each cell of the grid
 * against the chosen formula. Since the formulas may leave loose cells, Make then fills the
 * ceiling row, mirrors the cells, removes what does not hang and trims empty rows, in that order.
 * Rows count downwards from the ceiling, k = 0, and most formulas use only the distance d from the
 * middle, which makes both halves alike.
 */
#include "Orbline/Scripts/Gameplay/LevelGen/ShapeTemplates.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "Orbline/Scripts/Gameplay/LevelGen/BoardCells.h"
#include "Orbline/Scripts/Gameplay/LevelGen/LevelRandom.h"

namespace {

/// Glyphs of the letters that read the same in a mirror, 5 x 7.
struct Glyph {
    // Each row string needs five characters and should be symmetric: Symmetrize fills the union of
    // both halves, so a lopsided glyph would come out as a different figure.
    char letter;
    const char* rows[7];
};
constexpr Glyph GLYPHS[] = {
    {'A', {".###.", "#...#", "#...#", "#####", "#...#", "#...#", "#...#"}},
    {'H', {"#...#", "#...#", "#...#", "#####", "#...#", "#...#", "#...#"}},
    {'I', {"#####", "..#..", "..#..", "..#..", "..#..", "..#..", "#####"}},
    {'M', {"#...#", "##.##", "#.#.#", "#.#.#", "#...#", "#...#", "#...#"}},
    {'O', {".###.", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."}},
    {'T', {"#####", "..#..", "..#..", "..#..", "..#..", "..#..", "..#.."}},
    {'U', {"#...#", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."}},
    {'V', {"#...#", "#...#", "#...#", "#...#", ".#.#.", ".#.#.", "..#.."}},
    {'W', {"#...#", "#...#", "#...#", "#.#.#", "#.#.#", "##.##", "#...#"}},
    {'X', {"#...#", "#...#", ".#.#.", "..#..", ".#.#.", "#...#", "#...#"}},
    {'Y', {"#...#", "#...#", ".#.#.", "..#..", "..#..", "..#..", "..#.."}},
};

// Name indexes this list by the enum value, so its order must follow ShapeKind and a new kind
// needs an entry at the same place.
constexpr const char* NAMES[] = {"block",  "bands",   "diamond",  "diamonds",  "heart", "arch",
                                 "arches", "columns", "letter",   "triangle",  "pyramid", "funnel",
                                 "rings",  "fishbone", "hourglass", "cross",   "lattice", "waves"};

/// A shape as a test on the cell's distance from the middle (d, in cells) and its row k.
using Inside = std::function<bool(double d, double across, int k)>;

// The formula receives the distance from the middle and also the plain position across, which the
// letters need to pick a glyph column. Cells that fail the test keep the value the row was created
// with.
BoardLayout Draw(int rows, bool ceilingFull, const Inside& inside) {
    BoardLayout mask;
    // The ceiling row y = 0 is shifted when the flag is false.
    mask.isStartWithLeft = ceilingFull;
    mask.rows.assign(static_cast<size_t>(rows), {});
    for (int k = 0; k < rows; ++k) {
        for (int x = 0; x < BoardCells::Cells(k, ceilingFull); ++x) {
            const double across = BoardCells::Across(x, k, ceilingFull);
            if (inside(std::abs(across - BoardCells::MIDDLE), across, k)) BoardCells::At(mask, x, k) = 1;
        }
    }
    return mask;
}

double Lerp(double a, double b, double t) { return a + (b - a) * t; }

}  // namespace

const char* ShapeTemplates::Name(ShapeKind kind) {
    const int i = static_cast<int>(kind);
    return i >= 0 && i < static_cast<int>(ShapeKind::Count) ? NAMES[i] : "?";
}

// Counts filled cells, not their values: a cell with any value other than 0 adds one.
int ShapeTemplates::Count(const BoardLayout& mask) {
    int n = 0;
    for (int k = 0; k < mask.MapSizeY(); ++k)
        for (int x = 0; x < BoardCells::Cells(k, mask.isStartWithLeft); ++x) n += BoardCells::At(mask, x, k) != 0;
    return n;
}

// Cells are only added, never emptied, so the result is the union of the shape and its mirror
// image. Working in place is harmless, since a cell filled on the way mirrors back onto one that
// was already filled.
void ShapeTemplates::Symmetrize(BoardLayout& mask) {
    for (int k = 0; k < mask.MapSizeY(); ++k)
        for (int x = 0; x < BoardCells::Cells(k, mask.isStartWithLeft); ++x)
            if (BoardCells::At(mask, x, k) != 0)
                BoardCells::At(mask, BoardCells::Mirror(x, k, mask.isStartWithLeft), k) = 1;
}

// A breadth-first search from the filled ceiling cells. Whatever it does not reach through filled
// neighbours is emptied, so a mask with an empty ceiling row loses all its cells.
void ShapeTemplates::KeepHanging(BoardLayout& mask) {
    const int rows = mask.MapSizeY();
    std::vector<char> hangs(static_cast<size_t>(rows * BoardLayout::ROW_CELLS), 0);
    std::vector<BoardCell> queue;
    for (int x = 0; rows > 0 && x < BoardCells::Cells(0, mask.isStartWithLeft); ++x) {
        if (BoardCells::At(mask, x, 0) == 0) continue;
        hangs[static_cast<size_t>(x)] = 1;
        queue.push_back({x, 0});
    }
    // The queue grows while it is read, so it is walked by index; an iterator could be invalidated
    // by push_back.
    for (size_t q = 0; q < queue.size(); ++q) {
        for (const BoardCell& n : BoardCells::Neighbours(queue[q].x, queue[q].k, mask.isStartWithLeft)) {
            // The bounds test must come before At, as neighbours of edge cells can lie off the
            // board.
            if (!BoardCells::Inside(mask, n.x, n.k) || BoardCells::At(mask, n.x, n.k) == 0) continue;
            const size_t i = static_cast<size_t>(n.k * BoardLayout::ROW_CELLS + n.x);
            if (hangs[i]) continue;
            // Marked when queued, not when visited, so a cell with several hanging neighbours
            // enters the queue once.
            hangs[i] = 1;
            queue.push_back(n);
        }
    }
    for (int k = 0; k < rows; ++k)
        for (int x = 0; x < BoardCells::Cells(k, mask.isStartWithLeft); ++x)
            if (!hangs[static_cast<size_t>(k * BoardLayout::ROW_CELLS + x)]) BoardCells::At(mask, x, k) = 0;
}

void ShapeTemplates::TrimBottom(BoardLayout& mask) {
    // Stops at one row, so even an empty mask keeps its ceiling row.
    while (mask.MapSizeY() > 1) {
        const int k = mask.MapSizeY() - 1;
        bool empty = true;
        for (int x = 0; x < BoardCells::Cells(k, mask.isStartWithLeft); ++x)
            empty = empty && BoardCells::At(mask, x, k) == 0;
        if (!empty) break;
        mask.rows.pop_back();
    }
}

// The result can have fewer rows than asked for, because loose cells and then empty bottom rows
// are removed. The order of the random draws is part of the result: adding or moving one changes
// the boards that a given random sequence produces.
BoardLayout ShapeTemplates::Make(ShapeKind kind, int rows, bool ceilingFull, LevelRandom& r) {
    const int N = rows;
    const double last = N - 1;
    // Most shapes hang from a bar of one to three full rows.
    const int bar = std::min(N - 3, r.Range(1, N >= 12 ? 3 : 2));
    BoardLayout mask;
    switch (kind) {
    case ShapeKind::Block: {
        // A block whose lower edge is flat, a V, a roof or a bowl.
        const int profile = r.Below(N >= 8 ? 4 : 2);
        // With N = 10 the depth is 3.5 and last is 9: the V reaches row 9 in the middle and ends
        // at 5.5 where d is 5, and the roof does the reverse. The bowl falls off with the square
        // of d, so it stays deep longer than the V.
        const double depth = std::min(4.0, N * 0.35);
        mask = Draw(N, ceilingFull, [&](double d, double, int k) {
            double edge = last;
            if (profile == 1) edge = last - depth * d / 5.0;
            if (profile == 2) edge = last - depth * (1.0 - d / 5.0);
            if (profile == 3) edge = last - depth * (d / 5.0) * (d / 5.0);
            // The small allowance keeps a row whose edge should fall exactly on it but comes out a
            // hair lower through rounding.
            return k <= edge + 0.01;
        });
        break;
    }
    case ShapeKind::Bands: {
        // Thick bands with thin gaps, held together by two or three struts.
        const int band = r.Range(2, 3);
        // As d is a distance, a strut at 0 is a single one in the middle, while 3.5 gives a pair,
        // one on each side. Without a strut, KeepHanging would remove everything below the first
        // gap.
        const double strut = r.Chance(0.5) ? 0.0 : 3.5;
        mask = Draw(N, ceilingFull, [&](double d, double, int k) {
            if (k < bar) return true;
            // With bar 1 and band 2 the pattern repeats every three rows: rows 1 and 2 are filled,
            // row 3 is a gap, rows 4 and 5 are filled again.
            const bool gap = (k - bar) % (band + 1) == band;
            if (!gap) return true;
            return std::abs(d - strut) <= 0.6;
        });
        break;
    }
    case ShapeKind::Diamond: {
        const double half = Lerp(4.2, 5.6, r.Unit());
        const double centre = bar + (N - bar) / 2.0 - 0.5;
        // The extra 0.3 keeps the points from vanishing. With N = 12 and bar 2 the centre is 6.5
        // and the height 5.3, so at half width 5 row 2 still fills up to d = 0.75.
        const double height = (N - bar) / 2.0 + 0.3;
        // Hung from the bar by a short stem.
        mask = Draw(N, ceilingFull, [&](double d, double, int k) {
            return k < bar || d / half + std::abs(k - centre) / height <= 1.0 || (d <= 0.6 && k < centre);
        });
        break;
    }
    case ShapeKind::Diamonds: {
        // Two diamonds side by side, and a small one between them when there is room.
        const double centre = bar + (N - bar) / 2.0 - 0.5;
        const double height = (N - bar) / 2.0 + 0.3;
        const bool middle = r.Chance(0.5);
        mask = Draw(N, ceilingFull, [&](double d, double, int k) {
            if (k < bar) return true;
            // Measuring from d = 2.75 draws both diamonds with one test. Each has its own stem up
            // to the bar, so neither depends on touching the other.
            const bool side = std::abs(d - 2.75) / 2.6 + std::abs(k - centre) / height <= 1.0 ||
                              (std::abs(d - 2.75) <= 0.6 && k < centre);
            const bool small = middle && d / 1.3 + std::abs(k - bar - 1.5) / 2.0 <= 1.0;
            return side || small;
        });
        break;
    }
    case ShapeKind::Heart: {
        // The lobes are circles centred 2.45 from the middle, with their tops just above row 0.
        // With N = 12 the radius is 2.8 and their centre row 2.6.
        const double radius = std::min(2.8, N / 3.6);
        const double lobes = radius - 0.2;
        const double tip = last + 0.4;
        mask = Draw(N, ceilingFull, [&](double d, double, int k) {
            const double dx = d - 2.45;
            if (dx * dx + (k - lobes) * (k - lobes) <= radius * radius) return true;
            // Above the lobe centres only the circles count, which leaves the notch; below them
            // the width shrinks evenly from 5.2 to nothing at the tip.
            if (k < lobes) return false;
            return d <= 5.2 * (tip - k) / (tip - lobes);
        });
        break;
    }
    case ShapeKind::Arch: {
        // A bar with two legs and a rounded opening between them.
        const double leg = Lerp(1.6, 2.6, r.Unit());
        const double open = 5.0 - leg;
        const double height = N - bar + 0.5;
        mask = Draw(N, ceilingFull, [&](double d, double, int k) {
            if (k < bar) return true;
            // The opening is half an ellipse centred just below the last row, and cells outside it
            // are solid. A leg of 2 gives an opening of about 3.4 to each side at the bottom,
            // narrowing towards the bar.
            const double u = d / (open + 0.4);
            const double v = (last + 0.5 - k) / height;
            return u * u + v * v > 1.0;
        });
        break;
    }
    case ShapeKind::Arches: {
        // Two small arches on a common bar.
        const double height = N - bar + 0.5;
        mask = Draw(N, ceilingFull, [&](double d, double, int k) {
            if (k < bar) return true;
            // The openings are centred at 2.6 and 1.7 wide to each side, so at the bottom a middle
            // pillar remains up to about d = 0.9 and outer legs from about 4.3 to 5.2.
            const double u = std::abs(d - 2.6) / 1.7;
            const double v = (last + 0.5 - k) / height;
            return u * u + v * v > 1.0 && d <= 5.2;
        });
        break;
    }
    case ShapeKind::Columns: {
        // Pillars hanging from the bar, longest in the middle or at the sides.
        const int count = r.Range(0, 1);
        // The first set gives five pillars, as its spot at 0 has no twin, and the second gives
        // four: 99.0 is a filler that no cell comes near.
        const double spots[2][3] = {{0.0, 2.6, 4.9}, {1.3, 3.9, 99.0}};
        const bool middleLong = r.Chance(0.5);
        mask = Draw(N, ceilingFull, [&](double d, double, int k) {
            if (k < bar) return true;
            for (double spot : spots[count]) {
                if (std::abs(d - spot) > 0.75) continue;
                const double t = spot / 5.0;
                // With ten rows under the bar and the middle long, the pillar at 0 gets all ten
                // and the one at 4.9 a length of 5.59, which fills six rows.
                const double length = (N - bar) * (middleLong ? 1.0 - 0.45 * t : 0.55 + 0.45 * t);
                if (k < bar + length) return true;
            }
            return false;
        });
        break;
    }
    case ShapeKind::Letter: {
        const Glyph& glyph = GLYPHS[r.Below(static_cast<int>(std::size(GLYPHS)))];
        const int top = std::min(bar, 2);
        mask = Draw(N, ceilingFull, [&](double, double across, int k) {
            if (k < top) return true;
            const int bx = std::clamp(static_cast<int>(std::floor((across + 0.5) / 2.2)), 0, 4);
            // Stretches the seven glyph rows over the rows under the bar: with N = 16 and top 2,
            // rows 2 and 3 show glyph row 0 and rows 14 and 15 glyph row 6.
            const int by = std::clamp((k - top) * 7 / (N - top), 0, 6);
            return glyph.rows[by][bx] == '#';
        });
        break;
    }
    case ShapeKind::Triangle: {
        // Wide at the ceiling, a point at the bottom.
        const double width = Lerp(5.0, 5.6, r.Unit());
        // With N = 10 and width 5 the reach shrinks from 5.3 at the ceiling to 0.8 in the last
        // row, so the point keeps some cells.
        mask = Draw(N, ceilingFull, [&](double d, double, int k) { return d <= width * (N - k) / N + 0.3; });
        break;
    }
    case ShapeKind::Pyramid: {
        // A point under the bar, wide at the bottom.
        mask = Draw(N, ceilingFull, [&](double d, double, int k) {
            return k < bar || d <= 0.6 + 4.8 * (k - bar) / std::max(1.0, last - bar);
        });
        break;
    }
    case ShapeKind::Funnel: {
        // Two arms that meet at the bottom, a V.
        const double arm = Lerp(1.0, 1.6, r.Unit());
        mask = Draw(N, ceilingFull, [&](double d, double, int k) {
            if (k < bar) return true;
            // The arm's centre moves from 4.6 under the bar to 0 in the last row, where the two
            // arms merge.
            const double centre = 4.6 * (1.0 - (k - bar) / std::max(1.0, last - bar));
            return std::abs(d - centre) <= arm;
        });
        break;
    }
    case ShapeKind::Rings: {
        // A ring hanging from the bar by a stem, with a dot inside.
        const double cy = bar + (N - bar) / 2.0;
        const double outer = std::min(5.4, (N - bar) / 2.0 + 0.2);
        // With N = 14, bar 2 and a ring 2 thick, outer is 5.4 and inner 3.4, which leaves a dot of
        // radius 1.7 in the hole.
        const double inner = outer - Lerp(1.6, 2.2, r.Unit());
        mask = Draw(N, ceilingFull, [&](double d, double, int k) {
            if (k < bar) return true;
            const double dist = std::sqrt(d * d + (k - cy) * (k - cy));
            if (dist <= outer && dist >= inner) return true;
            if (dist <= std::max(0.0, inner - 1.7)) return true;
            // The stem runs on through the ring to the centre; without it the dot would hang from
            // nothing and KeepHanging would remove it.
            return d <= 0.6 && k < cy;
        });
        break;
    }
    case ShapeKind::Fishbone: {
        // A spine with V-shaped ribs.
        const double slope = Lerp(0.4, 0.8, r.Unit());
        const int pitch = r.Range(3, 4);
        mask = Draw(N, ceilingFull, [&](double d, double, int k) {
            if (k < bar || d <= 0.8) return true;
            // Ribs start lower the farther they are from the spine. With bar 1, slope 0.5 and
            // pitch 4, at d = 4 rows 1 and 2 are empty, 3 to 5 filled and 6 a gap.
            const double along = k - bar - d * slope;
            if (along < 0.0) return false;
            return static_cast<int>(std::floor(along)) % pitch != pitch - 1;
        });
        break;
    }
    case ShapeKind::Hourglass: {
        mask = Draw(N, ceilingFull, [&](double d, double, int k) {
            // t is 1 at the top and bottom rows and 0 halfway, so the reach goes from 5.4 to 1.2
            // and back.
            const double t = std::abs(2.0 * k / last - 1.0);
            return d <= 1.2 + 4.2 * t;
        });
        break;
    }
    case ShapeKind::Cross: {
        const double arm = r.Range(2, 3);
        // The position may be fractional, yet the beam covers exactly arm rows: from 4.5 with arm
        // 2 it takes rows 5 and 6.
        const double at = bar + (N - bar) * Lerp(0.3, 0.45, r.Unit());
        mask = Draw(N, ceilingFull, [&](double d, double, int k) {
            return k < bar || d <= 1.6 || (k >= at && k < at + arm);
        });
        break;
    }
    case ShapeKind::Lattice: {
        // A block with a regular pattern of holes.
        const int step = r.Range(3, 4);
        mask = Draw(N, ceilingFull, [&](double d, double, int k) {
            if (k < bar || k == N - 1) return true;
            // With bar 1 and step 3 the holes fall in rows 3, 6, 9 and so on, at distances that
            // round to 1 or 4. The columns between them stay filled and carry the rows below.
            return !((k - bar) % step == step - 1 && static_cast<int>(std::lround(d)) % 3 == 1);
        });
        break;
    }
    case ShapeKind::Waves: {
        const double base = N * Lerp(0.55, 0.7, r.Unit());
        // Chosen so that the middle, where the cosine is 1, reaches the last row. With N = 12 and
        // base 7.2 the amplitude is 3.8, and the edge swings between 11 and 3.4.
        const double amplitude = N - 1 - base;
        const double wave = Lerp(0.9, 1.6, r.Unit());
        mask = Draw(N, ceilingFull, [&](double d, double, int k) {
            return k <= base + amplitude * std::cos(d * wave);
        });
        break;
    }
    case ShapeKind::Count: break;
    }
    // A kind that drew nothing, such as Count, becomes a full block.
    if (mask.MapSizeY() == 0) mask = Draw(N, ceilingFull, [](double, double, int) { return true; });
    // The ceiling row is always whole, so that everything has something to hang from.
    for (int x = 0; x < BoardCells::Cells(0, ceilingFull); ++x) BoardCells::At(mask, x, 0) = 1;
    // Mirroring comes first because it can add cells that join loose parts to the rest. Trimming
    // comes last because KeepHanging may empty the bottom rows.
    Symmetrize(mask);
    KeepHanging(mask);
    TrimBottom(mask);
    return mask;
}
