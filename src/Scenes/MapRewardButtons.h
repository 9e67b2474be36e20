#pragma once
// The map's reward-event buttons (magic wheel, daily quests, timed local gift, streak videos, free rewards) and
// the screens they open, which are made on first use into one holder beneath the map's own panels. The map's
// layout calls one builder per button.
#include "ZorvSocial/Core/ZorvSocialRewarder.h"
#include "engine/core/Math.h"

namespace engine {
class Transform;
}

class MapRewardButtons {
public:
    MapRewardButtons() = delete;

    /// Files the screens these buttons open.
    static void RegisterPrefabs();

    // Right column, under the gems.
    static void SpinWheel(engine::Transform* canvas);
    static void Quest(engine::Transform* canvas);
    static void LocalGift(engine::Transform* canvas);
    // Left column, under the way home.
    static void StreakVideo(engine::Transform* canvas);
    /// The free-rewards entry (coins) and the screen it opens.
    static void FreeRewards(engine::Transform* canvas);
    /// An entry of the free-rewards screen for `kind` under `parent` (the screen is the map's; elsewhere the entry
    /// stays hidden).
    static void FreeRewardsEntry(engine::Transform* parent, Zorv::ZorvSocialRewarder::RewardType kind,
                                 engine::Vec2 anchor, engine::Vec2 position);
    /// The promoted game's icon button, and the panel it opens.
    static void CrossPromo(engine::Transform* canvas);
    /// The opener of the rate panel (no button of its own: the pop-up scheduler and the tester tools prompt it).
    static void RateDialog(engine::Transform* canvas);

    /// The holder of the reward screens on `canvas` (made on first call).
    static engine::Transform* Screens(engine::Transform* canvas);
    /// Puts the screens over everything the map has built so far (its buttons, dialogs and panels); what the map
    /// builds afterwards (the flying gifts) goes over them.
    static void RaiseScreens(engine::Transform* canvas);
};
