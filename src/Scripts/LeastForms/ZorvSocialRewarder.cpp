/*
 * Decides who may earn free rewards and pays for a watched video. IsRewardsAvailable joins the
 * audience rule with video readiness, while IsAvailable and Act look at the action and the video
 * only. Act passes RewardUser to the ad as a callback, and RewardUser hands the reward to the
 * screen and then raises OnRewarded.
 */
#include "Scripts/LeastForms/ZorvSocialRewarder.h"

#include <string>

#include "Scripts/Ads/AdPlacement.h"
#include "Scripts/Ads/AdvManager.h"
#include "ZorvSocial/Core/FacebookManager.h"
#include "Scripts/LeastForms/LeastFormNotice.h"
#include "Scripts/SocialRewardsUI.h"
#include "Scripts/UnlockManager.h"
#include "ZorvLib/Core/LocalAnalytics.h"
#include "ZorvLib/Starter/LoaderBatches.h"
#include "engine/core/Log.h"

namespace Zorv {

namespace {
constexpr float SECONDS_PER_HOUR = 3600.0f;
}

void ZorvSocialRewarder::Init() {
    LeastFormNotice::Write(TypeLabel(), "registers its timer, rewards videos only: no social network here");
}

void ZorvSocialRewarder::Initialize() {
    if (TEST_SOCIAL_REWARDS) engine::Log::Error("--- TESTING ZorvSocialRewarder -- ");
    FacebookManager::OnLogin.Add(this, [this] { ++loginsSeen; });
    // The timer takes seconds: 24 hours become 86,400 and 150 hours become 540,000.
    LoaderBatches::Links().registerEvent(EVENT_FB_LOGIN, FIRST_HIT_HOURS * SECONDS_PER_HOUR,
                                         PERIOD_HOURS * SECONDS_PER_HOUR);
}

bool ZorvSocialRewarder::CanShowRewards() const {
    if (TEST_SOCIAL_REWARDS) return true;
    const UnlockManager* unlocks = UnlockManager::HasInstance() ? UnlockManager::Instance() : nullptr;
    // Without an unlock manager the level is unknown, so the player stays outside the audience.
    if (unlocks == nullptr || unlocks->MaxLevelUnlocked() < MIN_LEVEL) return false;
    const LocalAnalytics* stats = LocalAnalytics::HasInstance() ? LocalAnalytics::Instance() : nullptr;
    // Missing statistics count as no spending. The limit itself is excluded: a spend of 25 passes,
    // 26 does not.
    return stats == nullptr || const_cast<LocalAnalytics*>(stats)->GetDollarsInAppPurchase() < SPEND_LIMIT;
}

bool ZorvSocialRewarder::IsRewardsAvailable() const {
    if (!CanShowRewards()) {
        engine::Log::Info("cannot show rewards");
        return false;
    }
    // Posts and invites need the social network, which this build cannot reach.
    return CanShowVideo();
}

bool ZorvSocialRewarder::IsAvailable(RewardAction action) const {
    return action == RewardAction::WATCH_VIDEO && CanShowVideo();
}

bool ZorvSocialRewarder::CanShowVideo() { return !AdvManager::IsPremiumUser() && AdvManager::HasRewardedVideo(); }

void ZorvSocialRewarder::Act(RewardAction action, const Reward& reward) {
    if (action != RewardAction::WATCH_VIDEO || !CanShowVideo()) return;
    engine::Log::Info("Show Video for : " + std::to_string(reward.quantity));
    // The reward is captured by value because the callback can run after the caller's reference
    // has ended.
    AdvManager::ShowRewardedVideo(AdPlacement("ShareScreen", "SocialRewarder"), [reward] { RewardUser(reward); },
                                  nullptr);
}

void ZorvSocialRewarder::RewardUser(const std::optional<Reward>& reward) {
    if (!reward) {
        engine::Log::Info("Null reward to award");
        return;
    }
    if (SocialRewardsUI::HasInstance()) SocialRewardsUI::Instance()->RewardUser(reward);
    OnRewarded.Invoke();
}

}  // namespace Zorv
