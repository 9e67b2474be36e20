#include "Orbline/Scripts/Gameplay/Controller/GameplayScoreBoard.h"

#include <algorithm>

void GameplayScoreBoard::Initialize(const std::array<int, 3>& targets) {
    StarTargetScores = targets;
    prevScore = -1;
    const float end = static_cast<float>(targets[2]) * 1.15f;
    for (int i = 0; i < 3; ++i) {
        flagX[i] = end > 0.0f ? static_cast<float>(targets[i]) / end * STAR_X_POS_END : 0.0f;
        starsUnlocked[i] = false;
    }
    progress = 0.0f;
}

bool GameplayScoreBoard::Tick(int score, std::array<bool, 3>* newlyLit) {
    if (newlyLit != nullptr) newlyLit->fill(false);
    if (score == prevScore) return false;
    for (int i = 0; i < 3; ++i) {
        // Lit as the star is earned (at its threshold, as the stars count), so the bar never shows fewer stars
        // than the win menu; a zero target is a missing row and lights nothing.
        if (starsUnlocked[i] || StarTargetScores[i] <= 0 || score < StarTargetScores[i]) continue;
        starsUnlocked[i] = true;
        if (newlyLit != nullptr) (*newlyLit)[i] = true;
    }
    prevScore = score;
    const float full = static_cast<float>(StarTargetScores[2]) * 1.1f;
    progress = full > 0.0f ? std::clamp(static_cast<float>(score) / full, 0.0f, 1.0f) : 0.0f;
    return true;
}
