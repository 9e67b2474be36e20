#pragma once
// Builds one design end to end: plans it, draws it, lets the solver play it with a fixed set of seeds, and sets
// its shots and star scores from those games. A drawing whose first games need far fewer or far more shots than
// the difficulty curve asks for is drawn again, tilted harder or easier; a design the solver cannot win often
// enough is drawn again, easier each time, so no level ships that the solver cannot win.
//
// Shots (`Balls`): each game is played with an unlimited supply and tells the smallest supply under which it is
// won the same way (LevelSolver). The median of the won games' supplies, plus the plan's margin, becomes `Balls`,
// raised where needed so that at least MIN_WINS of the GAMES games are won within it.
//
// The games are played by the level controller itself (the game's one road), handed the level whole with the
// boost the level gives for free.
//
// Star scores come from the won games' scores: the controller's score when the game is won (10 for every bubble
// that pops or falls, combo and drop rewards from the score table) plus what the victory adds for the shots left
// (the table's step-wise remaining-shot reward and 10 for each left-over shot sent up), times the end multiplier;
// one star at 45 % of the weakest won game, two at 75 % of the median, three at the median. Boosters bought in the
// level are not counted. A witch level's stars judge the score of both attacks: they come from the games of its
// two designs added pair by pair (FinishWitchLevel).
//
// Shots are smoothed along the map (SmoothShots): a level whose spare shots stand far above or below those of
// both its neighbours is brought to their mean, except the dragon, witch and gate levels, which are designed to
// stand out; a level is never given fewer shots than MIN_WINS of its games need (LeastBalls). The spare shots
// count what the level's free boost brings (the plus-balls boost's five shots).
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "Orbline/Scripts/Gameplay/Board/BoardLayout.h"
#include "Orbline/Scripts/Gameplay/LevelGen/LevelCurve.h"
#include "Orbline/Scripts/Gameplay/LevelGen/LevelPlan.h"
#include "Orbline/Scripts/Gameplay/LevelGen/LevelSolver.h"

struct LevelGame {
    bool won = false;
    int shotsFired = 0;
    /// The shot supply's road (deals and changes, LevelSolver).
    std::vector<SupplyStep> supply;
    /// Smallest supply under which the game is won the same way (0: lost).
    int budget = 0;
    /// The level controller's score when the game was won, before the victory's own steps.
    int score = 0;
    /// The end-of-level multiplier (2 on a level that gives double score for free).
    int multiplier = 1;
};

struct BuiltLevel {
    LevelPlan plan;
    BoardLayout layout;
    std::string boardText;
    int birds = 0;
    int balls = 0;
    std::array<int, 3> stars{};
    /// Drawings it took (1: the first was good).
    int attempts = 0;
    /// Games played so far (the first are the trial games).
    int played = 0;
    /// The solver won it often enough (a level that is not is never shipped).
    bool verified = false;
    std::vector<LevelGame> games;
    /// Games won within `balls`.
    int wins = 0;
    /// The median shots supply of the won games (0 before calibration).
    double medianBudget = 0.0;
    double averageShots = 0.0;
    /// Cells for each special kind (in SpecialKind order) and bonus rewards.
    std::array<int, static_cast<size_t>(SpecialKind::Count)> specials{};
    int rewards = 0;
    /// Shots the level's free boost brings on top of `balls` (the plus-balls boost's).
    int freeShots = 0;
};

class LevelBuilder {
public:
    static constexpr int GAMES = 10;
    /// Games that judge a drawing's difficulty before it is played in full.
    static constexpr int TRIAL_GAMES = 3;
    static constexpr int MIN_WINS = 8;
    /// Drawings tried to meet the difficulty curve.
    static constexpr int MAX_DRAWINGS = 7;
    /// Ever easier drawings tried when none of those could be won.
    static constexpr int MAX_FALLBACKS = 10;
    /// A drawing meets the curve when its trial games need this share of the target shots.
    static constexpr double TOO_EASY = 0.7;
    static constexpr double TOO_HARD = 1.45;
    /// The bonus board plays on until it is cleared; it must be cleared within this many shots.
    static constexpr int BONUS_SHOTS = 150;

    LevelBuilder(const LevelCurve& curve, SolverOptions options = {}) : _curve(curve), _solver(options) {}

    /// The seed of game `game` (0 .. GAMES - 1) of a design; tests replay the same games.
    static uint64_t GameSeed(int design, int game);
    /// The score table the games are scored with.
    static const std::vector<std::array<int, 4>>& PointReward();
    /// A won game's score at the end of the victory with `balls` shots: its score when won, and what the victory
    /// adds for the shots left.
    static int FinalScore(const LevelGame& game, int balls);

    BuiltLevel Build(int design) const;
    /// Draws a plan (no games).
    static BuiltLevel Draw(const LevelPlan& plan);
    /// Plays games `from` .. `to` - 1 of a drawn level (those not played yet).
    void PlayGames(BuiltLevel& level, int from, int to) const;
    /// Plays the rest of the games of a drawn level and sets its shots and stars; false when it is not won often
    /// enough.
    bool Calibrate(BuiltLevel& level) const;
    /// Sets a calibrated level's shots to `balls` (never below what MIN_WINS games need) and its stars again.
    static void SetBalls(BuiltLevel& level, int balls);
    /// The level a plan's games hand the controller: its board, birds and shots (0: unlimited), its number, its
    /// free boost and dragon, the score table; it stops at the victory.
    static LevelSetup SetupFor(const LevelPlan& plan, const ContentRules& rules, const BoardLayout& board, int birds,
                               int shots);
    /// Star scores from won games' final scores (at least one).
    static std::array<int, 3> StarsFrom(std::vector<int> scores);
    /// A witch level's stars from the games of both attacks, paired by game: the first attack's score when won and
    /// the second's final score. False (stars kept) when no pair of games was won.
    static bool FinishWitchLevel(BuiltLevel& first, const BuiltLevel& second);
    /// The spare share of a level's shots (its free boost's included) over the shots its won games used on average.
    static double Spare(const BuiltLevel& level);
    /// The fewest shots the level may have: what MIN_WINS of its games need (0 when fewer were won).
    static int LeastBalls(const BuiltLevel& level);
    /// Levels 1 .. 4000 in order (index = level - 1): each level that is neither a dragon, witch nor gate level
    /// and whose spare share lies more than SPARE_STEP above or below both neighbours' gets their mean. Answers the
    /// levels changed.
    static std::vector<int> SmoothShots(std::vector<BuiltLevel*>& levels, const std::vector<int>& gateLevels);
    static constexpr double SPARE_STEP = 0.25;

private:
    const LevelCurve& _curve;
    LevelSolver _solver;
};
