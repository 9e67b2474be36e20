/*
 * Runs the ad streak from the entry button to the gift. Check shows or closes the button whenever
 * the component is enabled, an ad loads or an ad closes. A press opens the panel, whose button
 * starts an ad, and the ad's callback raises the stored count. The ad that fills the streak resets
 * the count, gives the gifts and starts the rest. Count and time live in preferences, so the
 * progress doesn't depend on this component or its panel.
 */
#include "Scripts/StreakVideo/StreakVideo.h"

#include <array>
#include <vector>

#include "Scripts/AppConfig.h"
#include "Scripts/GiftManager.h"
#include "Scripts/GiftUI.h"
#include "Scripts/Ads/AdvManager.h"
#include "Scripts/Ads/RewardedVideoAds.h"
#include "Scripts/UnlockManager.h"
#include "ZorvLib/Core/ZorvLog.h"
#include "ZorvLib/Core/ZorvObscuredPrefs.h"
#include "ZorvLib/Core/ZorvRandom.h"
#include "ZorvLib/Core/ZorvUnbiasedTime.h"
#include "ZorvLib/Lib/Localization/TextStrings.h"
#include "ZorvLib/Lib/Tween/TweenMe.h"
#include "ZorvLib/Lib/UI/DragDrop/Dialogs/ZorvToast.h"
#include "engine/core/GameObject.h"
#include "engine/scene/Resources.h"
#include "engine/storage/ObscuredPrefs.h"
#include "engine/storage/PlayerPrefs.h"

using GiftType = GiftManager::GiftType;

void StreakVideo::Awake() {
    if (videoBtn) button = videoBtn->GetComponent<engine::Button>();
    if (button) button->onClick.Add(this, [this] { ShowMainPanel(); });
}

void StreakVideo::OnEnable() {
    RewardedVideoAds::OnAdLoaded.Add(this, [this] { Check(); });
    RewardedVideoAds::OnAdClosed.Add(this, [this](const std::string&) { OnRewardedVideoAdClosed(); });
    Check();
}

// Takes off both handlers OnEnable added under this owner; the events are static, so they would
// otherwise keep calling a disabled component.
void StreakVideo::OnDisable() {
    RewardedVideoAds::OnAdLoaded.Remove(this);
    RewardedVideoAds::OnAdClosed.Remove(this);
}

void StreakVideo::OnRewardedVideoAdClosed() { Check(); }

void StreakVideo::Check() {
    if (!videoBtn) return;
    if (IsAvailable()) {
        videoBtn->gameObject()->SetActive(true);
        // Show runs after SetActive, since a button closed earlier may be inactive.
        videoBtn->Show();
    } else if (videoBtn->gameObject()->activeSelf()) {
        videoBtn->CloseDisable();
    }
}

bool StreakVideo::IsAvailable() const {
    // Without an UnlockManager the level is unknown, which counts as too low. Level 15 fails and
    // 16 passes.
    const UnlockManager* unlocks = UnlockManager::Instance();
    if (unlocks == nullptr || unlocks->MaxLevelUnlocked() < MIN_LEVEL) {
        ZorvLog::Info("Cannot show streak video button as current level is less than required level.");
        return false;
    }
    if (Zorv::AdvManager::IsPremiumUser()) {
        ZorvLog::Info("Cannot show streak video button as it is premium user.");
        return false;
    }
    if (!Zorv::AdvManager::HasRewardedVideo()) {
        ZorvLog::Info("Cannot show streak video button as video hasn't been cached.");
        return false;
    }
    return IsTimerUp();
}

bool StreakVideo::IsTimerUp() {
    // With no stored time the default is the earliest date, so the span is huge and the first
    // streak is open at once. After a gift at 10:00 it opens again at 13:00, as exactly three
    // hours is enough.
    const Zorv::DateTime last = Zorv::ZorvObscuredPrefs::GetTime(STREAK_VIDEO_LAST_TIME, Zorv::DateTime::MinValue);
    return (ZorvUnbiasedTime::Now() - last).TotalHours() >= STREAK_COOLDOWN_TIME;
}

void StreakVideo::ShowMainPanel() {
    // The panel is made on the first press and reused while it lives; OnAdWatched destroys it, so
    // the next press after an ad makes a new one.
    if (!mainPopup) {
        engine::GameObject* made = engine::Resources::Instantiate(RESOURCE_NAME, mainPopupParent.get());
        if (made == nullptr) {
            ZorvLog::Error("StreakVideo: the panel \"StreakVideoMainPanel\" cannot be made");
            return;
        }
        made->SetName(RESOURCE_NAME);
        made->SetActive(false);
        mainPopup = made->GetComponent<StreakVideoPopup>();
        if (!mainPopup) return;
    }
    mainPopup->gameObject()->SetActive(true);
    mainPopup->UpdateCounter(GetWatchedCount(), STREAK_MAX_WATCH_COUNT);
    if (mainPopup->watchAdBtn) {
        // A reused panel still carries the handler of its last opening. Clearing first keeps it at
        // one, so a press starts one ad.
        mainPopup->watchAdBtn->onClick.Clear();
        mainPopup->watchAdBtn->onClick.Add(this, [this] { WatchAd(); });
    }
}

int StreakVideo::GetWatchedCount() { return engine::ObscuredPrefs::GetInt(STREAK_VIDEO_WATCH_COUNT, 0); }

void StreakVideo::ResetWatchedCount() { engine::ObscuredPrefs::SetInt(STREAK_VIDEO_WATCH_COUNT, 0); }

void StreakVideo::AddToWatchCount() { engine::ObscuredPrefs::SetInt(STREAK_VIDEO_WATCH_COUNT, GetWatchedCount() + 1); }

void StreakVideo::WatchAd() {
    // The ad may end after this component is gone, so the callback holds a Ref and tests it
    // instead of using a bare pointer.
    engine::Ref<StreakVideo> self(this);
    Zorv::AdvManager::ShowRewardedVideo(Zorv::AdPlacement("StreakVideo", ""), [self] {
        if (self) self->OnAdWatched();
    }, nullptr);
}

void StreakVideo::OnAdWatched() {
    auto closePanel = [this] {
        if (!mainPopup) return;
        if (TweenMe* tween = mainPopup->GetComponent<TweenMe>()) tween->CloseDestroy();
        else engine::Object::Destroy(mainPopup->gameObject());
    };
    closePanel();
    AddToWatchCount();
    const int count = GetWatchedCount();
    // On the third ad the stored 2 becomes 3, which meets the limit; the count goes back to 0 and
    // the next streak starts at 0/3. The first and second ads only raise the count.
    if (count >= STREAK_MAX_WATCH_COUNT) {
        ResetWatchedCount();
        RewardGifts();
        // Must come before Check below, which closes the entry button only once the new time is
        // stored.
        StartTimer();
        closePanel();
        if (ZorvToast::HasInstance()) {
            ZorvToast::Instance()->Show(
                TextStrings::GetFmt(Localization::rowIds::ID_CHALLENGE_WILL_AVAILABLE, STREAK_COOLDOWN_TIME),
                TOAST_SECONDS);
        }
        Check();
    }
    // The count and the rest are what a restart must find.
    engine::PlayerPrefs::Save();
    if (mainPopup) mainPopup->UpdateCounter(GetWatchedCount(), STREAK_MAX_WATCH_COUNT);
}

void StreakVideo::RewardGifts() {
    const auto& table = AppConfig::GoldGiftStreakVideo;
    const int gems = table[static_cast<size_t>(Zorv::ZorvRandom::getRandomIndex(table))];
    GiftManager::GiftReward item = GiftManager::Instance()->GetRandomGift(false, false, true);
    // One piece of the item is given, whatever quantity the random gift came with.
    item.quantity = 1;
    const std::vector<GiftManager::GiftReward> gifts = {GiftManager::GiftReward(GiftType::GEMS, gems), item};
    // The gifts go through the gift screen when there is one, else straight to the manager, so the
    // reward doesn't depend on the screen.
    if (GiftUI::HasInstance()) GiftUI::Instance()->GiveGift(gifts, ReasonLabel::StreakVideo);
    else GiftManager::Instance()->GiveGifts(gifts, ReasonLabel::StreakVideo);
}

void StreakVideo::StartTimer() { Zorv::ZorvObscuredPrefs::SetTime(STREAK_VIDEO_LAST_TIME, ZorvUnbiasedTime::Now()); }
