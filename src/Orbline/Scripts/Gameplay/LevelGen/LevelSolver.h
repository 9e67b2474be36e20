#pragma once
// Plays a level the way a careful player would, through the game's own level controller (GameplayController, with
// the level handed over whole): for each shot it flies the loaded bubble over a fan of angles to learn where each
// lands, resolves every distinct landing for the loaded and for the waiting colour (a swap), judges the boards
// that result, and looks one shot further for the most promising ones. Its look-ahead runs on copies of the
// controller that skip their idle frames. Deterministic for a given seed.
//
// The board deals colours at random: Play starts the controller's random stream from the game's seed, and every
// trial shot runs on a copy whose stream starts from a seed of its own, so that looking ahead neither peeks at the
// deals to come nor changes them.
//
// Shots: Play runs with an unlimited supply and records what the game did with it, so that one run answers for
// every shot count: the supply's road in order, each bubble dealt into the queue and each change of the supply
// (plus-one and minus-one bubbles, the plus-balls boost) and each shot. MinimumBudget is the smallest `Balls` under
// which the game plays out exactly the same way up to its winning shot: every bubble the queue was dealt before
// that shot left the launcher is dealt again, whether the queue has two slots or three (a minus-one never takes
// the supply below zero).
#include <array>
#include <cstdint>
#include <vector>

#include "Orbline/Scripts/Gameplay/Board/BoardLayout.h"
#include "Orbline/Scripts/Gameplay/Board/BoardVec2.h"
#include "Orbline/Scripts/Gameplay/Controller/GameplayController.h"

struct SolverOptions {
    /// Angles of the first shot's fan.
    int fanAngles = 48;
    /// Best first shots that are looked past.
    int lookAheadMoves = 3;
    /// Angles of the second shot's fan.
    int lookAheadAngles = 24;
    /// A game not won after this many shots counts as lost.
    int maxShots = 160;
};

/// One shot as the solver played it: where it aimed and the code of the bubble it shot (after a swap, the other).
struct SolvedShot {
    BoardVec2 target{};
    int code = 0;
};

/// One step of the shot supply's road: a bubble dealt into the queue (it needs a shot left), a change of the
/// supply by `change` shots (never below zero), or a shot fired from the launcher.
struct SupplyStep {
    enum class Kind : uint8_t { Deal, Change, Shot };
    Kind kind = Kind::Deal;
    int change = 0;
    bool operator==(const SupplyStep&) const = default;
};

struct SolveResult {
    bool won = false;
    int shotsFired = 0;
    /// Smallest shot count under which the same game is won; 0 when it was not won.
    int minimumBudget = 0;
    /// The controller's score when it ended (pops, falls, combos, drops), before the victory's steps.
    int score = 0;
    /// The end-of-level multiplier the game applies to the score (2 after double score).
    int multiplier = 1;
    int birdsFreed = 0;
    int bubblesLeft = 0;
    /// The supply's road from the level's start to its end, in the order the game went.
    std::vector<SupplyStep> supply;
    std::vector<SolvedShot> shots;
};

class LevelSolver {
public:
    /// The shot supply of an unlimited run.
    static constexpr int UNLIMITED_SHOTS = 1000000;

    explicit LevelSolver(SolverOptions options = {}) : options(options) {}

    /// Plays the level once. `setup.shots` 0 plays with an unlimited supply (see MinimumBudget); otherwise with that
    /// many.
    SolveResult Play(LevelSetup setup, uint64_t seed) const;
    /// The same for a plain level of no particular number.
    SolveResult Play(const BoardLayout& layout, int birds, uint64_t seed, int shots,
                     const std::vector<std::array<int, 4>>& pointReward) const;
    /// The score table as the controller reads it.
    static std::shared_ptr<const IntTable> Table(const std::vector<std::array<int, 4>>& rows);

    /// The smallest shot count under which every deal of `supply` before its last shot finds a shot left.
    static int MinimumBudget(const std::vector<SupplyStep>& supply);
    /// Shots a game with this road has left at its end when played with `budget` shots (at least MinimumBudget):
    /// those not fired of the budget and of what the changes brought.
    static int ShotsLeft(const std::vector<SupplyStep>& supply, int shotsFired, int budget);
    /// The aim point of fan angle `degrees` (from the launcher, counter-clockwise from the right).
    static BoardVec2 AimPoint(float degrees);

private:
    struct Landing {
        float degrees = 0.0f;
        int x = 0;
        int y = 0;
        bool landed = false;
    };
    struct Trial {
        float degrees = 0.0f;
        bool swap = false;
        double value = 0.0;
        double ahead = 0.0;
    };

    /// Where the loaded bubble lands for each angle of a fan (copies of `session`, flight only).
    std::vector<Landing> Landings(const GameplayController& session, int angles, uint64_t simSeed) const;
    /// One representative angle for each distinct landing cell.
    static std::vector<Landing> DistinctCells(const std::vector<Landing>& landings);
    /// The best value of one more shot of colour `code` on `session` (its loaded bubble is forced to that code).
    double BestNextShot(const GameplayController& session, int code, uint64_t simSeed) const;
    /// Chooses the next shot: angle and whether to swap first.
    Trial Choose(const GameplayController& session, uint64_t simSeed) const;
    /// How good a board is for the player: birds freed above all, then birds within reach, then fewer bubbles.
    static double Evaluate(const GameplayController& session);

    SolverOptions options;
};
