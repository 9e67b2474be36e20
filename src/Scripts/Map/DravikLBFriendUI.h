#pragma once
// A friend's marker above a level button: a pin with the friend's initial and name, a crown for the leader.
// The photo is downloaded by the social subsystem once it exists; until then the pin shows the initial.
#include "Scripts/Map/DravikLBFriend.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class MapLabel;

class DravikLBFriendUI : public engine::Component {
public:
    engine::Ref<MapLabel> initial;
    engine::Ref<MapLabel> nameText;
    engine::Ref<engine::GameObject> crown;
    DravikLBFriend shown;

    /// Fills the marker with the friend's name, initial and crown.
    void Initialize(const DravikLBFriend& entry);
    /// Files the marker prefab (DravikFriendsMap::MARKER_PREFAB).
    static void RegisterPrefab();
};
