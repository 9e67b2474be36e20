/*
 * Keeps a table from level to friends and announces each rebuild through FriendsUpdated. While
 * enabled it collects the list again on social login and logout, and GetNewFriend clones the
 * markers that display the entries.
 */
#include "Scripts/Map/DravikFriendsMap.h"

#include "Dravik/Managers/Dravik.h"
#include "Dravik/Managers/DravikMapFriends.h"
#include "ZorvSocial/Core/FacebookManager.h"
#include "Scripts/Map/DravikLBFriendUI.h"
#include "engine/core/GameObject.h"
#include "engine/scene/Resources.h"

void DravikFriendsMap::SetFriends(const std::vector<DravikLBFriend>& friends) {
    byLevel.clear();
    for (const DravikLBFriend& entry : friends) {
        if (entry.level > 0) byLevel[entry.level].push_back(entry);
    }
    // Raised once the table is complete, also for an empty list, so listeners can drop friends who
    // are gone.
    FriendsUpdated.Invoke();
}

std::vector<DravikLBFriend> DravikFriendsMap::GetMapFriends(int level) const {
    auto it = byLevel.find(level);
    return it != byLevel.end() ? it->second : std::vector<DravikLBFriend>{};
}

DravikLBFriendUI* DravikFriendsMap::GetNewFriend() {
    engine::GameObject* marker = engine::Resources::Instantiate(MARKER_PREFAB, transform());
    if (marker == nullptr) return nullptr;
    marker->SetActive(false);
    return marker->GetComponent<DravikLBFriendUI>();
}

void DravikFriendsMap::OnEnable() {
    // Handlers are filed under this object and capture it, so OnDisable must remove both.
    FacebookManager::OnLogin.Add(this, [this] { ReadBackendFriends(); });
    FacebookManager::OnLogout.Add(this, [this] { ReadBackendFriends(); });
    // Covers a connection made before this object was enabled, for which no login event would
    // arrive.
    if (Zorv::Dravik::Dravik::HasInstance() && Zorv::Dravik::Dravik::Instance()->IsConnected()) ReadBackendFriends();
}

void DravikFriendsMap::OnDisable() {
    FacebookManager::OnLogin.Remove(this);
    FacebookManager::OnLogout.Remove(this);
}

void DravikFriendsMap::ReadBackendFriends() { SetFriends(Zorv::Dravik::DravikMapFriends::Collect()); }
