#pragma once
// The in-level score board's rules: three star flags laid out along the progress bar by their thresholds (the
// bar's end, x = 185, stands for 1.15 x the three-star score), lit once the score exceeds their threshold (a score
// equal to it earns the star but does not light the flag), and the bar filled to score / (1.1 x the three-star
// score). A row whose three-star score is not positive lays every flag at 0 and leaves the bar empty.
//
// Scene layer: the score board component registers a 0.05 s real-time seat with the update manager, calls Tick()
// with the controller's score on each tick, and shows scoreText, progressBar's fill, each flag at flagX and lit
// (fillStar, its animation) from the tick that lit it.
#include <array>

class GameplayScoreBoard {
public:
    static constexpr float STAR_X_POS_END = 185.0f;

    std::array<int, 3> StarTargetScores{};
    std::array<float, 3> flagX{};
    std::array<bool, 3> starsUnlocked{};
    float progress = 0.0f;
    /// Score last shown; -1 = none.
    int prevScore = -1;

    /// Lays the flags out for the thresholds and clears them (scene start and second witch attack).
    void Initialize(const std::array<int, 3>& targets);
    /// One tick: false when the score did not change. Otherwise lights the flags it passed (newlyLit) and fills
    /// the bar.
    bool Tick(int score, std::array<bool, 3>* newlyLit = nullptr);
};
