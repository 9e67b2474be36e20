#pragma once
// The friends on the level map: which friends stand at which level (a friend behind the player stands at the
// player's own highest level), rebuilt from the backend's score store and social map each time the map is enabled
// while the backend is connected and at every social-network login and logout. Level buttons ask it for their
// friends and clone its avatar template. One per map scene.
#include <map>
#include <string>
#include <vector>

#include "ZorvLib/Core/ZorvSingletonScene.h"
#include "ZorvSocial/DravikLb/DravikLBFriend.h"
#include "engine/core/Event.h"

class DravikLBFriendUI;

class DravikFriendsMap : public Zorv::ZorvSingletonScene<DravikFriendsMap> {
public:
    /// The avatar template's prefab.
    static constexpr const char* MARKER_PREFAB = "DravikLBFriendUI";
    /// The level ceiling: a friend beyond it is not shown.
    static constexpr int64_t MAX_LEVELS = 20000;

    /// Raised after every rebuild.
    static inline engine::Event<> FriendsUpdated;

    std::string friendPrefab = MARKER_PREFAB;
    std::map<int64_t, std::vector<DravikLBFriend>> friendMap;

    /// Rebuilds friendMap and raises FriendsUpdated.
    void Initialize();
    /// Nothing to hide: the template is a prefab, never an object of the scene.
    void Clean() {}
    /// The friends at `level`; empty when none.
    std::vector<DravikLBFriend> GetMapFriends(int64_t level) const;
    /// A new avatar under the map object, inactive until its button shows it.
    DravikLBFriendUI* GetNewFriend();
    /// "<social id>-<name>" of a user of the social map, or the user id, for log lines.
    static std::string GetSocial(const std::string& userId);

protected:
    void OnEnable() override;
    void OnDisable() override;
};
