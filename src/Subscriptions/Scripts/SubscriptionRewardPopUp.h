#pragma once
// The VIP reward popups: the welcome reward right after a purchase (20 gems and a Bomb) and the daily reward
// (20 gems and a booster drawn from the unlocked ones). Collecting starts the 24-hour timer and gives both gifts
// once; with no active pass the popup says so and collecting only closes it.
#include "Scripts/GiftManager.h"
#include "Subscriptions/Scripts/SubscriptionPanel.h"

namespace engine {
class GameObject;
class Image;
}  // namespace engine
class ZorvText;

namespace Subscriptions {

class SubscriptionRewardPopUp : public SubscriptionPanel {
public:
    static constexpr const char* NO_PASS = "No active subscription found";

    engine::Ref<engine::GameObject> weeklyBanner;
    engine::Ref<engine::GameObject> coinReward;
    engine::Ref<engine::Image> boosters;
    engine::Ref<engine::GameObject> adsremove;
    engine::Ref<ZorvText> descriptionTxt;
    engine::Ref<ZorvText> coinsTxt;
    int coinsCount = 0;
    int boosterCount = 0;
    bool isCollectingReward = false;

    void CollectRewards();
    virtual void ClosePopUp();

protected:
    /// Sets the popup up for its booster and its text row; false without an active pass.
    bool Prepare(GiftManager::GiftType booster, const char* row);
    /// Where the gems' flight starts.
    virtual engine::GameObject* GemsStart() const = 0;
    GiftManager::GiftType booster_ = GiftManager::GiftType::BOMB;
};

}  // namespace Subscriptions
