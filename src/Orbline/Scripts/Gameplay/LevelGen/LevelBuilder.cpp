/*
 * Turns a design number into a finished level by drawing boards, having the solver play them, and
 * deriving shots and stars from the games won. Build steers the search: Draw makes a board,
 * PlayGames fills in its games, and Calibrate turns them into shots through SetBalls, which also
 * sets the stars. A BuiltLevel carries all the state between these steps, and its `played` counter
 * lets later calls go on where earlier ones stopped. FinishWitchLevel and SmoothShots work across
 * levels and need calibrated ones, since they read the recorded games and averages.
 */
#include "Orbline/Scripts/Gameplay/LevelGen/LevelBuilder.h"

#include <algorithm>
#include <cmath>

#include "Orbline/Scripts/Gameplay/Board/BubbleIds.h"
#include "Orbline/Scripts/Gameplay/Board/BubbleSpecialIds.h"
#include "Orbline/Scripts/Gameplay/Controller/ScoreTable.h"
#include "Orbline/Scripts/Gameplay/LevelGen/BoardDesigner.h"
#include "Orbline/Scripts/Gameplay/LevelGen/BoardFileText.h"
#include "Orbline/Scripts/Gameplay/LevelGen/LevelRandom.h"
#include "Orbline/Scripts/Gameplay/LevelGen/LevelTables.h"

namespace {

constexpr uint64_t GAME_SALT = 0x5EED;

// Rounds to the nearest ten but never below 10, so no star costs nothing: 44 gives 40, 45 gives 50
// and 3 gives 10.
int RoundTo10(double value) { return std::max(10, static_cast<int>(std::lround(value / 10.0)) * 10); }

/// What the level controller's victory adds for the shots left: the table's step-wise remaining-shot reward, and
/// 10 for each left-over shot it sends up.
int VictoryReward(int left) {
    static const IntTable table = [] {
        const auto& rows = LevelBuilder::PointReward();
        IntTable t(static_cast<int>(rows.size()), 4);
        for (int r = 0; r < t.Rows(); ++r)
            for (int c = 0; c < 4; ++c) t(r, c) = rows[static_cast<size_t>(r)][static_cast<size_t>(c)];
        return t;
    }();
    constexpr int SHOT_UP_POINTS = 10;
    return ScoreTable::StepwiseTotal(table, ScoreTable::REMAINING_SHOT_COLUMN, left) + SHOT_UP_POINTS * left;
}

void CountSpecials(BuiltLevel& level) {
    // Both tallies start from zero, so counting the same level again does not add up.
    level.specials.fill(0);
    level.rewards = 0;
    for (const auto& entry : level.layout.BubbleData()) {
        const int code = entry[2];
        auto count = [&](SpecialKind kind) { ++level.specials[static_cast<size_t>(kind)]; };
        // The whole-code kinds are tested before the remainder below; otherwise such a code above
        // 100 could be counted by its last two digits.
        if (code == BubbleIds::IRON) count(SpecialKind::Iron);
        else if (code == BubbleIds::THUNDER) count(SpecialKind::Thunder);
        else if (code == BubbleIds::STONE) count(SpecialKind::Stone);
        else if (code == BubbleIds::MUSHROOM) count(SpecialKind::Mushroom);
        else if (code > BubbleSpecialIds::CHANGING_BASE) count(SpecialKind::Changing);
        else if (code > 100) {
            // Only the last two digits name the extra here, so codes that differ just in their
            // hundreds count as the same kind. The three bonus extras share one tally.
            switch (code % 100) {
            case BubbleSpecialIds::FROSTY_BUBBLE: count(SpecialKind::Frost); break;
            case BubbleSpecialIds::MINUS_ONE_BUBBLE: count(SpecialKind::MinusOne); break;
            case BubbleSpecialIds::PLUS_ONE_BUBBLE: count(SpecialKind::PlusOne); break;
            case BubbleSpecialIds::BONUS_COIN:
            case BubbleSpecialIds::BONUS_BOOSTER:
            case BubbleSpecialIds::BONUS_TIME: ++level.rewards; break;
            default: break;
            }
        }
    }
}

}  // namespace

// The seed depends on the design and the game number, not on the drawing, so all drawings of a
// design meet the same ten seeds.
uint64_t LevelBuilder::GameSeed(int design, int game) {
    return LevelRandom::Mix(static_cast<uint64_t>(design), static_cast<uint64_t>(game), GAME_SALT);
}

const std::vector<std::array<int, 4>>& LevelBuilder::PointReward() {
    static const std::vector<std::array<int, 4>> table = LevelTables::ScoreRules();
    return table;
}

// The multiplier covers the victory's reward as well as the score: 1000 points, a reward of 200
// and a multiplier of 2 give 2400.
int LevelBuilder::FinalScore(const LevelGame& game, int balls) {
    // Shots left at the win: the supply and what plus-one, minus-one and the plus-balls boost changed, less the
    // shots fired.
    return (game.score + VictoryReward(LevelSolver::ShotsLeft(game.supply, game.shotsFired, balls))) * game.multiplier;
}

BuiltLevel LevelBuilder::Draw(const LevelPlan& plan) {
    BuiltLevel level;
    level.plan = plan;
    level.layout = BoardDesigner::Design(plan);
    // The text is made once here, and PlayGames later compares its read-back with the layout.
    // Changing the layout without writing the text again would make that comparison fail.
    level.boardText = BoardFileText::Write(level.layout);
    level.birds = BoardDesigner::CountBirds(level.layout);
    CountSpecials(level);
    return level;
}

LevelSetup LevelBuilder::SetupFor(const LevelPlan& plan, const ContentRules& rules, const BoardLayout& board,
                                  int birds, int shots) {
    // One table is built on first use and shared by all setups.
    static const std::shared_ptr<const IntTable> table = LevelSolver::Table(PointReward());
    LevelSetup setup;
    setup.layout = board;
    setup.level = plan.level;
    setup.birds = birds;
    setup.shots = shots;
    setup.dragon = plan.dragon;
    setup.pointReward = table;
    setup.victorySteps = false;
    // The bonus board has level 0 and gets no free boost. If several boosts open at one level, the
    // last entry wins.
    for (const auto& [boost, at] : rules.boosts)
        if (at == plan.level && plan.level > 0) setup.freeBoost = boost;
    return setup;
}

void LevelBuilder::PlayGames(BuiltLevel& level, int from, int to) const {
    // Room for all games is made even for a trial run, so entries from `played` onwards are still
    // blank and count as lost.
    if (static_cast<int>(level.games.size()) < GAMES) level.games.resize(GAMES);
    // The games are played on the board as the game reads it back from its file.
    const std::optional<BoardLayout> board = BoardFileText::Read(level.boardText, "generated board");
    // A board that does not come back identical is not played: its games stay lost, and Calibrate
    // then refuses the level.
    const bool same =
        board && board->rows == level.layout.rows && board->isStartWithLeft == level.layout.isStartWithLeft;
    const LevelSetup setup = SetupFor(level.plan, _curve.rules(), same ? *board : level.layout, level.birds, 0);
    level.freeShots = setup.freeBoost == BoostType::PlusBalls ? GameplayController::PLUS_BALLS_COUNT : 0;
    // Games already played are skipped, so Calibrate after a trial of three plays only games 3 to
    // 9. `to` must not exceed GAMES, the size of the vector.
    for (int g = std::max(from, level.played); g < to; ++g) {
        LevelGame& game = level.games[static_cast<size_t>(g)];
        game = LevelGame{};
        if (same) {
            const SolveResult result = _solver.Play(setup, GameSeed(level.plan.design, g));
            // A bonus board cleared with more than BONUS_SHOTS shots counts as lost, because its
            // supply sets no limit of its own.
            game.won = result.won && (!level.plan.bonus || result.shotsFired <= BONUS_SHOTS);
            game.shotsFired = result.shotsFired;
            game.supply = result.supply;
            game.budget = game.won ? result.minimumBudget : 0;
            game.score = result.score;
            game.multiplier = result.multiplier;
        }
        level.played = g + 1;
    }
}

namespace {

// The ascending order matters: Median takes the middle and LeastBalls picks by position.
std::vector<int> WonBudgets(const BuiltLevel& level) {
    std::vector<int> budgets;
    for (const LevelGame& game : level.games)
        if (game.won) budgets.push_back(game.budget);
    std::sort(budgets.begin(), budgets.end());
    return budgets;
}

// Needs a sorted list with at least one entry. With 9 entries both indices are 4; with 10 they are
// 4 and 5, and the result is their mean.
template <class T>
double Median(const std::vector<T>& sorted) {
    return 0.5 * (static_cast<double>(sorted[(sorted.size() - 1) / 2]) + static_cast<double>(sorted[sorted.size() / 2]));
}

}  // namespace

// Scores of 1000, 2000 and 3000 give stars at 450, 1500 and 2000. The list must not be empty.
std::array<int, 3> LevelBuilder::StarsFrom(std::vector<int> scores) {
    std::sort(scores.begin(), scores.end());
    const double median = Median(scores);
    std::array<int, 3> stars{};
    stars[0] = RoundTo10(0.45 * scores.front());
    // The steps of 10 keep the three scores strictly rising even when the games scored alike or
    // very low: scores of 10 throughout give 10, 20 and 30.
    stars[1] = std::max(stars[0] + 10, RoundTo10(0.75 * median));
    stars[2] = std::max(stars[1] + 10, RoundTo10(median));
    return stars;
}

// The eighth smallest budget is the smallest supply that covers eight wins. With budgets 18, 19,
// 20, 21, 22, 23, 24, 25 and 30 it is 25.
int LevelBuilder::LeastBalls(const BuiltLevel& level) {
    const std::vector<int> budgets = WonBudgets(level);
    return static_cast<int>(budgets.size()) >= MIN_WINS ? budgets[static_cast<size_t>(MIN_WINS - 1)] : 0;
}

// Everything that depends on the shots is worked out again here, so `balls` should not be changed
// on its own. The stars are replaced too, which would undo those FinishWitchLevel set.
void LevelBuilder::SetBalls(BuiltLevel& level, int balls) {
    if (!level.plan.bonus) balls = std::max(balls, LeastBalls(level));
    level.balls = balls;
    level.wins = 0;
    double shots = 0.0;
    std::vector<int> scores;
    for (const LevelGame& game : level.games) {
        if (!game.won || game.budget > level.balls) continue;
        ++level.wins;
        shots += game.shotsFired;
        // A bonus board is judged by the bare score, without victory reward or multiplier.
        scores.push_back(level.plan.bonus ? game.score : FinalScore(game, level.balls));
    }
    // The average covers just the games won within the shots, so it can move when the shots
    // change. Without such a game the stars stay as they were.
    level.averageShots = level.wins > 0 ? shots / level.wins : 0.0;
    if (!scores.empty()) level.stars = StarsFrom(std::move(scores));
}

bool LevelBuilder::Calibrate(BuiltLevel& level) const {
    const LevelPlan& plan = level.plan;
    PlayGames(level, 0, GAMES);
    const std::vector<int> budgets = WonBudgets(level);
    // A level refused here keeps its games but gets no shots, median or stars.
    if (static_cast<int>(budgets.size()) < MIN_WINS) return false;
    level.medianBudget = Median(budgets);
    // The median game with the plan's margin; never fewer than the solver needs to win MIN_WINS games.
    SetBalls(level, plan.bonus ? LevelSolver::UNLIMITED_SHOTS
                               : static_cast<int>(std::ceil(level.medianBudget * (1.0 + plan.margin))) + plan.extraShots);
    return level.wins >= MIN_WINS;
}

// With 30 shots in all and an average of 20 used, the share is 0.5. A level without counted wins
// answers 0, which also avoids dividing by zero.
double LevelBuilder::Spare(const BuiltLevel& level) {
    return level.averageShots > 0.0 ? (level.balls + level.freeShots) / level.averageShots - 1.0 : 0.0;
}

bool LevelBuilder::FinishWitchLevel(BuiltLevel& first, const BuiltLevel& second) {
    // The score carries over from the first attack into the second; the victory (its shots turned into points and
    // the multiplier) comes only at the end of the second.
    std::vector<int> scores;
    const size_t games = std::min(first.games.size(), second.games.size());
    for (size_t g = 0; g < games; ++g) {
        const LevelGame& a = first.games[g];
        const LevelGame& b = second.games[g];
        if (!a.won || a.budget > first.balls || !b.won || b.budget > second.balls) continue;
        // The second attack's multiplier applies to both scores: 1000 from the first, 800 plus a
        // reward of 200 from the second and a multiplier of 2 give 4000. The first attack's own
        // multiplier is not used.
        scores.push_back(a.score * b.multiplier + FinalScore(b, second.balls));
    }
    if (scores.empty()) return false;
    first.stars = StarsFrom(std::move(scores));
    return true;
}

// Neighbours are found by position in the list, so it must be in level order. The first and last
// levels have one neighbour each and are left alone.
std::vector<int> LevelBuilder::SmoothShots(std::vector<BuiltLevel*>& levels, const std::vector<int>& gateLevels) {
    auto designed = [&](const BuiltLevel& l) {
        return l.plan.dragon || l.plan.witch ||
               std::find(gateLevels.begin(), gateLevels.end(), l.plan.level) != gateLevels.end();
    };
    // Judged on the spare shares as drawn, so that each level's change depends on its neighbours alone.
    std::vector<double> spare(levels.size());
    for (size_t i = 0; i < levels.size(); ++i) spare[i] = Spare(*levels[i]);
    std::vector<int> changed;
    for (size_t i = 1; i + 1 < levels.size(); ++i) {
        BuiltLevel& level = *levels[i];
        if (designed(level) || level.plan.level <= 4 || level.averageShots <= 0.0) continue;
        const double low = std::min(spare[i - 1], spare[i + 1]);
        const double high = std::max(spare[i - 1], spare[i + 1]);
        // Next to shares of 0.4 and 0.6, a level may lie between 0.15 and 0.85; one at 1.0 is
        // brought to 0.5.
        if (spare[i] >= low - SPARE_STEP && spare[i] <= high + SPARE_STEP) continue;
        const double target = 0.5 * (spare[i - 1] + spare[i + 1]);
        const int before = level.balls;
        // Never fewer shots than MIN_WINS of the games need (SetBalls keeps that floor).
        SetBalls(level, static_cast<int>(std::ceil(level.averageShots * (1.0 + target))) - level.freeShots);
        if (level.balls != before) changed.push_back(level.plan.level);
    }
    return changed;
}

BuiltLevel LevelBuilder::Build(int design) const {
    const LevelPlan base = _curve.Plan(design);
    // The bonus board and the small tutorial boards of levels 1 to 4 are taken as planned.
    if (base.bonus || base.level <= 4) {
        BuiltLevel level = Draw(base);
        level.attempts = 1;
        // There is no second drawing here, so the caller must look at `verified` to learn whether
        // this one passed.
        level.verified = Calibrate(level);
        return level;
    }
    // Meet the difficulty curve: tilt the drawing harder or easier until its trial games need about the target
    // shots, halving the tilt's step each time the direction turns.
    const double target = LevelCurve::TargetShots(base);
    double tilt = 0.0;
    double step = 1.0;
    int lastDirection = 0;
    std::vector<std::pair<double, BuiltLevel>> tried;
    for (int drawing = 1; drawing <= MAX_DRAWINGS; ++drawing) {
        // The tilt is applied to the base plan each time, not to the last tilted one, so changes
        // do not pile up.
        BuiltLevel level = Draw(LevelCurve::Tilted(base, tilt, drawing));
        level.attempts = drawing;
        PlayGames(level, 0, TRIAL_GAMES);
        int wins = 0;
        double shots = 0.0;
        for (int g = 0; g < TRIAL_GAMES; ++g) {
            const LevelGame& game = level.games[static_cast<size_t>(g)];
            wins += game.won;
            // A lost game counts as twice the target. With a target of 15, wins in 12 and 15 shots
            // and one loss make 57 shots, a ratio of about 1.27, which still fits the curve.
            shots += game.won ? game.shotsFired : 2.0 * target;
        }
        const double ratio = shots / TRIAL_GAMES / target;
        // -1 asks for an easier board, 1 for a harder one. Two losses in three ask for an easier
        // one whatever the ratio.
        const int direction = wins < TRIAL_GAMES - 1 || ratio > TOO_HARD ? -1 : ratio < TOO_EASY ? 1 : 0;
        if (direction == 0 && Calibrate(level)) {
            level.verified = true;
            return level;
        }
        // The logarithm puts half and double the target equally far away, and the floor of 1e-3
        // keeps it finite when the ratio is 0.
        tried.emplace_back(std::abs(std::log(std::max(ratio, 1e-3))), std::move(level));
        // The difficulty fitted but the full set of games failed, so the same tilt is tried with
        // the next drawing's seed.
        if (direction == 0) continue;
        // Too easy, too hard, too easy moves the tilt to 1, then 0.5, then 0.75.
        if (lastDirection != 0 && direction != lastDirection) step /= 2.0;
        tilt += direction * step;
        lastDirection = direction;
    }
    // None met the curve: the closest drawing that the solver wins often enough.
    std::stable_sort(tried.begin(), tried.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (auto& [distance, level] : tried) {
        // Drawings that were played in full already replay nothing and fail again at once; the
        // others play their remaining games first.
        if (Calibrate(level)) {
            level.verified = true;
            return level;
        }
    }
    // Still none: ever easier drawings, down to a small open board.
    BuiltLevel last;
    // Starts at 2 because Easier changes nothing but the seed below that.
    for (int attempt = 2; attempt <= MAX_FALLBACKS; ++attempt) {
        last = Draw(LevelCurve::Easier(base, attempt));
        last.attempts = MAX_DRAWINGS + attempt;
        if (Calibrate(last)) {
            last.verified = true;
            return last;
        }
    }
    // When every attempt fails, the last drawing is returned with `verified` still false.
    return last;
}
