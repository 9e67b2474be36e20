/*
 * Decides which social actions can earn a reward, starts them and pays once they succeed.
 * IsAvailable and Act dispatch on the action, and the methods that start one repeat its
 * availability test first. Login, invite and post rewards hang on named timers in
 * ZorvEventManager: after a success ClaimTimer restarts the timer, and only then does RewardUser
 * pay through SocialRewardsUI and raise OnRewarded. A login reward waits in pendingFbLoginReward
 * until FacebookManager::OnLogin is raised, while invite and post carry theirs in the answer
 * handler.
 */
#include "ZorvSocial/Core/ZorvSocialRewarder.h"

#include "Scripts/Ads/AdPlacement.h"
#include "Scripts/Ads/AdvManager.h"
#include "Scripts/AppConfig.h"
#include "Scripts/SocialRewardsUI.h"
#include "Scripts/UnlockManager.h"
#include "ZorvLib/Core/LocalAnalytics.h"
#include "ZorvLib/Core/ZorvEventManager.h"
#include "ZorvLib/Lib/Localization/TextStrings.h"
#include "ZorvLib/Lib/UI/DragDrop/Dialogs/ZorvToast.h"
#include "ZorvSocial/Core/FacebookManager.h"
#include "ZorvSocial/Core/FbAppRequestManager.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"

namespace Zorv {

namespace {

using rowIds = Localization::rowIds;

// Without an UnlockManager the player counts as level 1, so the level gates need no test of their
// own for a missing instance.
int MaxLevel() { return UnlockManager::HasInstance() ? UnlockManager::Instance()->MaxLevelUnlocked() : 1; }

bool ValidFbLogin() { return FacebookManager::HasInstance() && FacebookManager::Instance()->IsValidLogin(); }

void Toast(rowIds row) {
    if (ZorvToast::HasInstance()) ZorvToast::Instance()->Show(TextStrings::Get(row), ZorvSocialRewarder::TOAST_SECONDS);
}

}  // namespace

// Five gold print as "[GOLD:5]"; a type other than GOLD prints as LIFE.
std::string ZorvSocialRewarder::Reward::ToString() const {
    return "[" + std::string(type == RewardType::GOLD ? "GOLD" : "LIFE") + ":" + std::to_string(quantity) + "]";
}

void ZorvSocialRewarder::Initialize() {
    if (TEST_SOCIAL_REWARDS) engine::Log::Error("--- TESTING ZorvSocialRewarder -- ");
    // Registered under `this` as the key, which OnDestroy uses to remove it. Without that removal
    // the event would keep a handler pointing to a destroyed object.
    FacebookManager::OnLogin.Add(this, [this] { OnFbLogin(); });
    ZorvEventManager::Instance()->RegisterEventHours(FbLoginKey, FbLoginFirstHours, FbLoginHours);
}

void ZorvSocialRewarder::OnDestroy() {
    FacebookManager::OnLogin.Remove(this);
}

bool ZorvSocialRewarder::IsDue(const char* key) { return ZorvEventManager::Instance()->IsReady(key, true); }

// Tests and restarts the timer in one step. Callers pay only on true, so an answer that arrives
// while the timer is not due pays nothing.
bool ZorvSocialRewarder::ClaimTimer(const char* key, float hours) {
    if (!IsDue(key)) return false;
    ZorvEventManager::Instance()->ResetRegisterEventHours(key, hours);
    return true;
}

bool ZorvSocialRewarder::CanShowRewards() const {
    if (TEST_SOCIAL_REWARDS) return true;
    if (MaxLevel() < MIN_LEVEL) return false;
    // The limit is exclusive: a player who has spent exactly SPEND_LIMIT no longer sees rewards.
    return LocalAnalytics::Instance()->GetDollarsInAppPurchase() < SPEND_LIMIT;
}

bool ZorvSocialRewarder::IsRewardsAvailable() {
    if (!CanShowRewards()) {
        engine::Log::Info("cannot show rewards");
        return false;
    }
    // Each rule is asked on its own: the invite rule also brings the recipient list up to date.
    const bool post = CanRewardPostToFb();
    const bool invite = CanRewardInvite();
    const bool video = CanShowVideo();
    // Login is not among these rules, so a due login reward alone does not make this true.
    return post || invite || video;
}

bool ZorvSocialRewarder::IsAvailable(RewardAction action) {
    switch (action) {
        case RewardAction::FB_LOGIN: return CanRewardFbLogin();
        case RewardAction::FB_INVITE: return CanRewardInvite();
        case RewardAction::FB_POST: return CanRewardPostToFb();
        case RewardAction::WATCH_VIDEO: return CanShowVideo();
        default: return false;
    }
}

void ZorvSocialRewarder::Act(RewardAction action, const Reward& reward) {
    switch (action) {
        case RewardAction::FB_LOGIN: FbLogin(reward); return;
        case RewardAction::FB_INVITE: FbInvite(reward); return;
        case RewardAction::FB_POST: PostToFb(reward); return;
        case RewardAction::WATCH_VIDEO: ShowVideo(reward); return;
        default: return;
    }
}

bool ZorvSocialRewarder::CanRewardFbLogin() const {
    // What ends the login offer is the granted friends permission, not the login itself.
    if (FacebookManager::HasInstance() && FacebookManager::Instance()->HasGrantedFriendsPermissions()) return false;
    return IsDue(FbLoginKey);
}

// The parts are computed before they are combined, so ToFbArray runs even when the login or the
// timer already rules the invite out. TEST_SOCIAL_REWARDS lifts only the level test here;
// ToFbArray has its own, lifted by AppConfig::TEST. The count must exceed MIN_INVITABLE, and since
// ToFbArray returns at most MAX_FRIENDS (50), that constant has to stay below 50 for an invite
// ever to qualify.
bool ZorvSocialRewarder::CanRewardInvite() {
    if (!TEST_SOCIAL_REWARDS && MaxLevel() < MIN_INVITE_LEVEL) return false;
    const bool login = ValidFbLogin();
    const bool due = IsDue(FbInviteKey);
    const bool gap = FbAppRequestManager::Instance()->LastInvitedHoursGap(INVITE_GAP_HOURS);
    const auto recipients = FbAppRequestManager::Instance()->ToFbArray(false);
    const bool enough = recipients && recipients->size() > MIN_INVITABLE;
    return login && due && gap && enough;
}

// The test switch lifts only the level condition; a valid login and a due timer are still
// required.
bool ZorvSocialRewarder::CanRewardPostToFb() const {
    return (AppConfig::TEST || MaxLevel() >= MIN_LEVEL) && ValidFbLogin() && IsDue(FbPostKey);
}

bool ZorvSocialRewarder::CanShowVideo() { return !AdvManager::IsPremiumUser() && AdvManager::HasRewardedVideo(); }

// OnRewarded is raised even when no SocialRewardsUI exists, but not for an empty reward.
void ZorvSocialRewarder::RewardUser(const std::optional<Reward>& reward) {
    if (!reward) {
        engine::Log::Info("Null reward to award");
        return;
    }
    if (SocialRewardsUI::HasInstance()) SocialRewardsUI::Instance()->RewardUser(reward);
    OnRewarded.Invoke();
}

void ZorvSocialRewarder::FbLogin(const Reward& reward) {
    if (!CanRewardFbLogin()) return;
    // Stored before Login is called, because OnFbLogin reads it when the login event comes.
    pendingFbLoginReward = reward;
    FacebookManager::Instance()->Login();
}

// Handles logins begun elsewhere too. For those no reward is pending, and a failed one shows no
// toast.
void ZorvSocialRewarder::OnFbLogin() {
    if (ValidFbLogin()) {
        engine::Log::Info("logged in");
        if (ClaimTimer(FbLoginKey, FbLoginHours)) {
            if (SocialRewardsUI::HasInstance()) SocialRewardsUI::Instance()->Close();
            RewardUser(pendingFbLoginReward);
        }
    } else if (pendingFbLoginReward) {
        engine::Log::Info("not logged in");
        Toast(rowIds::ID_FB_CANT_CONNECT);
    }
    // Dropped after success and failure alike, so that a later login cannot pay a reward left from
    // an earlier attempt.
    pendingFbLoginReward.reset();
}

void ZorvSocialRewarder::FbInvite(const Reward& reward) {
    // Checked again because the state may have changed since the action was offered; if it no
    // longer holds, nothing happens and no toast appears.
    if (!CanRewardInvite()) return;
    engine::Ref<ZorvSocialRewarder> self(this);
    FbAppRequestManager::Instance()->InviteAll([self, reward](bool success) {
        if (!self) return;
        if (!success) {
            Toast(rowIds::ID_SOCIAL_REWARD_FB_INVITE_ERROR);
            return;
        }
        // Claimed only after a successful invite, so a failed or cancelled one leaves the timer
        // untouched and the player can try again.
        if (ClaimTimer(FbInviteKey, FbInviteHours)) RewardUser(reward);
    });
}

void ZorvSocialRewarder::PostToFb(const Reward& reward) {
    if (!CanRewardPostToFb()) return;
    engine::Ref<ZorvSocialRewarder> self(this);
    FbAppRequestManager::Instance()->ShareMe([self, reward](bool success) {
        if (!self) return;
        // ShareMe reports a cancelled dialog as false, so a cancel shows the error toast as well.
        if (!success) {
            Toast(rowIds::ID_SOCIAL_REWARD_FB_POST_ERROR);
            return;
        }
        if (ClaimTimer(FbPostKey, FbPostHours)) RewardUser(reward);
    });
}

void ZorvSocialRewarder::ShowVideo(const Reward& reward) {
    if (!CanShowVideo()) return;
    engine::Log::Info("Show Video for : " + std::to_string(reward.quantity));
    // The handler holds only a copy of the reward and no Ref, because RewardUser needs no
    // instance. No timer is claimed for videos; their limit is whether AdvManager has one to show.
    AdvManager::ShowRewardedVideo(AdPlacement("ShareScreen", "SocialRewarder"), [reward] { RewardUser(reward); },
                                  nullptr);
}

void ZorvSocialRewarder::TwitterPostComplted(bool success, const std::string& resultJson) {
    engine::Log::Info(std::string("TwitterPostComplted: ") + (success ? "True" : "False") + " , " + resultJson);
    if (!success) {
        Toast(rowIds::ID_SOCIAL_REWARD_FB_POST_ERROR);
        return;
    }
    // The result carries no reward of its own, so the one kept in twitterReward is paid, under the
    // same timer rule as the other posts.
    if (ClaimTimer(TwitterPostKey, TwitterPostHours)) RewardUser(twitterReward);
}

}  // namespace Zorv
