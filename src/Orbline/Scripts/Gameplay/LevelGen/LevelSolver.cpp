/*
 * Plays whole levels on a GameplayController and keeps a record of the run. Play owns the one real
 * session: for each shot it asks Choose for an angle and a swap, fires, lets the board settle and
 * turns the controller's events into supply steps. Choose and BestNextShot work on copies:
 * Landings finds where a fan of angles ends, DistinctCells reduces that to one angle per cell, and
 * Evaluate turns each settled board into a number to compare. MinimumBudget and ShotsLeft later
 * replay the recorded supply as plain arithmetic, so other shot counts can be judged without
 * playing again.
 */
#include "Orbline/Scripts/Gameplay/LevelGen/LevelSolver.h"

#include <algorithm>
#include <cmath>

#include "Orbline/Scripts/Gameplay/Board/BoardGeometry.h"
#include "Orbline/Scripts/Gameplay/Board/BubbleIds.h"
#include "Orbline/Scripts/Gameplay/Board/BubbleSpecialIds.h"
#include "Orbline/Scripts/Gameplay/LevelGen/LevelRandom.h"
#include "engine/core/Random.h"

namespace {

constexpr float LOWEST_DEGREES = 10.0f;
constexpr float HIGHEST_DEGREES = 170.0f;
constexpr float AIM_DISTANCE = 6.0f;
// A trial flight that has neither landed nor been lost after this many frames is given up and
// counts as no landing.
constexpr int FLIGHT_FRAME_LIMIT = 900;
constexpr int SHOOT_WAIT_FRAMES = 120;
// Far above what a board can score by its terms (it would take 50000 freed birds), so a won board
// outranks the rest. Its negative also marks "nothing tried yet" in BestNextShot.
constexpr double WIN_VALUE = 1.0e9;
// How a board is judged (Evaluate).
constexpr double BIRD_FREED = 20000.0;
// Cost per bubble layer between a bird and the open space. One layer weighs as much as 100
// leftover bubbles (100 x 4), so digging towards a bird beats tidying up elsewhere.
constexpr double BIRD_LAYER = 400.0;
// Worth more than two layers (900 against 800): making one bird poppable beats bringing another
// two layers nearer.
constexpr double BIRD_IN_REACH = 900.0;
constexpr double BUBBLE_LEFT = 4.0;
// The layer assumed for a bird the search in Evaluate does not reach, which costs 16 x 400 = 6400.
// That is still less than a freed bird brings.
constexpr int UNREACHABLE_LAYER = 16;

/// Steps frames until the launcher may shoot; false when it never may (the game ended or the queue is empty).
bool WaitUntilCanShoot(GameplayController& session) {
    // The frame limit keeps a session that stays open but never becomes ready from looping
    // forever.
    for (int i = 0; i < SHOOT_WAIT_FRAMES && !session.CanShoot(); ++i) {
        if (session.result() != LevelResult::Open) return false;
        session.StepFrame();
    }
    return session.CanShoot();
}

/// A trial copy of `session` whose rules draw from a stream of `seed`, so that it neither peeks at the game's deals
/// to come nor changes them.
GameplayController TrialCopy(const GameplayController& session, uint64_t seed) {
    // The copy comes first and the new seed second: copying takes over the session's random state,
    // and seeding then replaces it in the copy alone.
    GameplayController trial(session);
    trial.SeedRandom(seed);
    return trial;
}

// A grid position. Row 0 is the ceiling and y falls to -1, -2, ... further down.
struct Cell {
    int x;
    int y;
};

}  // namespace

// 90 degrees points straight up and smaller angles lean to the right. The point lies a fixed
// distance from the launcher, so the angle alone decides it.
BoardVec2 LevelSolver::AimPoint(float degrees) {
    const float radians = degrees * 3.14159265f / 180.0f;
    return BoardGeometry::LoadedPosition + BoardVec2{std::cos(radians), std::sin(radians)} * AIM_DISTANCE;
}

namespace {

/// The supply left after the road's steps before `end` under `budget`; -1 when a deal finds none.
int RunSupply(const std::vector<SupplyStep>& supply, size_t end, int budget) {
    // Shot steps are passed over because a bubble is paid for when it is dealt, not when it is
    // fired.
    int remain = budget;
    for (size_t i = 0; i < end; ++i) {
        const SupplyStep& step = supply[i];
        if (step.kind == SupplyStep::Kind::Change) {
            // The clamp makes order matter: from 0, a change of -1 and then +1 ends at 1, while +1
            // and then -1 ends at 0.
            remain = std::max(remain + step.change, 0);
        } else if (step.kind == SupplyStep::Kind::Deal) {
            if (remain < 1) return -1;
            --remain;
        }
    }
    return remain;
}

}  // namespace

// Example: Deal, Deal, Shot, Change -1, Deal, Shot, Deal. The last shot is step 5, so the final
// deal is ignored. The upper bound is 3 deals + 1 lost shot = 4. Budgets 2 and 3 fail at the third
// deal, 4 passes, and the result is 4. A road without a shot gives 0.
int LevelSolver::MinimumBudget(const std::vector<SupplyStep>& supply) {
    // What the queue is dealt after the winning shot has left the launcher changes nothing of the game up to it.
    size_t end = 0;
    for (size_t i = 0; i < supply.size(); ++i)
        if (supply[i].kind == SupplyStep::Kind::Shot) end = i;
    // A larger budget never deals fewer bubbles, so the smallest that deals them all is found by bisection.
    int low = 0;
    int high = 0;
    // A budget that pays for each deal and each loss in full is certain to be enough, even if the
    // gains are left out, so the search starts with a valid upper end.
    for (size_t i = 0; i < end; ++i)
        high += supply[i].kind == SupplyStep::Kind::Deal ? 1 : std::max(-supply[i].change, 0);
    while (low < high) {
        const int mid = low + (high - low) / 2;
        // A supply of exactly 0 is a success, since the last deal was still paid for; a failed
        // deal shows as -1.
        if (RunSupply(supply, end, mid) >= 0) high = mid;
        else low = mid + 1;
    }
    return low;
}

// Unlike MinimumBudget this walks the whole road, including what came after the last shot.
// Example: budget 5, three deals, a change of +1 and 2 shots fired give 5 + 1 - 2 = 4. Bubbles
// dealt but not fired stay in the count, because deals lower `remain` and not `brought`.
int LevelSolver::ShotsLeft(const std::vector<SupplyStep>& supply, int shotsFired, int budget) {
    // Every shot the budget and the changes brought is fired, held in the queue or still in the supply.
    int remain = budget;
    int brought = budget;
    for (const SupplyStep& step : supply) {
        if (step.kind == SupplyStep::Kind::Deal) {
            remain = std::max(remain - 1, 0);
        } else if (step.kind == SupplyStep::Kind::Change) {
            const int after = std::max(remain + step.change, 0);
            // Counts what the change really did after the clamp: a -1 that meets an empty supply
            // takes nothing away and must not lower the total.
            brought += after - remain;
            remain = after;
        }
    }
    return std::max(brought - shotsFired, 0);
}

std::vector<LevelSolver::Landing> LevelSolver::Landings(const GameplayController& session, int angles,
                                                        uint64_t simSeed) const {
    std::vector<Landing> landings;
    landings.reserve(static_cast<size_t>(angles));
    for (int i = 0; i < angles; ++i) {
        // `angles` must be at least 2, as the fan includes both ends. With 48 angles the step is
        // 160 / 47, about 3.4 degrees; with 24 it is about 7.
        const float share = static_cast<float>(i) / static_cast<float>(angles - 1);
        const float degrees = LOWEST_DEGREES + (HIGHEST_DEGREES - LOWEST_DEGREES) * share;
        Landing landing = [&] {
            GameplayController trial = TrialCopy(session, simSeed);
            Landing l;
            l.degrees = degrees;
            // Has to be a copy: the counters in the trial's own stats move on while it flies, and
            // the landing is recognised by the difference.
            const BoardStats before = trial.board().stats;
            // A refused shot, like a lost one, returns with `landed` false, so the result still
            // holds one entry per angle, in angle order. DistinctCells relies on that order.
            if (!trial.Shoot(AimPoint(degrees))) return l;
            for (int f = 0; f < FLIGHT_FRAME_LIMIT; ++f) {
                trial.StepFrame();
                const BoardStats& now = trial.board().stats;
                if (now.shotsLost > before.shotsLost) return l;
                if (now.shotsLanded > before.shotsLanded) {
                    l.landed = true;
                    l.x = now.lastLandedX;
                    l.y = now.lastLandedY;
                    return l;
                }
            }
            return l;
        }();
        landings.push_back(landing);
    }
    return landings;
}

std::vector<LevelSolver::Landing> LevelSolver::DistinctCells(const std::vector<Landing>& landings) {
    // Neighbouring angles that land in the same cell make a run; the middle of the longest run of each cell aims
    // safest.
    struct Run {
        // Indices into `landings`, both inclusive; `best` runs parallel to `cells`.
        size_t first;
        size_t last;
    };
    std::vector<Landing> cells;
    std::vector<Run> best;
    size_t i = 0;
    while (i < landings.size()) {
        size_t j = i;
        // `landed` has to be compared as well, since an entry that did not land keeps the cell 0,
        // 0, which is also a real cell.
        while (j + 1 < landings.size() && landings[j + 1].landed == landings[i].landed &&
               landings[j + 1].x == landings[i].x && landings[j + 1].y == landings[i].y)
            ++j;
        if (landings[i].landed) {
            // A cell can come up in several separate runs, for example when it is reached both
            // directly and by another path, so earlier cells are searched before a new one is
            // added.
            auto same = std::find_if(cells.begin(), cells.end(),
                                     [&](const Landing& c) { return c.x == landings[i].x && c.y == landings[i].y; });
            if (same == cells.end()) {
                cells.push_back(landings[i]);
                best.push_back({i, j});
            } else {
                Run& run = best[static_cast<size_t>(same - cells.begin())];
                // On equal length the earlier run stays, which keeps the result the same from run
                // to run.
                if (j - i > run.last - run.first) run = {i, j};
            }
        }
        i = j + 1;
    }
    for (size_t c = 0; c < cells.size(); ++c) {
        const Run& run = best[c];
        // The middle may be an angle that was not flown itself: a run over fan entries 4 to 7 of
        // 48 spans about 23.6 to 33.8 degrees and gives 28.7.
        cells[c].degrees = 0.5f * (landings[run.first].degrees + landings[run.last].degrees);
    }
    return cells;
}

// Example: one bird freed, 30 bubbles left and another bird two layers deep give 20000 - 120 - 800
// = 19080. With that bird at the edge beside a partner it is 20000 - 120 + 900 = 20780.
double LevelSolver::Evaluate(const GameplayController& session) {
    if (session.result() == LevelResult::Win || session.IsGameAboutToWin()) return WIN_VALUE;
    const BubbleBoard& board = session.board();
    const std::vector<int>& list = *board.getBubbleList();
    double value = BIRD_FREED * session.futureCurrentSquirrel - BUBBLE_LEFT * static_cast<double>(list.size());

    int lowest = 0;
    for (int id : list) lowest = std::min(lowest, board.bubble(id)._positionY);
    // With the lowest bubble at y = -4 this gives 6 rows, y = 0 to -5. An empty board gives 2.
    const int rows = 2 - lowest;  // rows 0 .. lowest and one open row below
    constexpr int W = BoardLayout::ROW_CELLS;
    auto index = [&](int x, int y) { return -y * W + x; };
    auto inside = [&](int x, int y) {
        return y <= 0 && y >= lowest - 1 && x >= 0 && x < BoardLayout::RowCells(y, board.mapData.isStartWithLeft);
    };
    // The rows interlock, so the x of the neighbours above and below depends on the row: for x = 3
    // they are 3 and 4 in a shifted row, 2 and 3 in the other. Results may lie outside the grid,
    // so callers check `inside` first.
    auto neighbours = [&](int x, int y, Cell out[6]) {
        const bool shifted = board.IsShiftedRow(y);
        const int a = shifted ? 0 : 1;
        const int b = shifted ? 1 : 0;
        out[0] = {x - 1, y};
        out[1] = {x - a, y + 1};
        out[2] = {x + b, y + 1};
        out[3] = {x + 1, y};
        out[4] = {x - a, y - 1};
        out[5] = {x + b, y - 1};
    };

    // The open space below and between the bubbles, then each bubble's distance in bubbles from it.
    std::vector<int> layer(static_cast<size_t>(rows * W), -1);
    std::vector<char> open(static_cast<size_t>(rows * W), 0);
    std::vector<Cell> queue;
    queue.reserve(static_cast<size_t>(rows * W));
    // The row below the lowest bubble is empty by construction, which makes it a sure starting
    // point for the flood.
    for (int x = 0; x < BoardLayout::RowCells(lowest - 1, board.mapData.isStartWithLeft); ++x) {
        open[static_cast<size_t>(index(x, lowest - 1))] = 1;
        queue.push_back({x, lowest - 1});
    }
    Cell around[6];
    for (size_t q = 0; q < queue.size(); ++q) {
        neighbours(queue[q].x, queue[q].y, around);
        for (const Cell& n : around) {
            if (!inside(n.x, n.y)) continue;
            const size_t k = static_cast<size_t>(index(n.x, n.y));
            if (open[k]) continue;
            const int id = board.GetBubbleAtGrid(n.x, n.y);
            // A bubble stops the flood and becomes layer 0. Empty pockets closed off by bubbles
            // therefore do not count as open space.
            if (id >= 0) {
                if (layer[k] < 0) layer[k] = 0;
                continue;
            }
            open[k] = 1;
            queue.push_back(n);
        }
    }
    queue.clear();
    // The second search must start with the complete set of layer 0 bubbles; growing outwards from
    // all of them at once makes the first distance a bubble receives its shortest.
    for (int y = 0; y >= lowest; --y)
        for (int x = 0; x < W; ++x)
            if (inside(x, y) && layer[static_cast<size_t>(index(x, y))] == 0) queue.push_back({x, y});
    for (size_t q = 0; q < queue.size(); ++q) {
        const int here = layer[static_cast<size_t>(index(queue[q].x, queue[q].y))];
        neighbours(queue[q].x, queue[q].y, around);
        for (const Cell& n : around) {
            if (!inside(n.x, n.y) || board.GetBubbleAtGrid(n.x, n.y) < 0) continue;
            const size_t k = static_cast<size_t>(index(n.x, n.y));
            if (layer[k] >= 0) continue;
            layer[k] = here + 1;
            queue.push_back(n);
        }
    }

    for (int id : list) {
        const Bubble& bird = board.bubble(id);
        if (bird.special != BubbleSpecialIds::RESCUE_BIRD) continue;
        const int l = layer[static_cast<size_t>(index(bird._positionX, bird._positionY))];
        // The layer is still -1 for a bird with no chain of bubbles to the edge, such as one in a
        // cluster hanging free inside a closed pocket.
        value -= BIRD_LAYER * (l < 0 ? UNREACHABLE_LAYER : l);
        if (l != 0) continue;
        // Within reach: a matching shot pops it when it already has a partner of its colour.
        int partners = 0;
        for (int n : bird.linkedBubbles) {
            const Bubble& other = board.bubble(n);
            partners += !other.destroyed && other.ID == bird.ID && !other.isFreezed;
        }
        if (partners > 0) value += BIRD_IN_REACH;
    }
    return value;
}

double LevelSolver::BestNextShot(const GameplayController& session, int code, uint64_t simSeed) const {
    double best = -WIN_VALUE;
    // Waiting steps frames, so it needs a copy of its own. The trials below start from that copy
    // and need not wait again.
    GameplayController ready(session);
    if (!WaitUntilCanShoot(ready)) return Evaluate(ready);
    // The landings are flown with whatever bubble is loaded; `code` comes in with the shot that is
    // resolved.
    for (const Landing& cell : DistinctCells(Landings(ready, options.lookAheadAngles, simSeed))) {
        GameplayController trial = TrialCopy(ready, simSeed);
        trial.Shoot(AimPoint(cell.degrees), code);
        trial.RunUntilStill(true);
        const double value = Evaluate(trial);
        best = std::max(best, value);
    }
    // When no angle landed, the board is judged as it stands, so a dead end does not look like the
    // worst possible loss.
    return best > -WIN_VALUE ? best : Evaluate(ready);
}

LevelSolver::Trial LevelSolver::Choose(const GameplayController& session, uint64_t simSeed) const {
    const BubbleBoard& board = session.board();
    const int loaded = board.bubble(session.loadedBubble()).ID;
    const int waiting = session.waitingBubble() >= 0 ? board.bubble(session.waitingBubble()).ID : -1;
    // Swapping between equal codes would only double the trials for the same outcomes.
    const bool canSwap = waiting > 0 && waiting != loaded && !board.bubble(session.waitingBubble()).isMoving;

    const std::vector<Landing> cells = DistinctCells(Landings(session, options.fanAngles, simSeed));
    std::vector<Trial> trials;
    for (const Landing& cell : cells) {
        for (int swap = 0; swap <= (canSwap ? 1 : 0); ++swap) {
            Trial t;
            t.degrees = cell.degrees;
            t.swap = swap == 1;
            GameplayController trial = TrialCopy(session, simSeed);
            // The swap is imitated by forcing the waiting bubble's code onto the shot; 0 is passed
            // for the bubble as loaded. The real swap is left to Play.
            trial.Shoot(AimPoint(cell.degrees), t.swap ? waiting : 0);
            trial.RunUntilStill(true);
            t.value = Evaluate(trial);
            trials.push_back(t);
        }
    }
    if (trials.empty()) {
        // No angle landed, so shoot straight up without a swap to keep the game moving.
        Trial straight;
        straight.degrees = 90.0f;
        return straight;
    }
    // Stable, so that equal values keep their fan order, with the unswapped shot ahead of the
    // swapped one, and the same seed leads to the same choice.
    std::stable_sort(trials.begin(), trials.end(), [](const Trial& a, const Trial& b) { return a.value > b.value; });
    if (trials.front().value >= WIN_VALUE) return trials.front();

    const int ahead = std::min(options.lookAheadMoves, static_cast<int>(trials.size()));
    for (int i = 0; i < ahead; ++i) {
        Trial& t = trials[static_cast<size_t>(i)];
        // The bubble left over comes next: after a swapped shot that is the one loaded now,
        // otherwise the waiting one. Without a known next code the trial keeps its own value.
        const int next = t.swap ? loaded : waiting;
        t.ahead = t.value;
        if (next <= 0) continue;
        GameplayController trial = TrialCopy(session, simSeed);
        trial.Shoot(AimPoint(t.degrees), t.swap ? waiting : 0);
        trial.RunUntilStill(true);
        // The maximum keeps a good first shot from being marked down because the second one finds
        // nothing useful and merely adds a bubble.
        t.ahead = std::max(t.value, BestNextShot(trial, next, simSeed + 1));
    }
    size_t pick = 0;
    // Compares just the trials that were looked past, as `ahead` is not filled in for the rest. On
    // a tie the better immediate value wins, because the list is sorted by it.
    for (size_t i = 1; i < static_cast<size_t>(ahead); ++i)
        if (trials[i].ahead > trials[pick].ahead) pick = i;
    return trials[pick];
}

std::shared_ptr<const IntTable> LevelSolver::Table(const std::vector<std::array<int, 4>>& rows) {
    auto table = std::make_shared<IntTable>(static_cast<int>(rows.size()), 4);
    for (int r = 0; r < table->Rows(); ++r)
        for (int c = 0; c < 4; ++c) (*table)(r, c) = rows[static_cast<size_t>(r)][static_cast<size_t>(c)];
    return table;
}

SolveResult LevelSolver::Play(const BoardLayout& layout, int birds, uint64_t seed, int shots,
                              const std::vector<std::array<int, 4>>& pointReward) const {
    LevelSetup setup;
    setup.layout = layout;
    setup.birds = birds;
    setup.shots = shots;
    setup.pointReward = Table(pointReward);
    return Play(std::move(setup), seed);
}

SolveResult LevelSolver::Play(LevelSetup setup, uint64_t seed) const {
    if (setup.shots <= 0) setup.shots = UNLIMITED_SHOTS;
    // The solver reads the level at its announced victory.
    setup.victorySteps = false;
    GameplayControllerDef def;
    def.setup = std::move(setup);
    // The supply's road is read from the events, so without them `supply` would stay empty and the
    // minimum budget would come out as 0.
    def.keepEvents = true;
    def.randomSeed = seed;
    GameplayController session(def);
    SolveResult result;
    // A level that does not start returns the default result: not won, with no shots and no
    // supply.
    if (!session.Start()) return result;
    session.RunUntilStill(true);
    // Only the board's events of the shot being played are read (the look-ahead copies them along); the
    // controller's events tell the supply's road before they go.
    auto forget = [&session, &result] {
        using Kind = SupplyStep::Kind;
        for (const GameplayEvent& e : session.Events()) {
            if (e.kind == GameplayEventKind::QueueBubbleCreated) result.supply.push_back({Kind::Deal, 0});
            else if (e.kind == GameplayEventKind::ShotFired) result.supply.push_back({Kind::Shot, 0});
            else if (e.kind == GameplayEventKind::ShotsText) result.supply.push_back({Kind::Change, e.value});
            else if (e.kind == GameplayEventKind::PlusBallsFlight) result.supply.push_back({Kind::Change, e.value});
        }
        // Clearing right after reading keeps a step from being recorded twice, and keeps the
        // copies made for the look-ahead small.
        session.Events().clear();
        session.board().Events().clear();
    };
    // Records the bubbles dealt at the start, which count towards the budget like later ones.
    forget();

    while (session.result() == LevelResult::Open && result.shotsFired < options.maxShots) {
        if (!WaitUntilCanShoot(session)) break;
        forget();
        // Mixing in the shot number gives each shot its own trial stream, while the same game seed
        // still repeats the whole game.
        const Trial trial = Choose(session, LevelRandom::Mix(seed, static_cast<uint64_t>(result.shotsFired)));
        if (trial.swap && session.Swap()) {
            session.RunUntilStill(true);
            if (!WaitUntilCanShoot(session)) break;
        }
        forget();
        // Read after the swap and before the shot, while the bubble about to fly is still the
        // loaded one.
        const int code = session.board().bubble(session.loadedBubble()).ID;
        if (!session.Shoot(AimPoint(trial.degrees))) break;
        result.shots.push_back({AimPoint(trial.degrees), code});
        session.RunUntilStill(true);
        ++result.shotsFired;
    }
    // Picks up the events of the last shot, which the loop leaves unread when it ends.
    // MinimumBudget needs that shot to find the end of the road.
    forget();
    result.won = session.result() == LevelResult::Win;
    result.minimumBudget = result.won ? MinimumBudget(result.supply) : 0;
    result.score = session.CurrentScore;
    result.multiplier = session.scoreMultiplier;
    result.birdsFreed = session.futureCurrentSquirrel;
    result.bubblesLeft = static_cast<int>(session.board().getBubbleList()->size());
    return result;
}
