/*
 * Works out what one social action pays, shows or hides its row accordingly, and passes the tap to
 * the social rewarder. InitLife or InitGems must run first: they store the reward that Check
 * displays and OnClick pays. Check reads availability afresh at each call, so it is run again
 * after a tap and when a video loads.
 */
#include "Scripts/SocialRewardActionButton.h"

#include <array>

#include "Scripts/AppConfig.h"
#include "Scripts/Ads/RewardedVideoAds.h"
#include "Scripts/SpriteLoader.h"
#include "ZorvLib/Core/ZorvRandom.h"
#include "ZorvLib/Core/ZorvStringLib.h"
#include "engine/core/GameObject.h"

using RewardType = Zorv::ZorvSocialRewarder::RewardType;

namespace {

// Draws one entry of a table at random; the table's size is part of its type, so tables of
// different lengths share this code.
template <size_t N>
int Pick(const std::array<int, N>& table) {
    return table[static_cast<size_t>(Zorv::ZorvRandom::getRandomIndex(table))];
}

}  // namespace

// The action must be set before this runs, as only a button that is a video button at this moment
// starts listening.
void SocialRewardActionButton::Awake() {
    ZorvButtonInteractable::Awake();
    // A video button comes back as soon as a video has loaded.
    if (action == RewardAction::WATCH_VIDEO) RewardedVideoAds::OnAdLoaded.Add(this, [this] { Check(); });
}

// The listener is dropped here and not on disabling, so a button that Check has hidden still hears
// that a video has loaded.
void SocialRewardActionButton::OnDestroy() {
    RewardedVideoAds::OnAdLoaded.Remove(this);
}

// An action without an amount gives 0, which Check takes as a reason to hide the button.
int SocialRewardActionButton::MyLifeRewards() const {
    switch (action) {
    case RewardAction::FB_LOGIN: return 6;
    case RewardAction::FB_INVITE:
    case RewardAction::FB_POST:
    case RewardAction::TWITTER_POST: return 2;
    case RewardAction::WATCH_VIDEO: return 1;
    default: return 0;
    }
}

int SocialRewardActionButton::MyGemRewards() const {
    switch (action) {
    case RewardAction::FB_LOGIN: return Pick(AppConfig::GoldGiftFbLogin);
    case RewardAction::FB_INVITE: return Pick(AppConfig::GoldGiftFbInvite);
    case RewardAction::FB_POST:
    case RewardAction::TWITTER_POST: return Pick(AppConfig::GoldGiftFbTwitterPost);
    case RewardAction::WATCH_VIDEO: return Pick(AppConfig::GoldGiftRewardedVideo);
    default: return 0;
    }
}

void SocialRewardActionButton::InitLife() {
    reward = Reward{RewardType::LIFE, MyLifeRewards()};
    if (rewardImg && SpriteLoader::HasInstance()) rewardImg->SetSprite(SpriteLoader::Instance()->itemSprites.life.name);
    Check();
}

void SocialRewardActionButton::InitGems() {
    // The pick is made once and kept in the reward, so the amount shown is the amount paid by
    // OnClick, however often Check runs in between.
    reward = Reward{RewardType::GOLD, MyGemRewards()};
    if (rewardImg && SpriteLoader::HasInstance()) {
        rewardImg->SetSprite(SpriteLoader::Instance()->inAppItems.goldIcon.name);
    }
    Check();
}

void SocialRewardActionButton::Check() {
    // An event can arrive before the first Init call or while the object is being destroyed; the
    // button then stays as it is.
    if (IsDestroyRequested() || !reward || !Zorv::ZorvSocialRewarder::HasInstance()) return;
    const bool shown = Zorv::ZorvSocialRewarder::Instance()->IsAvailable(action) && reward->quantity > 0;
    gameObject()->SetActive(shown);
    if (rewardQuantity) rewardQuantity->Set(Zorv::ZorvStringLib::getNumberString(reward->quantity, false) + "x");
}

void SocialRewardActionButton::OnClick() {
    ZorvButtonInteractable::OnClick();
    if (!reward || !Zorv::ZorvSocialRewarder::HasInstance()) return;
    Zorv::ZorvSocialRewarder::Instance()->Act(action, *reward);
    // A video row is not checked again here; its next check comes from OnAdLoaded or from a new
    // InitLife or InitGems.
    if (action != RewardAction::WATCH_VIDEO) Check();
}
