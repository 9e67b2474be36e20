/*
 * Joins the social map's friend ids with the score store and files each friend that passes the
 * filters under a level in friendMap. Enabling the object subscribes it to login and logout, and
 * each of these events reruns the whole rebuild; disabling it drops the subscriptions. Consumers
 * wait for FriendsUpdated, then read the result through GetMapFriends.
 */
#include "ZorvSocial/DravikLb/DravikFriendsMap.h"

#include <algorithm>

#include "Dravik/Managers/Dravik.h"
#include "Dravik/Managers/DravikAccounts.h"
#include "Dravik/Managers/DravikScoreManager.h"
#include "Dravik/Managers/DravikSocialMapManager.h"
#include "Orbline/Scripts/Gameplay/LevelPlayerPrefs.h"
#include "Scripts/UnlockManager.h"
#include "ZorvLib/Core/ZorvLog.h"
#include "ZorvSocial/Core/FacebookManager.h"
#include "ZorvSocial/DravikLb/DravikLBFriendUI.h"
#include "engine/core/GameObject.h"
#include "engine/scene/Resources.h"

namespace {

Zorv::Dravik::Dravik* Backend() {
    return Zorv::Dravik::Dravik::HasInstance() ? Zorv::Dravik::Dravik::Instance() : nullptr;
}

}  // namespace

void DravikFriendsMap::OnEnable() {
    FacebookManager::OnLogin.Add(this, [this] { Initialize(); });
    FacebookManager::OnLogout.Add(this, [this] { Initialize(); });
    if (Zorv::Dravik::Dravik* backend = Backend(); backend != nullptr && backend->IsConnected()) Initialize();
}

void DravikFriendsMap::OnDisable() {
    FacebookManager::OnLogin.Remove(this);
    FacebookManager::OnLogout.Remove(this);
    StopAllSteps();
}

void DravikFriendsMap::Initialize() {
    Clean();
    // Emptied before the backend is checked, so without a backend the event below still goes out
    // and announces an empty map instead of leaving the old friends in place.
    friendMap.clear();
    Zorv::Dravik::Dravik* backend = Backend();
    if (backend != nullptr && backend->SocialMapManager && backend->ScoreManager) {
        const auto& socialMaps = *backend->SocialMapManager;
        const std::string me = backend->UserId();
        // The backend's own reading of the accounts, so the map and the social map agree on who is logged in.
        const bool facebook = Zorv::Dravik::DravikAccounts::Read().facebookValid;
        // Without an UnlockManager the stored progress stands in for it.
        const int64_t myLevel = UnlockManager::HasInstance() ? UnlockManager::Instance()->MaxLevelUnlocked()
                                                             : LevelPlayerPrefs::GetMaxUnlockedLevel();
        for (const std::string& userId : socialMaps.FriendIds) {
            int64_t level = backend->ScoreManager->GetUserMaxLevelScore(userId, 0);
            if (userId == me) continue;
            auto map = socialMaps.UserIdMap.find(userId);
            // The rfind call is a starts-with test. An id missing from UserIdMap counts as no
            // Facebook friend here, so it passes this filter and is logged and dropped further
            // down.
            const bool fbFriend = map != socialMaps.UserIdMap.end() &&
                                  map->second.SocialId.value_or("").rfind(DravikLBFriend::FACEBOOK_PREFIX, 0) == 0;
            if (!facebook && fbFriend) continue;
            // With the player at 40, a friend at 12 is filed under 40 and one at 55 stays at 55. A
            // friend without a score gets 0 from the store and so also lands on 40.
            level = std::max(level, myLevel);
            if (level < 1 || level > MAX_LEVELS) {
                ZorvLog::Warn(GetSocial(userId) + " score is  " + std::to_string(level));
                continue;
            }
            if (map == socialMaps.UserIdMap.end()) {
                ZorvLog::Error(GetSocial(userId) + " :  Does not exist in UserIdMap");
                continue;
            }
            friendMap[level].emplace_back(map->second.SocialId.value_or(""), userId, map->second.Name.value_or(""),
                                          map->second.PhotoUrl.value_or(""), level);
        }
    }
    FriendsUpdated.Invoke();
}

// Returns a copy, so a caller may keep the list across a rebuild. Looking up with find keeps a
// query from adding empty levels to friendMap.
std::vector<DravikLBFriend> DravikFriendsMap::GetMapFriends(int64_t level) const {
    auto it = friendMap.find(level);
    return it != friendMap.end() ? it->second : std::vector<DravikLBFriend>{};
}

// Returns null when the prefab cannot be instantiated, so callers must check the result.
DravikLBFriendUI* DravikFriendsMap::GetNewFriend() {
    engine::GameObject* marker = engine::Resources::Instantiate(friendPrefab, transform());
    if (marker == nullptr) return nullptr;
    marker->SetActive(false);
    return marker->GetComponent<DravikLBFriendUI>();
}

std::string DravikFriendsMap::GetSocial(const std::string& userId) {
    Zorv::Dravik::Dravik* backend = Backend();
    if (backend == nullptr || !backend->SocialMapManager) return userId;
    const auto& table = backend->SocialMapManager->UserIdMap;
    auto map = table.find(userId);
    if (map == table.end()) return userId;
    return map->second.SocialId.value_or("") + "-" + map->second.Name.value_or("");
}
