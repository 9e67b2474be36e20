#pragma once
// The friends on the level map, in its least form: a table from level to the friends whose highest level it is,
// filled by whoever knows the friends (the backend's friend list, when it is signed in; nothing otherwise), and
// the template of the friend marker that level buttons clone. One per map scene.
#include <map>
#include <vector>

#include "Scripts/Map/DravikLBFriend.h"
#include "ZorvLib/Core/ZorvSingletonScene.h"
#include "engine/core/Event.h"

class DravikLBFriendUI;

class DravikFriendsMap : public Zorv::ZorvSingletonScene<DravikFriendsMap> {
public:
    /// The prefab a friend marker is cloned from.
    static constexpr const char* MARKER_PREFAB = "DravikLBFriendUI";

    /// Raised after the level-to-friends table was rebuilt.
    static inline engine::Event<> FriendsUpdated;

    /// Rebuilds the table from `friends` (friends without a level are left out) and raises FriendsUpdated.
    void SetFriends(const std::vector<DravikLBFriend>& friends);
    /// The friends whose highest level is `level`, in the order given; empty when none.
    std::vector<DravikLBFriend> GetMapFriends(int level) const;
    /// A new friend marker under the friends-map object (inactive until its button shows it).
    DravikLBFriendUI* GetNewFriend();

protected:
    /// While enabled, the table follows the backend's friends: rebuilt now when connected and at each social login
    /// and logout.
    void OnEnable() override;
    void OnDisable() override;

private:
    void ReadBackendFriends();

    std::map<int, std::vector<DravikLBFriend>> byLevel;
};
