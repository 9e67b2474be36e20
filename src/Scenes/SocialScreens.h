#pragma once
// The social screens as the scenes build them: the friends leaderboard panel and its row, a friend's avatar on
// the map, and the share panel. Laid out for the toolkit's
// 1080 x 1920 reference canvas (the map avatar in map units).
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

class PhotoUI;
class PlaneTweener;

class SocialScreens {
public:
    SocialScreens() = delete;

    static constexpr const char* ROW_PREFAB = "DravikLBFriendRow";
    static constexpr const char* AVATAR_PREFAB = "DravikLBFriendUI";

    /// Files the leaderboard row and the map avatar.
    static void RegisterPrefabs();
    /// The leaderboard under `parent` (its canvas on a stretched host); answers the panel's tween.
    static PlaneTweener* BuildLeaderboard(engine::Transform* parent);
    /// The share panel (the screenshot frame stays hidden until a capture is shown).
    static PhotoUI* BuildSharePanel(engine::Transform* parent);
    /// A round share button that shares through the share panel: the text, or with `withScreenshot` the screen
    /// as it is at the tap along with the text.
    static engine::GameObject* BuildShareButton(engine::Transform* parent, engine::Vec2 anchor, engine::Vec2 position,
                                                float size, bool withScreenshot = false);

    /// The map's friends button: opens the friends leaderboard; hidden when the backend is switched off.
    static engine::GameObject* BuildFriendsButton(engine::Transform* parent, engine::Vec2 anchor, engine::Vec2 position);

private:
    static engine::GameObject* BuildRow(engine::Transform* parent);
    static engine::GameObject* BuildAvatar(engine::Transform* parent);
};
