#include "Scripts/FreeSocialRewardsButton.h"

#include "Scripts/Ads/RewardedVideoAds.h"
#include "Scripts/ItemManager.h"
#include "Scripts/Shop/PopupCanvas.h"
#include "Scripts/SocialRewardsUI.h"

using RewardType = Zorv::ZorvSocialRewarder::RewardType;

void FreeSocialRewardsButton::Start() {
    isStarted = true;
    Refresh();
}

void FreeSocialRewardsButton::OnEnable() {
    // Videos load a moment after the map opens; waiting for the next visit would hide the entry for this one.
    RewardedVideoAds::OnAdLoaded.Add(this, [this] {
        if (isStarted) Refresh();
    });
    if (isStarted) Refresh();
}

void FreeSocialRewardsButton::OnDisable() { RewardedVideoAds::OnAdLoaded.Remove(this); }

void FreeSocialRewardsButton::Refresh() {
    if (!content) return;
    const ItemManager* items = ItemManager::HasInstance() ? ItemManager::Instance() : nullptr;
    const bool offer = reward == RewardType::GOLD ||
                       (items != nullptr && !items->HasInfiniteLife() && ItemManager::Lifes < SHORT_OF_LIVES);
    // An entry in the life shop, which every scene keeps, has nothing to open where the screen is not built.
    content->SetActive(offer && PopupCanvas::CanOpenInThisScene(PopupCanvas::SceneScreen::FREE_REWARDS) &&
                       Zorv::ZorvSocialRewarder::Instance()->IsRewardsAvailable());
}

void FreeSocialRewardsButton::ButtonClicked() {
    if (!SocialRewardsUI::HasInstance()) return;
    // The screen opens under the shop's panels: the life shop that holds the lives entry steps aside.
    if (PopupCanvas::HasInstance()) PopupCanvas::Instance()->HideAll();
    SocialRewardsUI::Instance()->Show(reward);
}
