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
    level.specials.fill(0);
    level.rewards = 0;
    for (const auto& entry : level.layout.BubbleData()) {
        const int code = entry[2];
        auto count = [&](SpecialKind kind) { ++level.specials[static_cast<size_t>(kind)]; };
        if (code == BubbleIds::IRON) count(SpecialKind::Iron);
        else if (code == BubbleIds::THUNDER) count(SpecialKind::Thunder);
        else if (code == BubbleIds::STONE) count(SpecialKind::Stone);
        else if (code == BubbleIds::MUSHROOM) count(SpecialKind::Mushroom);
        else if (code > BubbleSpecialIds::CHANGING_BASE) count(SpecialKind::Changing);
        else if (code > 100) {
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

uint64_t LevelBuilder::GameSeed(int design, int game) {
    return LevelRandom::Mix(static_cast<uint64_t>(design), static_cast<uint64_t>(game), GAME_SALT);
}

const std::vector<std::array<int, 4>>& LevelBuilder::PointReward() {
    static const std::vector<std::array<int, 4>> table = LevelTables::ScoreRules();
    return table;
}

int LevelBuilder::FinalScore(const LevelGame& game, int balls) {
    // Shots left at the win: the supply and what plus-one and minus-one bubbles changed, less the shots fired.
    return game.score + VictoryReward(std::max(0, balls + game.extras - game.shotsFired));
}

BuiltLevel LevelBuilder::Draw(const LevelPlan& plan) {
    BuiltLevel level;
    level.plan = plan;
    level.layout = BoardDesigner::Design(plan);
    level.boardText = BoardFileText::Write(level.layout);
    level.birds = BoardDesigner::CountBirds(level.layout);
    CountSpecials(level);
    return level;
}

void LevelBuilder::PlayGames(BuiltLevel& level, int from, int to) const {
    if (static_cast<int>(level.games.size()) < GAMES) level.games.resize(GAMES);
    // The games are played on the board as the game reads it back from its file.
    const std::optional<BoardLayout> board = BoardFileText::Read(level.boardText, "generated board");
    const bool same =
        board && board->rows == level.layout.rows && board->isStartWithLeft == level.layout.isStartWithLeft;
    for (int g = std::max(from, level.played); g < to; ++g) {
        LevelGame& game = level.games[static_cast<size_t>(g)];
        game = LevelGame{};
        if (same) {
            const SolveResult result =
                _solver.Play(*board, level.birds, GameSeed(level.plan.design, g), 0, PointReward());
            game.won = result.won && (!level.plan.bonus || result.shotsFired <= BONUS_SHOTS);
            game.shotsFired = result.shotsFired;
            for (const auto& shot : result.shotExtras)
                for (int e : shot) game.extras += e;
            game.budget = game.won ? result.minimumBudget : 0;
            game.score = result.score;
        }
        level.played = g + 1;
    }
}

bool LevelBuilder::Calibrate(BuiltLevel& level) const {
    const LevelPlan& plan = level.plan;
    PlayGames(level, 0, GAMES);
    std::vector<int> budgets;
    for (const LevelGame& game : level.games)
        if (game.won) budgets.push_back(game.budget);
    if (static_cast<int>(budgets.size()) < MIN_WINS) return false;
    std::sort(budgets.begin(), budgets.end());

    if (plan.bonus) {
        level.balls = LevelSolver::UNLIMITED_SHOTS;
    } else {
        // The median game with the plan's margin; never fewer than the solver needs to win MIN_WINS games.
        const double median = 0.5 * (budgets[(budgets.size() - 1) / 2] + budgets[budgets.size() / 2]);
        level.balls = static_cast<int>(std::ceil(median * (1.0 + plan.margin))) + plan.extraShots;
        level.balls = std::max(level.balls, budgets[static_cast<size_t>(MIN_WINS - 1)]);
    }

    level.wins = 0;
    double shots = 0.0;
    std::vector<int> scores;
    for (const LevelGame& game : level.games) {
        if (!game.won || game.budget > level.balls) continue;
        ++level.wins;
        shots += game.shotsFired;
        scores.push_back(plan.bonus ? game.score : FinalScore(game, level.balls));
    }
    if (level.wins < MIN_WINS) return false;
    level.averageShots = shots / level.wins;
    std::sort(scores.begin(), scores.end());
    const double median = scores.size() % 2 == 1
                              ? scores[scores.size() / 2]
                              : 0.5 * (scores[scores.size() / 2 - 1] + scores[scores.size() / 2]);
    level.stars[0] = RoundTo10(0.45 * scores.front());
    level.stars[1] = std::max(level.stars[0] + 10, RoundTo10(0.75 * median));
    level.stars[2] = std::max(level.stars[1] + 10, RoundTo10(median));
    return true;
}

BuiltLevel LevelBuilder::Build(int design) const {
    const LevelPlan base = _curve.Plan(design);
    // The bonus board and the small tutorial boards of levels 1 to 4 are taken as planned.
    if (base.bonus || base.level <= 4) {
        BuiltLevel level = Draw(base);
        level.attempts = 1;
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
        BuiltLevel level = Draw(LevelCurve::Tilted(base, tilt, drawing));
        level.attempts = drawing;
        PlayGames(level, 0, TRIAL_GAMES);
        int wins = 0;
        double shots = 0.0;
        for (int g = 0; g < TRIAL_GAMES; ++g) {
            const LevelGame& game = level.games[static_cast<size_t>(g)];
            wins += game.won;
            shots += game.won ? game.shotsFired : 2.0 * target;
        }
        const double ratio = shots / TRIAL_GAMES / target;
        const int direction = wins < TRIAL_GAMES - 1 || ratio > TOO_HARD ? -1 : ratio < TOO_EASY ? 1 : 0;
        if (direction == 0 && Calibrate(level)) {
            level.verified = true;
            return level;
        }
        tried.emplace_back(std::abs(std::log(std::max(ratio, 1e-3))), std::move(level));
        if (direction == 0) continue;
        if (lastDirection != 0 && direction != lastDirection) step /= 2.0;
        tilt += direction * step;
        lastDirection = direction;
    }
    // None met the curve: the closest drawing that the solver wins often enough.
    std::stable_sort(tried.begin(), tried.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (auto& [distance, level] : tried) {
        if (Calibrate(level)) {
            level.verified = true;
            return level;
        }
    }
    // Still none: ever easier drawings, down to a small open board.
    BuiltLevel last;
    for (int attempt = 2; attempt <= MAX_FALLBACKS; ++attempt) {
        last = Draw(LevelCurve::Easier(base, attempt));
        last.attempts = MAX_DRAWINGS + attempt;
        if (Calibrate(last)) {
            last.verified = true;
            return last;
        }
    }
    return last;
}
