/*
 * Runs the map's gem offer from click to gift. A click leads through the pre-roll panel or
 * straight to ShowAd, which hides the button and hands RewardPlayer to AdvManager as the action
 * for a watched video. The amount drawn by RandomizeGems stays in gemsToAward until RewardPlayer
 * gives it, and then a new one is drawn.
 */
#include "Scripts/Ads/RewardVideoGiftButton.h"

#include <string>

#include "Scripts/Ads/AdvManager.h"
#include "Scripts/AppConfig.h"
#include "Scripts/GiftUI.h"
#include "Scripts/ReasonLabel.h"
#include "Scripts/UnlockManager.h"
#include "ZorvLib/Core/ZorvLog.h"
#include "ZorvLib/Core/ZorvRandom.h"
#include "ZorvLib/Core/ZorvSetting.h"
#include "engine/core/GameObject.h"
#include "engine/scene/Resources.h"

void RewardVideoGiftButton::OnEnable() {
    CancelAutoPlayButton::OnEnable();
    RandomizeGems();
}

void RewardVideoGiftButton::RandomizeGems() {
    gemsToAward = AppConfig::GoldGiftRewardedVideo[Zorv::ZorvRandom::getRandomIndex(AppConfig::GoldGiftRewardedVideo)];
    if (coins) coins->Set(std::to_string(gemsToAward));
}

void RewardVideoGiftButton::OnClick() {
    CancelAutoPlayButton::OnClick();
    const bool preRollOn =
        Zorv::ZorvSetting::HasUserSetting() && Zorv::ZorvSetting::Instance()->userSetting()->rewardedPreRoll;
    if (preRollEnabled && preRollOn) {
        ShowPreRoll();
        // The panel keeps this action until its own button is pressed, and the gift button may be
        // gone by then, hence a Ref that is tested before use.
        engine::Ref<RewardVideoGiftButton> self = this;
        if (preRoll) preRoll->Show([self] {
            if (self) self->ShowAd();
        });
        return;
    }
    ShowAd();
}

void RewardVideoGiftButton::ShowPreRoll() {
    if (!preRoll) {
        engine::GameObject* made = engine::Resources::Instantiate(RESOURCE_NAME, preRpllParent.get());
        if (made == nullptr) {
            ZorvLog::Error("RewardVideoGiftButton: the panel \"RewardedVideoPreRoll\" cannot be made");
            return;
        }
        made->SetName(RESOURCE_NAME);
        made->SetActive(false);
        preRoll = made->GetComponent<RewardedVideoPreRoll>();
        if (!preRoll) return;
    }
    preRoll->gameObject()->SetActive(true);
}

void RewardVideoGiftButton::ShowAd() {
    // Keeps VideoGiftSlot::Refresh from showing the button again while the video runs: an
    // activation would draw a new amount in OnEnable, and the gift would differ from the one
    // offered.
    asked = true;
    gameObject()->SetActive(false);
    ZorvLog::Info("Showing ad for: " + std::to_string(gemsToAward));
    engine::Ref<RewardVideoGiftButton> self = this;
    Zorv::AdvManager::ShowRewardedVideo(Zorv::AdPlacement("Map", ""), [self] {
        if (self) self->RewardPlayer();
    }, nullptr);
}

void RewardVideoGiftButton::RewardPlayer() {
    ZorvLog::Info("-- Rewarding Player ---");
    if (preRoll && preRoll->IsShown()) preRoll->Close();
    GiftUI* gifts = giftUI ? giftUI.get() : (GiftUI::HasInstance() ? GiftUI::Instance() : nullptr);
    if (gifts != nullptr) {
        gifts->GiveGift(GiftManager::GiftReward(GiftManager::GiftType::GEMS, gemsToAward, ReasonLabel::RewardedVideo),
                         ReasonLabel::RewardedVideo, std::nullopt, {}, true);
    }
    RandomizeGems();
}

// HasRewardedVideo comes last because it can ask the network for a load: players below the level
// and premium players stop before it and cause no request.
bool RewardVideoGiftButton::Offered() {
    const UnlockManager* unlocks = UnlockManager::Instance();
    return unlocks != nullptr && unlocks->MaxLevelUnlocked() >= UnlockManager::REWARDED_VIDEO_BUTTON_LEVEL &&
           !Zorv::AdvManager::IsPremiumUser() && Zorv::AdvManager::HasRewardedVideo();
}
