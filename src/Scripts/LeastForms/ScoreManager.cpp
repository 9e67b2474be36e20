#include "Scripts/LeastForms/ScoreManager.h"

#include <string>

#include "Scripts/LeastForms/LeastFormNotice.h"
#include "ZorvSocial/Core/ZorvGameServiceManager.h"
#include "engine/storage/ObscuredPrefs.h"

void ScoreManager::Init() { LeastFormNotice::Write(TypeLabel(), "local best level only, no leaderboard"); }

void ScoreManager::Initialize() {
    ReadScore();
    ZorvLog::Info("ScoreManager : Local HighScore = " + std::to_string(HighScore));
    // Unlocking the levels up to a best level from elsewhere is the back-fill of the full form; locally the best
    // level can never be ahead of the unlocked ones.
    Zorv::ZorvGameServiceManager::OnPlayerConnected.Add(this, [this] { GameServiceDataLoaded(); });
}

void ScoreManager::ReadScore() { HighScore = engine::ObscuredPrefs::GetLong(HIGH_SCORE_PP, 0); }

void ScoreManager::RefreshPause() { ReadScore(); }

void ScoreManager::GameServiceDataLoaded() {
    ZorvLog::Dbg(TypeLabel() + ": platform player connected; no leaderboard to read yet");
}
