/*
 * Runs interstitials and rewarded videos from request to outcome. Requests check the player's
 * standing and the network's readiness, then show an ad or schedule a load; the network's answers
 * return through the two hubs to the handlers set up in Subscribe. A rewarded request parks its
 * two callbacks in members, an award notice only sets a flag, and CheckRewardStatus settles the
 * request shortly after the close. Opening and closing also mute and unmute the music. Timers hold
 * a Ref to the manager and test it before use.
 */
#include "Scripts/Ads/AdvManager.h"

#include <memory>

#include "DravikAPI/API/Manager/DravikAPIUserDeviceManager.h"
#include "Orbline/Scripts/Gameplay/GlobalData.h"
#include "Scripts/Ads/AdPlatformRelay.h"
#include "Scripts/Ads/InterstitialAds.h"
#include "Scripts/Ads/RewardedVideoAds.h"
#include "Scripts/Music/BgMusicManager.h"
#include "Scripts/UnlockManager.h"
#include "ZorvLib/Core/LocalAnalytics.h"
#include "ZorvLib/Core/ZorvLowMemoryTrigger.h"
#include "ZorvLib/Core/ZorvSetting.h"
#include "ZorvLib/Setting/ZorvLibSetting.h"
#include "engine/components/Tween.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/ObscuredPrefs.h"
#include "platform/ads/Ads.h"

namespace Zorv {

using platform::AdKind;

// Listening starts with the manager, so that a request made before the launch batch reaches Initialize still hears
// its close.
void AdvManager::Init() { Subscribe(); }

void AdvManager::Initialize() {
    ZorvLog::Warn("Adv Initialize");
    RewardedVideoAdCounter = 0;
    adSkipCounter = engine::ObscuredPrefs::GetInt(AD_SKIP_COUNTER, 0);
    Subscribe();
    // From here the network's reports reach the hubs and, through the subscriptions above, this
    // manager.
    platform::Ads::Current().SetListener(&AdPlatformRelay::Shared());
    ZorvLog::Info(std::string("AdvManager: ad network \"") + platform::Ads::Current().Name() + "\"");
}

void AdvManager::RefreshPause() {
    engine::ObscuredPrefs::SetInt(AD_SKIP_COUNTER, adSkipCounter);
    // The rewarded view count belongs to a session, so it restarts unless analytics says the
    // session continues. Without an analytics instance it is kept.
    if (LocalAnalytics::HasInstance() && !LocalAnalytics::Instance()->IsContinuedSession) RewardedVideoAdCounter = 0;
}

void AdvManager::Save() { engine::ObscuredPrefs::SetInt(AD_SKIP_COUNTER, adSkipCounter); }

void AdvManager::Update() {
    platform::Ads& ads = platform::Ads::Current();
    // Polling comes before the idle test, so the manager sleeps only if the network is idle after
    // this frame's poll.
    ads.Poll();
    if (ads.PollIdle()) SleepUpdate();  // until the network queues an answer (pollWaker_)
}

void AdvManager::OnDestroy() {
    CancelTimer(cacheVideo);
    CancelTimer(cacheInterstitial);
    CancelTimer(rewardTween);
    // The listener is shared by the process, so only the instance for which IsMe holds may detach
    // it.
    if (IsMe()) platform::Ads::Current().SetListener(nullptr);
    Unsubscribe();
}

// Each handler is registered under this as its key, which lets Unsubscribe remove it without a
// stored handle. The handlers capture the raw pointer, so they must be gone before the manager is.
// RewardedVideoAds::OnRewarded is left out on purpose: ShowRewardedVideoNow adds it for each
// request.
void AdvManager::Subscribe() {
    InterstitialAds::OnAdOpened.Add(this, [this](AdNetwork n) { OnInterstitialOpened(n); });
    InterstitialAds::OnAdClosed.Add(this, [this] { OnInterstitialClosed(); });
    InterstitialAds::OnAdFailedToShow.Add(this, [this](std::string e) { OnInterstitialFailedToShow(e); });
    InterstitialAds::OnAdRevenuePaidEvent.Add(this, [](std::string network, double revenue, std::string) {
        ZorvLog::Info("Interstitial Ad : googleads OnInterstitialAdRevenuePaid: adnetwork " + network +
                      " revenue:" + std::to_string(revenue));
    });
    RewardedVideoAds::OnAdOpened.Add(this, [this](AdNetwork n) { OnRewardedOpened(n); });
    RewardedVideoAds::OnAdClosed.Add(this, [this](std::string n) { OnRewardedClosed(n); });
    RewardedVideoAds::OnAdFailedToShow.Add(this, [this](std::string n, std::string e) { OnRewardedFailedToShow(n, e); });
    RewardedVideoAds::OnAdRevenuePaidEvent.Add(this, [](std::string network, double revenue, std::string) {
        ZorvLog::Info("Rewarded Ad : googleads OnRewardedAdRevenuePaid: adnetwork " + network +
                      " revenue:" + std::to_string(revenue));
    });
    ZorvLowMemoryTrigger::AddOnLowMemoryEvent(this, [] {
        if (AdvManager::HasInstance()) AdvManager::Instance()->DisableInterstitialAds();
    });
}

void AdvManager::Unsubscribe() {
    InterstitialAds::OnAdOpened.Remove(this);
    InterstitialAds::OnAdClosed.Remove(this);
    InterstitialAds::OnAdFailedToShow.Remove(this);
    InterstitialAds::OnAdRevenuePaidEvent.Remove(this);
    RewardedVideoAds::OnAdOpened.Remove(this);
    RewardedVideoAds::OnAdClosed.Remove(this);
    RewardedVideoAds::OnAdFailedToShow.Remove(this);
    RewardedVideoAds::OnAdRevenuePaidEvent.Remove(this);
    // Covers a request still waiting for its award when the manager goes away.
    RewardedVideoAds::OnRewarded.Remove(this);
    ZorvLowMemoryTrigger::RemoveOnLowMemoryEvent(this);
}

// --- premium and availability ---

float AdvManager::GlobalTierValue() {
    using Zorv::Dravik::API::DravikAPIUserDeviceManager;
    return DravikAPIUserDeviceManager::HasInstance() ? DravikAPIUserDeviceManager::Instance()->TierValue() : 0.0f;
}

// Grades the player from 0 to 1 by dollars spent or device tier, whichever earns more. The tests
// run from the highest grade down, so 5 dollars with tier 45 gives 0.9, while 5 dollars with tier
// 3 gives 0.5. Missing analytics or tier data counts as zero.
float AdvManager::GetPremimumFactor() {
    if (ZorvLibSetting::IsAmazonUnderground()) return 0.0f;
    const int64_t d = LocalAnalytics::HasData() ? LocalAnalytics::Instance()->GetDollarsInAppPurchase() : 0;
    const float t = GlobalTierValue();
    if (d > 9 || t >= 100.0f) return 1.0f;
    if (t >= 40.0f) return 0.9f;
    if (d > 4 || t >= 25.0f) return 0.5f;
    if (d > 0 || t >= 5.0f) return 0.2f;
    if (t >= 1.0f) return 0.1f;
    return 0.0f;
}

bool AdvManager::CanShowAds() {
    const int64_t d = LocalAnalytics::HasData() ? LocalAnalytics::Instance()->GetDollarsInAppPurchase() : 0;
    // The spending test is separate because a small purchase only gives a factor of 0.2, yet a
    // single dollar must stop ads. A tier of 45 without purchases gives 0.9 and still allows them.
    return GetPremimumFactor() < 1.0f && d <= 0;
}

bool AdvManager::HasInterstitial() { return platform::Ads::Current().IsReady(AdKind::Interstitial); }

bool AdvManager::HasRewardedVideo() {
    // An installed videoReady hook replaces the network's answer entirely, and no load is started.
    if (videoReady) return videoReady();
    if (RewardedVideoAds::IsAdReady()) return true;
    // Asking has a side effect: when nothing is ready or loading, a load is scheduled so that a
    // later call may succeed.
    if (!platform::Ads::Current().IsLoading(AdKind::Rewarded) && HasInstance()) Instance()->CacheVideo(0.0f);
    return false;
}

bool AdvManager::ShallConvertToRewarded() {
    // Readiness is tested first, so this call can schedule a load even for a player below the
    // level limit.
    return HasRewardedVideo() && UnlockManager::Instance()->MaxLevelUnlocked() > CONVERT_TO_REWARDED_LEVEL;
}

bool AdvManager::RewardedVideosOff() {
    // Without a user setting, rewarded videos count as switched on.
    return ZorvSetting::HasUserSetting() && !ZorvSetting::Instance()->userSetting()->rewardedVideo;
}

float AdvManager::GetLastAdShownDeltaSec() const { return engine::Time::realtimeSinceStartup() - lastInterstitialShown; }

bool AdvManager::AreAdsDisabled() {
    return ZorvLowMemoryTrigger::HasInstance() && ZorvLowMemoryTrigger::Instance()->IsLowMemory(INTERSTITIAL_DISABLE_TIMER);
}

int AdvManager::LastWatchedVideoLevel() { return engine::ObscuredPrefs::GetInt(PP_KEY_LastLevelVideo, 0); }

// --- requests ---

void AdvManager::ShowInterstitial(AdPlacement location, float delay, std::function<void(bool)> adShownStatus) {
    // The manager may be destroyed during the delay, so the callback goes through this Ref and
    // tests it first.
    engine::Ref<AdvManager> self = this;
    engine::Tween::DelayedCall(
        gameObject(), delay,
        [self, location = std::move(location), adShownStatus = std::move(adShownStatus)] {
            if (!self) return;
            const bool shown = self->ShowInterstitialNow(location);
            // The caller hears the result before the time stamp or skip counter changes, so a
            // callback that reads them sees the previous values.
            if (adShownStatus) adShownStatus(shown);
            if (shown) {
                self->lastInterstitialShown = engine::Time::realtimeSinceStartup();
            } else {
                // Counts requests that showed nothing since an ad of either kind last opened; the
                // opened handlers set it back to zero.
                ++self->adSkipCounter;
            }
        },
        true);
}

bool AdvManager::ShowInterstitialNow(AdPlacement location) {
    interstitialLastLocation = location;
    if (AreAdsDisabled()) return false;
    // While a video is ready and the level is high enough, requests alternate: one takes the
    // interstitial path and sets the flag, the next becomes a rewarded video and clears it.
    if (interstitialShown && ShallConvertToRewarded()) {
        interstitialShown = false;
        location.Type = REWARDED_FROM_INTER + location.Type;
        // Both callbacks are null, so a converted video neither pays a reward nor reports a
        // failure.
        ShowRewardedVideoNow(std::move(location), nullptr, nullptr);
        return true;
    }
    // Set before the checks below, so a request that ends without an interstitial still counts as
    // the interstitial turn.
    interstitialShown = true;
    LastAdNetwork = AdNetwork::None;
    if (!CanShowAds()) return false;
    platform::Ads& network = platform::Ads::Current();
    // Show can refuse even after IsReady; both cases fall through to scheduling a new load.
    if (network.IsReady(AdKind::Interstitial) && network.Show(AdKind::Interstitial, location.Placement)) return true;
    CacheInterstitial(0.0f);
    return false;
}

void AdvManager::ShowRewardedVideo(const AdPlacement& location, std::function<void()> rewardPlayer,
                                   std::function<void()> onRewardFail) {
    AdvManager* manager = Instance();
    // With no manager to run the request, the caller still gets its failure callback, at once.
    if (manager == nullptr) {
        if (onRewardFail) onRewardFail();
        return;
    }
    manager->ShowRewardedVideoNow(location, std::move(rewardPlayer), std::move(onRewardFail));
}

void AdvManager::ShowRewardedVideoNow(AdPlacement location, std::function<void()> rewardPlayer,
                                      std::function<void()> onRewardFail) {
    ZorvLog::Info("--ShowRewardedVideo--:");
    // Read before the counter goes up below, so the first video of a session carries 0 and the
    // second 1.
    location.ViewCount = RewardedVideoAdCounter;
    rewardedVideoLastLocation = location;
    if (RewardedVideosOff()) {
        ZorvLog::Warn("User has disabled the rewarded video ads");
        // The early exits call the failure callback directly and leave the stored callbacks of any
        // earlier request untouched.
        if (onRewardFail) onRewardFail();
        return;
    }
    LastAdNetwork = AdNetwork::None;
    const bool ready = videoReady ? videoReady() : RewardedVideoAds::IsAdReady();
    if (!ready) {
        ZorvLog::Info("No rewarded video ready for " + location.Placement);
        if (onRewardFail) onRewardFail();
        CacheVideo(0.0f);
        return;
    }
    // From here the request is under way and its outcome is settled through these members. They
    // hold one request at a time, so a new one replaces the callbacks of the last. Clearing
    // awardReward keeps an old award from paying the new request.
    toReward = std::move(rewardPlayer);
    adCloseWithoutReward = std::move(onRewardFail);
    awardReward = false;
    RewardedVideoAds::OnRewarded.Add(this, [this](std::string itemId, int count) { OnRewarded(itemId, count); });
    if (LocalAnalytics::HasInstance()) LocalAnalytics::Instance()->SetIsRewardedVideoSeen(true);
    ++RewardedVideoAdCounter;
    // In the game scene the level being played is recorded; elsewhere the highest unlocked one
    // stands in for it.
    const int level = engine::SceneManager::ActiveSceneIndex() == GAME_SCENE
                          ? GlobalData::GetCurrentLevel()
                          : UnlockManager::Instance()->MaxLevelUnlocked();
    engine::ObscuredPrefs::SetInt(PP_KEY_LastLevelVideo, level);

    if (videoPlayer) {
        // The installed network answers once, with its final word.
        RewardedVideoAds::OnAdOpenedListner(AdNetwork::Unknown);
        // Shared on the heap because copies of the answer callback must see the same flag; a
        // second answer is then ignored.
        auto answered = std::make_shared<bool>(false);
        engine::Ref<AdvManager> self = this;
        videoPlayer(location, [self, answered](bool rewarded) {
            if (*answered) return;
            *answered = true;
            // The reward must be reported before the close, so that awardReward is already set
            // when the check runs.
            if (rewarded) RewardedVideoAds::OnRewardedListner("", 1);
            RewardedVideoAds::OnAdClosedListner("Installed");
            // The close has just started the delayed check. This answer is final and no late award
            // can follow, so the timer is dropped and the request settled now.
            if (self && self->rewardTween) {
                self->CancelTimer(self->rewardTween);
                self->CheckRewardStatus();
            }
        });
        return;
    }
    if (!platform::Ads::Current().Show(AdKind::Rewarded, location.Placement)) {
        // The network took it back between the readiness test and the show: the failure path, once.
        OnRewardFailedToShow("");
        rewardedVideoLastLocation = AdPlacement();
    }
}

void AdvManager::CacheVideo(float delay) {
    if (RewardedVideosOff()) return;
    // A new call replaces the pending one, so only the latest delay counts.
    CancelTimer(cacheVideo);
    engine::Ref<AdvManager> self = this;
    cacheVideo = engine::Tween::DelayedCall(gameObject(), delay, [self] {
        if (!self) return;
        // The timer has fired, so its id is cleared before anything else; a later CancelTimer must
        // not act on a spent id.
        self->cacheVideo.reset();
        ZorvLog::Info("CacheVideo : ");
        platform::Ads& network = platform::Ads::Current();
        // Tested when the timer fires, not when it was set, because a video may have arrived or
        // begun loading in between.
        if (!network.IsReady(AdKind::Rewarded) && !network.IsLoading(AdKind::Rewarded)) {
            network.Load(AdKind::Rewarded);
            // Taken from the network after the call, since Load may not leave a load in progress.
            RewardedVideoAds::isAdLoading = network.IsLoading(AdKind::Rewarded);
        }
    });
}

// Works like CacheVideo with its own timer, but the player's rewarded-video setting does not hold
// it back.
void AdvManager::CacheInterstitial(float delay) {
    CancelTimer(cacheInterstitial);
    engine::Ref<AdvManager> self = this;
    cacheInterstitial = engine::Tween::DelayedCall(gameObject(), delay, [self] {
        if (!self) return;
        self->cacheInterstitial.reset();
        platform::Ads& network = platform::Ads::Current();
        if (!network.IsReady(AdKind::Interstitial) && !network.IsLoading(AdKind::Interstitial)) {
            network.Load(AdKind::Interstitial);
            InterstitialAds::isAdLoading = network.IsLoading(AdKind::Interstitial);
        }
    });
}

// --- the network's answers ---

void AdvManager::OnInterstitialOpened(AdNetwork network) {
    ZorvLog::Info("googleads  OnInterstisialsOpen");
    AdOpen();
    adSkipCounter = 0;
    LastAdNetwork = network;
}

void AdvManager::OnInterstitialClosed() {
    ZorvLog::Info("googleads  OnInterstisialsClosed");
    AdClosed();
    interstitialLastLocation = AdPlacement();
}

void AdvManager::OnInterstitialFailedToShow(const std::string& error) {
    ZorvLog::Info("AdvManager: the interstitial failed to show: " + error);
    // Does nothing if the ad never opened, so a failure before or after the opening is handled
    // alike.
    AdClosed();
    interstitialLastLocation = AdPlacement();
}

void AdvManager::OnRewardedOpened(AdNetwork network) {
    AdOpen();
    adSkipCounter = 0;
    LastAdNetwork = network;
}

void AdvManager::OnRewardedClosed(const std::string& network) {
    AdClosed();
    // The next video is loaded after a pause, on a timer separate from the reward check below.
    CacheVideo(RECACHE_DELAY);
    CheckRewardStatusWithDelay(network);
    rewardedVideoLastLocation = AdPlacement();
}

void AdvManager::OnRewardedFailedToShow(const std::string& network, const std::string& error) {
    ZorvLog::Info("AdvManager: the rewarded video failed to show: " + error);
    AdClosed();
    // A failed show is settled at once, without the wait that follows a close.
    OnRewardFailedToShow(network);
    rewardedVideoLastLocation = AdPlacement();
}

void AdvManager::OnRewarded(const std::string&, int) {
    // Leaving the event on the first notice makes a request count one award at most. Payment waits
    // for CheckRewardStatus.
    RewardedVideoAds::OnRewarded.Remove(this);
    awardReward = true;
    // A reward reported after the close still counts when it comes within the check's second.
}

void AdvManager::OnRewardFailedToShow(const std::string&) {
    // The request is over: a late reward notice must not pay it.
    RewardedVideoAds::OnRewarded.Remove(this);
    toReward = nullptr;
    // The member is emptied before the call, so the callback can start a new request without
    // having its callbacks wiped, and a repeated failure finds nothing to call.
    if (auto fail = std::exchange(adCloseWithoutReward, nullptr)) fail();
}

void AdvManager::CheckRewardStatusWithDelay(const std::string&) {
    // Restarting the timer leaves a single check pending, counted from the latest close.
    CancelTimer(rewardTween);
    engine::Ref<AdvManager> self = this;
    rewardTween = engine::Tween::DelayedCall(gameObject(), REWARD_CHECK_DELAY, [self] {
        if (!self) return;
        self->rewardTween.reset();
        self->CheckRewardStatus();
    });
}

// Settles a closed request with at most one of its two callbacks: the reward if an award was
// noted, otherwise the failure. If the matching callback is null, as after a converted
// interstitial, nothing is called.
void AdvManager::CheckRewardStatus() {
    ZorvLog::Warn(std::string("Rewarded Ad : ") + (awardReward ? "True" : "False") +
                  "----CheckRewardStatusWithDelay---- " + (toReward ? "reward action" : "no reward action"));
    if (awardReward && toReward) {
        awardReward = false;
        // Dropped before paying, so a later failure report cannot also run the failure callback
        // for a paid request.
        adCloseWithoutReward = nullptr;
        std::exchange(toReward, nullptr)();
    } else if (!awardReward && adCloseWithoutReward) {
        ZorvLog::Info("Rewarded Video Closed in between");
        // The request ends as unpaid here, so an award arriving after the check must no longer be
        // heard.
        RewardedVideoAds::OnRewarded.Remove(this);
        toReward = nullptr;
        std::exchange(adCloseWithoutReward, nullptr)();
    }
}

// --- screen state ---

void AdvManager::AdOpen() {
    ZorvLog::Info("-- AdvManager. Ad Open ---");
    // Repeated opening reports mute the music once, which keeps Mute and UnMute in pairs.
    if (isAdShowing) return;
    if (BgMusicManager::HasInstance()) BgMusicManager::Instance()->Mute();
    isAdShowing = true;
}

void AdvManager::AdClosed() {
    ZorvLog::Info("-- AdvManager. Ad Closed ---");
    // A close or failure without a matching opening must not unmute music that this manager did
    // not mute.
    if (!isAdShowing) return;
    if (BgMusicManager::HasInstance()) BgMusicManager::Instance()->UnMute();
    isAdShowing = false;
}

void AdvManager::FakeAdClose() {
    ZorvLog::Info("Rewarded Ad : googleads OnRewardedVideoAdClosed");
    AdClosed();
    // Skips the hubs but settles the reward after the usual delay; no new video is loaded, unlike
    // in OnRewardedClosed.
    CheckRewardStatusWithDelay("FakeAds");
}

// Gives whole seconds as elapsed/limit, so 42.7 elapsed seconds read as 42 before the slash. The
// text is empty while ads are not disabled.
std::string AdvManager::GetSecondsRemainingForTest() const {
    if (!ZorvLowMemoryTrigger::HasInstance() || !AreAdsDisabled()) return {};
    const double elapsed = ZorvLowMemoryTrigger::Instance()->GetGapSeconds();
    return std::to_string(static_cast<int>(elapsed)) + "/" + std::to_string(static_cast<int>(INTERSTITIAL_DISABLE_TIMER));
}

void AdvManager::CancelTimer(std::optional<int>& timer) {
    if (timer) engine::Tween::Cancel(*timer);
    // Emptying the id makes a second cancel harmless.
    timer.reset();
}

// Clears the installed hooks, both hubs and the current network. A living manager keeps its
// counters, timers and pending callbacks.
void AdvManager::Reset() {
    videoReady = nullptr;
    videoPlayer = nullptr;
    InterstitialAds::Reset();
    RewardedVideoAds::Reset();
    platform::Ads::SetCurrent(nullptr);
}

}  // namespace Zorv
