/*
 * Fills a reward popup and pays out its gems and boosters to a weekly pass holder. Prepare must
 * run before CollectRewards, because it stores the booster kind and the amounts that are paid. The
 * pass is checked in both, so one that ends while the popup is open pays nothing.
 */
#include "Subscriptions/Scripts/SubscriptionRewardPopUp.h"

#include "Subscriptions/Scripts/SubscriptionConstants.h"
#include "Subscriptions/Scripts/SubscriptionManager.h"
#include "ZorvLib/Lib/Localization/TextStrings.h"
#include "ZorvLib/Lib/Localization/ZorvText.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"

namespace Subscriptions {

bool SubscriptionRewardPopUp::Prepare(GiftManager::GiftType booster, const char* row) {
    booster_ = booster;
    boosterCount = SubscriptionConstants::SubscriptionPlanFreeBoosters;
    coinsCount = SubscriptionConstants::SubscriptionPlanFreeCoins;
    if (coinsTxt) coinsTxt->Set(std::to_string(coinsCount));
    if (!SubscriptionManager::Instance()->IsWeeklySubscriptionSubscribed()) {
        // Without a pass only the notice stays, and false tells the caller that there is nothing
        // to collect.
        if (descriptionTxt) descriptionTxt->Set(NO_PASS);
        if (coinReward) coinReward->SetActive(false);
        if (boosters) boosters->gameObject()->SetActive(false);
        return false;
    }
    if (descriptionTxt) descriptionTxt->Set(TextStrings::Get(row));
    if (coinReward) coinReward->SetActive(true);
    if (adsremove) adsremove->SetActive(false);
    if (boosters) {
        if (GiftManager::HasInstance()) boosters->SetSprite(GiftManager::Instance()->GetGiftIcon(booster).name);
        boosters->gameObject()->SetActive(true);
    }
    return true;
}

void SubscriptionRewardPopUp::CollectRewards() {
    // The popup stays open while the gifts are handed over, so a second tap without this flag
    // would pay twice.
    if (isCollectingReward) return;
    isCollectingReward = true;
    SubscriptionManager* manager = SubscriptionManager::Instance();
    if (!manager->IsWeeklySubscriptionSubscribed()) {
        ClosePopUp();
        return;
    }
    manager->FreeRewardsCollected();
    // The callback may run after the popup is gone, so it goes through a Ref.
    engine::Ref<SubscriptionRewardPopUp> self(this);
    auto close = [self] {
        if (self) self->ClosePopUp();
    };
    GiftManager* gifts = GiftManager::Instance();
    // A missing object gives no start position at all, not the scene's origin.
    const auto from = [](engine::GameObject* go) -> std::optional<engine::Vec3> {
        if (go == nullptr) return std::nullopt;
        return go->transform()->position();
    };
    gifts->GiveGift(GiftManager::GiftReward(GiftManager::GiftType::GEMS, coinsCount, ReasonLabel::SubscriptionFreeRewards),
                    ReasonLabel::SubscriptionFreeRewards, from(GemsStart()), close);
    gifts->GiveGift(GiftManager::GiftReward(booster_, boosterCount, ReasonLabel::SubscriptionFreeRewards),
                    ReasonLabel::SubscriptionFreeRewards, from(boosters ? boosters->gameObject() : nullptr), close);
}

void SubscriptionRewardPopUp::ClosePopUp() { ClosePanel(); }

}  // namespace Subscriptions
