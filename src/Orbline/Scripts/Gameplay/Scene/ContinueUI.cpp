/*
 * Runs the continue dialog after a defeat: it prices the offer, counts down, and turns a choice
 * into extra shots or the end of the level. OnEnable prepares each showing from continueCounter,
 * which LevelStarted sets and each successful continue advances. Gems and a watched video both end
 * in Continued, while closing, the timeout and a video without reward end in
 * GameOverAfterContinue. closing_ blocks further choices once the close has begun, and the timer
 * is stopped before any path leaves the dialog.
 */
#include "Orbline/Scripts/Gameplay/Scene/ContinueUI.h"

#include <algorithm>

#include "Localization/Localization.h"
#include "Orbline/Scripts/Gameplay/Controller/GameplayController.h"
#include "Orbline/Scripts/Gameplay/GlobalData.h"
#include "Orbline/Scripts/Gameplay/LevelPlayerPrefs.h"
#include "Orbline/Scripts/Gameplay/Scene/CountdownTimer.h"
#include "Orbline/Scripts/Gameplay/Scene/GameSceneController.h"
#include "Orbline/Scripts/Gameplay/Scene/GameplayControllerComponent.h"
#include "Scripts/AppConfig.h"
#include "Scripts/Ads/AdvManager.h"
#include "Scripts/ItemManager.h"
#include "Scripts/UnlockManager.h"
#include "ZorvLib/Core/LocalAnalytics.h"
#include "ZorvLib/Core/ZorvLog.h"
#include "ZorvLib/Lib/Localization/TextStrings.h"
#include "ZorvLib/Lib/Tween/PlaneTweener.h"
#include "ZorvLib/Lib/UI/DragDrop/Dialogs/ZorvToast.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"

namespace {

constexpr int STEPS = static_cast<int>(AppConfig::ContinueCost.size());

// Prefers the live manager and falls back to the stored preference when no manager exists.
int MaxLevelUnlocked() {
    if (UnlockManager::HasInstance()) return UnlockManager::Instance()->MaxLevelUnlocked();
    return LevelPlayerPrefs::GetMaxUnlockedLevel();
}

}  // namespace

// Counts the tiers strictly below the level, so later levels start at a dearer or later price
// step: level 100 gives 0, 101 gives 1, 250 gives 2, and anything above 500 gives 5.
int ContinueUI::StartingStep(int level) {
    int count = 0;
    for (int tier : {100, 200, 300, 400, 500}) count += level > tier ? 1 : 0;
    return count;
}

int ContinueUI::Price(int step, float factor) {
    // The clamp keeps an out-of-range step on the first or last entry, so the table is never read
    // outside its bounds.
    const int cost = AppConfig::ContinueCost[static_cast<size_t>(std::clamp(step, 0, STEPS - 1))];
    // The fraction is cut off, not rounded: a cost of 75 at factor 0.5 would give 37.
    return static_cast<int>(factor * static_cast<float>(cost));
}

GameplayController* ContinueUI::Rules() {
    return GameplayControllerComponent::HasInstance() ? GameplayControllerComponent::Instance()->rules() : nullptr;
}

void ContinueUI::LevelStarted() { continueCounter = StartingStep(GlobalData::GetCurrentLevel()); }

bool ContinueUI::VideoOffered() const {
    // The level must be above VIDEO_MIN_LEVEL; reaching it exactly is not enough. A used video
    // rules out another one.
    if (videoUsed || MaxLevelUnlocked() <= VIDEO_MIN_LEVEL) return false;
    const int64_t spent =
        Zorv::LocalAnalytics::HasInstance() ? Zorv::LocalAnalytics::Instance()->GetDollarsInAppPurchase() : 0;
    // Spending exactly MAX_PURCHASE_AMOUNT still qualifies. With no analytics instance the amount
    // counts as 0, so this test does not hold the video back.
    return spent <= MAX_PURCHASE_AMOUNT && Zorv::AdvManager::HasRewardedVideo();
}

void ContinueUI::RefreshVideoButton() {
    if (rewardedAd) rewardedAd->gameObject()->SetActive(VideoOffered());
    if (rewardedBallsText) rewardedBallsText->SetText("+" + std::to_string(videoBalls));
}

void ContinueUI::OnEnable() {
    // Released here because ClosePressed leaves it set; without this a dialog shown again would
    // ignore its buttons.
    closing_ = false;
    continuePrice = Price(continueCounter, AppConfig::ConfigAdjustFactor());
    if (costText) costText->SetText(std::to_string(continuePrice));
    // 0 means no reward has been drawn yet. Once drawn, the number is kept, so showing the dialog
    // again does not roll a new one.
    if (videoBalls == 0) {
        const auto& balls = AppConfig::CONTINUE_REWARDED_VIDEO_BALLS;
        videoBalls = balls[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(balls.size())))];
    }
    RefreshVideoButton();
    engine::Ref<ContinueUI> self = this;
    // Running out of time counts as declining. The reference is tested because the timer may fire
    // after the dialog is gone.
    if (countdownTimer) countdownTimer->StartTimer(CONTINUE_TIME, [self] {
        if (self) self->ClosePressed();
    });
}

// Common end of the gem and video paths, called after payment or reward. The shots are added and
// the dialogs hidden before GameContinued, and events are dispatched last, when the rules are back
// in play.
void ContinueUI::Continued(int balls) {
    GameplayController* rules = Rules();
    if (rules == nullptr) return;
    rules->AddMoreBall(balls);
    if (ZorvToast::HasInstance())
        ZorvToast::Instance()->Show(TextStrings::GetFmt(Localization::rowIds::ID_ADDED_BALLS, balls),
                                    GameplayController::TOAST_SECONDS);
    // The next continue in this level uses the next price step; after the last one, STEPS - 1, it
    // wraps to 0.
    continueCounter = (continueCounter + 1) % STEPS;
    gameObject()->SetActive(false);
    if (GameSceneController::HasInstance()) {
        if (auto& menu = GameSceneController::Instance()->NewContinueMenu) menu->SetActive(false);
    }
    rules->continueOffer.Hide();
    rules->GameContinued();
    if (GameplayControllerComponent::HasInstance()) GameplayControllerComponent::Instance()->DispatchEvents();
}

void ContinueUI::ContinuePressed() {
    if (closing_) return;
    ItemManager* items = ItemManager::Instance();
    // Charges the price computed in OnEnable, the same one shown on the button. A missing item
    // manager is treated like too few gems.
    if (items == nullptr || !items->TrySpendGems(continuePrice, ReasonLabel::ContinueBuy)) {
        // Stopped so that the countdown cannot decline the offer while the player is in the shop.
        if (countdownTimer) countdownTimer->Stop();
        GameSceneController::OpenPopup(GameSceneController::DIAMOND_SHOP);
        return;
    }
    if (countdownTimer) countdownTimer->Stop();
    Continued(AppConfig::CONTINUE_BALLS);
}

void ContinueUI::RewardedVideoPressed() {
    if (closing_ || !VideoOffered()) return;
    // Set before the video is shown, so one that ends without its reward uses up the offer too.
    videoUsed = true;
    if (countdownTimer) countdownTimer->Stop();
    gameObject()->SetActive(false);
    engine::Ref<ContinueUI> self = this;
    // Copied so that the callback grants the number on offer at the tap.
    const int balls = videoBalls;
    Zorv::AdvManager::ShowRewardedVideo(
        Zorv::AdPlacement("Continue", ""),
        [self, balls] {
            if (self) self->Continued(balls);
        },
        [self] {
            // The dialog is already gone: without the reward the level ends as if the player had declined.
            if (!self) return;
            ZorvLog::Info("ContinueUI: the video ended without its reward; the level ends");
            if (GameplayController* rules = Rules()) rules->GameOverAfterContinue();
            if (GameplayControllerComponent::HasInstance()) GameplayControllerComponent::Instance()->DispatchEvents();
        });
}

void ContinueUI::ClosePressed() {
    if (closing_) return;
    closing_ = true;
    if (countdownTimer) countdownTimer->Stop();
    engine::Ref<ContinueUI> self = this;
    // The reference guards just the hiding: the level is ended even if the dialog object no longer
    // exists by the time the animation finishes.
    auto done = [self] {
        if (self) self->gameObject()->SetActive(false);
        if (GameplayController* rules = Rules()) rules->GameOverAfterContinue();
        if (GameplayControllerComponent::HasInstance()) GameplayControllerComponent::Instance()->DispatchEvents();
    };
    // With a tweener and an active dialog, the level ends after the close animation; otherwise it
    // ends immediately.
    if (tweener && gameObject()->activeInHierarchy()) {
        tweener->Close(done);
    } else {
        done();
    }
}
