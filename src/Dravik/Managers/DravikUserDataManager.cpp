/*
 * Applies the user data a reply brings to the running game and keeps it as the base that later
 * snapshots are compared with. Both records are saved as they arrive and read back by Initialize,
 * so the comparison carries on after a restart.
 */
#include "Dravik/Managers/DravikUserDataManager.h"

#include "Marrowby/Starter/ScoreManager.h"
#include "ZorvLib/Core/ZorvJsonPrefs.h"
#include "ZorvLib/Core/ZorvLog.h"

namespace Zorv::Dravik {

void DravikUserDataManager::Initialize() {
    lastSavedData = ZorvJsonPrefs::DeserializeObscuredPrefs<std::shared_ptr<DravikUserData>>(PP_KEY_LAST_SAVED_DATA, nullptr);
    lastCrossData = ZorvJsonPrefs::DeserializeObscuredPrefs<std::optional<std::vector<DravikUserData>>>(PP_KEY_CROSS_DATA,
                                                                                                       std::nullopt);
}

void DravikUserDataManager::LoadedMyDataFromCloud(const std::shared_ptr<DravikUserData>& myData) {
    if (!myData) return;
    if (myData->LocalAnalyticsData && LocalAnalytics::Instance() != nullptr) {
        LocalAnalytics::Instance()->RetrievedFromCloud(myData->LocalAnalyticsData);
    }
    if (myData->GameStoreData) GameStoreData::LoadedFromCloud(*myData->GameStoreData);
    // Levels only: the scores come with the score list. The leaderboard keeps the level within the game's range.
    if (myData->MaxLevel > 0 && ScoreManager::Instance() != nullptr) {
        ScoreManager::Instance()->CheckLevelsAreUnlocked(myData->MaxLevel, false);
    }
    // The record shares ownership with the caller's object, so a later change to that object would
    // show in the next comparison.
    lastSavedData = myData;
    ZorvJsonPrefs::SerializeObscuredPrefs(PP_KEY_LAST_SAVED_DATA, *lastSavedData);
}

// Replaces the whole earlier list, even with an empty one.
void DravikUserDataManager::LoadedCrossDataFromCloud(const std::vector<DravikUserData>& crossGameData) {
    lastCrossData = crossGameData;
    ZorvJsonPrefs::SerializeObscuredPrefs(PP_KEY_CROSS_DATA, *lastCrossData);
}

// Nothing is recorded here: a snapshot that differs is offered again at each call until the
// backend returns matching data.
std::shared_ptr<DravikUserData> DravikUserDataManager::GetUserDataToUpload() const {
    auto snapshot = std::make_shared<DravikUserData>();
    snapshot->Initialize();
    if (snapshot->IsDitto(lastSavedData.get())) return nullptr;
    return snapshot;
}

}  // namespace Zorv::Dravik
