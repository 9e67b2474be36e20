#pragma once
// The best scores the backend knows for the player and the player's friends: user → level → best score, and each
// user's highest scored level. Downloads and upload replies merge into it (a score never goes down); it lists the
// player's local bests that beat the backend's copy for the next upload, and it raises the local level scores and
// the unlocked level from what the backend holds, so progress comes back on a new device.
//
// Backend scores are taken only for levels 1..MAX_LEVELS and values of 0 and above; 64-bit scores saturate when they
// become local 32-bit ones.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "Dravik/DataModel/DravikScore.h"
#include "engine/core/Component.h"
#include "engine/core/Steps.h"

namespace Zorv::Dravik {

class DravikScoreManager : public engine::Component {
public:
    static constexpr const char* SCORE_MAP_PP_KEY = "DravikScoreMapKey";
    /// Levels whose local score the sync writes per frame.
    static constexpr int SCORES_PER_FRAME = 250;
    /// The highest level the game has (the best-level leaderboard's ceiling).
    static constexpr int64_t MAX_LEVELS = 20000;

    std::map<std::string, std::map<int64_t, int64_t>> userLevelScoreMap;
    std::map<std::string, int64_t> userMaxLevelMap;

    /// ReadLocal.
    void Initialize() { ReadLocal(); }
    /// Replaces the map with the stored one when there is one that reads (an unreadable one is logged and the
    /// map stays), then rebuilds the highest levels.
    void ReadLocal();
    int64_t GetScore(const std::string& userId, int64_t level, int64_t defaultVal) const;
    int64_t GetMyScore(int64_t level, int64_t defaultVal) const;
    int64_t GetUserMaxLevelScore(const std::string& userId, int64_t defaultVal) const;
    /// Merges a downloaded list (none: nothing), saves, and starts the local sync over it.
    void ScoreListLoaded(const std::optional<std::vector<DravikScore>>& scoreList);
    /// The unlocked levels, in order, whose local best beats the backend's copy (a missing copy counts as 0).
    std::vector<DravikScore> GetScoresToUpload() const;
    void SaveLocal() const;

    /// Whether a backend score is one the game can hold.
    static bool IsAcceptable(const DravikScore& score);

    /// Local syncs that have finished (tests).
    int syncsFinished = 0;

private:
    void UserLevelScoreMapUpdated();
    engine::Steps SyncLocalFromCloud(std::vector<DravikScore> cloudScoreList);
};

}  // namespace Zorv::Dravik
