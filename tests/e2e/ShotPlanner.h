#pragma once
// Chooses the playthrough's shots by reading the board: it keeps a headless copy of the running level (the level's
// board file and row on a level controller handed the level whole, every shot the game took replayed on it with the colour the game shot),
// tries each aim point it is offered with the loaded colour and then the waiting colour, and answers the one that
// frees the most birds and clears the most bubbles. The game's random source is left as it was found.
#include <vector>

#include "Orbline/Scripts/Gameplay/Board/BoardLayout.h"
#include "Orbline/Scripts/Gameplay/Board/BoardVec2.h"

class GameplayController;

namespace e2e_test {

class ShotPlanner {
public:
    struct Shot {
        BoardVec2 target{};
        int code = 0;
    };

    /// Reads the board file and the row of `level`; false when either is missing.
    bool Load(int level);
    /// The best of `targets` for a shot of `loaded`, looking one shot further with `waiting` (0: none).
    BoardVec2 Choose(int loaded, int waiting, const std::vector<BoardVec2>& targets) const;
    /// The game shot `code` at `target`.
    void Played(BoardVec2 target, int code) { history.push_back({target, code}); }
    /// Bubbles left on the headless copy after every shot so far (a check that it follows the game).
    int BubblesLeft() const;

private:
    /// A headless copy of the level, not started.
    GameplayController NewSession() const;
    /// The level after every shot so far, ready to shoot again; false when it ended.
    bool Replay(GameplayController& session) const;
    static double Value(const GameplayController& session);

    BoardLayout layout;
    int birds = 1;
    std::vector<Shot> history;
};

}  // namespace e2e_test
