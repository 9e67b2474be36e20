#pragma once
// What the tester window does to the level being played: end it as won, or change its shots. Outside the game
// scene, before the level has started and once it has ended there is nothing to act on, and nothing happens.
class GameplayController;

class TesterRunningLevel {
public:
    TesterRunningLevel() = delete;

    /// Freed birds the finish counts, more than any level asks for.
    static constexpr int FINISH_BIRDS = 20;
    static constexpr int BALLS_STEP = 5;

    /// The rules of the level in play, or null when no level is in play.
    static GameplayController* Current();
    /// As freeing the last bird does: the bird count goes to FINISH_BIRDS and every bubble drops, so the level ends
    /// won through its own victory sequence. False when no level is in play.
    static bool FinishLevel();
    /// Adds `count` shots (a negative count takes shots away, never below none). False when no level is in play.
    static bool AddBalls(int count);
};
