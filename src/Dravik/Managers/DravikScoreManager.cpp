/*
 * Keeps the best known score per user and level, stored as JSON in the obscured prefs, and
 * exchanges the player's part with LevelPlayerPrefs. Backend scores are filtered, merged into
 * userLevelScoreMap and then copied to the local level data over several frames; GetScoresToUpload
 * compares the other way. userMaxLevelMap is derived, so a change to the score map must be
 * followed by UserLevelScoreMapUpdated, which rebuilds it and saves.
 */
#include "Dravik/Managers/DravikScoreManager.h"

#include <algorithm>
#include <limits>

#include "Dravik/Managers/Dravik.h"
#include "Orbline/Scripts/Gameplay/LevelPlayerPrefs.h"
#include "ZorvLib/Core/ZorvLog.h"
#include "ZorvLib/Serializers/JsonCodec.h"
#include "engine/storage/ObscuredPrefs.h"

namespace Zorv::Dravik {
namespace {

std::string MyId() { return Dravik::HasInstance() ? Dravik::Instance()->UserId() : std::string(); }

// Clamps instead of wrapping: 3000000000 becomes 2147483647, where a bare cast would turn it
// negative.
int32_t Saturate32(int64_t value) {
    return static_cast<int32_t>(std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(),
                                                    std::numeric_limits<int32_t>::max()));
}

}  // namespace

bool DravikScoreManager::IsAcceptable(const DravikScore& score) {
    return score.LevelId >= 1 && score.LevelId <= MAX_LEVELS && score.ScoreValue >= 0;
}

void DravikScoreManager::ReadLocal() {
    if (engine::ObscuredPrefs::HasKey(SCORE_MAP_PP_KEY)) {
        JsonValue json;
        std::string error;
        std::map<std::string, std::map<int64_t, int64_t>> stored;
        bool ok = JsonCodec::Parse(engine::ObscuredPrefs::GetString(SCORE_MAP_PP_KEY, ""), json, error);
        if (ok) {
            try {
                // Read may throw partway, so it fills a separate map and the held scores are
                // replaced only after complete success.
                JsonCodec::Read(json, stored);
            } catch (const std::exception& e) {
                error = e.what();
                ok = false;
            }
        }
        if (ok) {
            userLevelScoreMap = std::move(stored);
        } else {
            ZorvLog::Error("DravikScoreManager: the stored scores are unreadable (" + error + "); kept what is held");
        }
    }
    UserLevelScoreMapUpdated();
}

int64_t DravikScoreManager::GetScore(const std::string& userId, int64_t level, int64_t defaultVal) const {
    auto user = userLevelScoreMap.find(userId);
    if (user == userLevelScoreMap.end()) return defaultVal;
    auto entry = user->second.find(level);
    return entry != user->second.end() ? entry->second : defaultVal;
}

int64_t DravikScoreManager::GetMyScore(int64_t level, int64_t defaultVal) const {
    return GetScore(MyId(), level, defaultVal);
}

// Returns a level number, not a score: the highest level with an entry for the user.
int64_t DravikScoreManager::GetUserMaxLevelScore(const std::string& userId, int64_t defaultVal) const {
    auto it = userMaxLevelMap.find(userId);
    return it != userMaxLevelMap.end() ? it->second : defaultVal;
}

void DravikScoreManager::ScoreListLoaded(const std::optional<std::vector<DravikScore>>& scoreList) {
    if (!scoreList) return;
    std::vector<DravikScore> accepted;
    accepted.reserve(scoreList->size());
    for (const DravikScore& score : *scoreList) {
        if (IsAcceptable(score) && score.UserId && !score.UserId->empty()) accepted.push_back(score);
    }
    if (accepted.size() != scoreList->size()) {
        ZorvLog::Warn("DravikScoreManager: " + std::to_string(scoreList->size() - accepted.size()) +
                      " backend scores name no user, a level outside 1.." + std::to_string(MAX_LEVELS) +
                      " or a negative score; ignored");
    }
    for (const DravikScore& score : accepted) {
        // A missing entry starts at 0, so max works for new levels too: held 500 and loaded 300
        // stays 500. A loaded 0 still creates the entry and counts toward the highest level.
        int64_t& best = userLevelScoreMap[*score.UserId][score.LevelId];
        best = std::max(best, score.ScoreValue);
    }
    UserLevelScoreMapUpdated();
    StartSteps(SyncLocalFromCloud(std::move(accepted)));
}

void DravikScoreManager::UserLevelScoreMapUpdated() {
    userMaxLevelMap.clear();
    for (const auto& [user, levels] : userLevelScoreMap) {
        // The inner map is ordered by level, so its last key is the highest: levels 1, 2 and 7
        // give 7.
        if (!levels.empty()) userMaxLevelMap[user] = levels.rbegin()->first;
    }
    SaveLocal();
}

engine::Steps DravikScoreManager::SyncLocalFromCloud(std::vector<DravikScore> cloudScoreList) {
    const std::string me = MyId();
    int inFrame = 0;
    for (const DravikScore& score : cloudScoreList) {
        if (inFrame == SCORES_PER_FRAME) {
            inFrame = 0;
            co_await engine::NextFrame{};
        }
        // Other users' scores count toward the frame's budget too, since skipping them also takes
        // time in a long list.
        ++inFrame;
        if (me.empty() || score.UserId != me) continue;
        const int level = static_cast<int>(score.LevelId);
        const int value = Saturate32(score.ScoreValue);
        if (LevelPlayerPrefs::GetScore(level) < value) LevelPlayerPrefs::SetScore(level, value);
    }
    // Taken from the whole merged map, not just this list, and capped because stored levels were
    // not range-checked.
    const int64_t highest = std::min(GetUserMaxLevelScore(MyId(), 0), MAX_LEVELS);
    if (highest > 0) LevelPlayerPrefs::SetUnlock(static_cast<int>(highest));
    ++syncsFinished;
}

std::vector<DravikScore> DravikScoreManager::GetScoresToUpload() const {
    std::vector<DravikScore> list;
    for (int level = 1; level <= MAX_LEVELS && LevelPlayerPrefs::GetUnlock(level); ++level) {
        const int local = LevelPlayerPrefs::GetScore(level);
        // Strictly lower, so an equal score is not sent again, and a local 0 is not listed when
        // the backend has none. The walk ends at the first locked level.
        if (GetMyScore(level, 0) < local) {
            DravikScore score;
            score.LevelId = level;
            score.ScoreValue = local;
            list.push_back(score);
        }
    }
    return list;
}

void DravikScoreManager::SaveLocal() const {
    engine::ObscuredPrefs::SetString(SCORE_MAP_PP_KEY, JsonCodec::Dump(JsonCodec::Write(userLevelScoreMap), Formatting::None));
}

}  // namespace Zorv::Dravik
