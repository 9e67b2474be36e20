#include "Dravik/Managers/DravikUserDataManager.h"

#include <algorithm>

#include "Dravik/Managers/DravikScoreManager.h"
#include "Orbline/Scripts/Gameplay/LevelPlayerPrefs.h"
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
    if (myData->MaxLevel > 0) {
        // Levels only: the scores come with the score list. The backend's level is clamped to the game's last.
        const int64_t level = std::min<int64_t>(myData->MaxLevel, DravikScoreManager::MAX_LEVELS);
        LevelPlayerPrefs::SetUnlock(static_cast<int>(level));
    }
    lastSavedData = myData;
    ZorvJsonPrefs::SerializeObscuredPrefs(PP_KEY_LAST_SAVED_DATA, *lastSavedData);
}

void DravikUserDataManager::LoadedCrossDataFromCloud(const std::vector<DravikUserData>& crossGameData) {
    lastCrossData = crossGameData;
    ZorvJsonPrefs::SerializeObscuredPrefs(PP_KEY_CROSS_DATA, *lastCrossData);
}

std::shared_ptr<DravikUserData> DravikUserDataManager::GetUserDataToUpload() const {
    auto snapshot = std::make_shared<DravikUserData>();
    snapshot->Initialize();
    if (snapshot->IsDitto(lastSavedData.get())) return nullptr;
    return snapshot;
}

}  // namespace Zorv::Dravik
