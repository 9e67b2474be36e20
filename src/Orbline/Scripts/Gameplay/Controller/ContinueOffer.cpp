/*
 * Runs the menu that offers more balls for gems, a free continue, a rewarded video or a purchase.
 * LevelStarted picks the price step, and Show fixes the price, starts listening for awarded
 * products and announces the menu. Each path that succeeds adds balls and ends in Continue, which
 * closes the menu and resumes the level, while ClosePressed leads to the game over. Video and
 * purchase answer later, so canClose and purchased carry their state until then.
 */
#include "Orbline/Scripts/Gameplay/Controller/ContinueOffer.h"

#include <algorithm>
#include <array>

#include "Orbline/Scripts/Gameplay/Controller/GameplayController.h"
#include "Orbline/Scripts/Gameplay/GlobalData.h"
#include "Orbline/Scripts/Gameplay/LevelPlayerPrefs.h"
#include "Scripts/Ads/AdvManager.h"
#include "Scripts/AppConfig.h"
#include "ZorvLib/Lib/Currency/BillingManager.h"
#include "Scripts/ItemManager.h"
#include "Scripts/Shop/AgeGateManager.h"
#include "Scripts/UnlockManager.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"

namespace {

constexpr std::array<const char*, ContinueOffer::CONTINUE_PACK_COUNT> PACKS = {"ContinuePack1", "ContinuePack2",
                                                                             "ContinuePack3", "ContinuePack4"};
constexpr int LAST_STEP = static_cast<int>(AppConfig::ContinueCost.size()) - 1;

int MaxLevelUnlocked() {
    if (UnlockManager::HasInstance()) return UnlockManager::Instance()->MaxLevelUnlocked();
    // Without an UnlockManager instance the stored level is used, clamped because it may lie
    // outside the valid range.
    return std::clamp(LevelPlayerPrefs::GetMaxUnlockedLevel(), 1, UnlockManager::MAX_LEVEL);
}

}  // namespace

// The menu may still be open when the offer is destroyed; without this the subscription would keep
// a callback to a dead object.
ContinueOffer::~ContinueOffer() { Zorv::BillingManager::ProductAwarded.Remove(this); }

// Counts the tiers strictly below the level: 300 passes only 100 and gives step 1, 301 gives step
// 2.
int ContinueOffer::StartingStep(int level) {
    int count = 0;
    for (int tier : {100, 300, 500, 700, 900}) count += level > tier ? 1 : 0;
    return std::clamp(count, 0, LAST_STEP);
}

int ContinueOffer::Price(int step, float factor) {
    const int cost = AppConfig::ContinueCost[static_cast<size_t>(std::clamp(step, 0, LAST_STEP))];
    // The cast drops the fraction before the cap applies: a cost of 15 at factor 1.5 gives 22.
    return std::min(AppConfig::MAX_CONTINUE_COST, static_cast<int>(factor * static_cast<float>(cost)));
}

void ContinueOffer::LevelStarted() { continueCounter = StartingStep(GlobalData::GetCurrentLevel()); }

void ContinueOffer::Show() {
    isOpen = true;
    escapeSwallowed = false;
    canClose = true;
    // Fixed for this showing: ContinuePressed charges this value and does not compute the price
    // again.
    continuePrice = Price(continueCounter, AppConfig::ConfigAdjustFactor());
    engine::Log::Info("Continue Cost : " + std::to_string(continuePrice));
    // Must be known before gemsSuffice, since a free continue counts as affordable whatever the
    // gem balance.
    freeContinue = FreeContinueLeft();
    gemsSuffice = freeContinue || ItemManager::Gems >= continuePrice;
    Zorv::BillingManager::ProductAwarded.Add(this, [this](const std::string& id) { OnPurchaseCompleted(id); });
    // Drawn anew at each showing; IAPPressed sells this pack and OnPurchaseCompleted accepts no
    // other.
    packId = PACKS[static_cast<size_t>(engine::Random::Range(0, CONTINUE_PACK_COUNT))];
    showIapButton = MaxLevelUnlocked() > SHOW_IAP_LEVEL;
    Announce();
}

// Also called while the menu is open, to show the price once a free continue has gone. packId must
// be one of PACKS, as an unknown id would index past the table's end.
void ContinueOffer::Announce() {
    GameplayEvent& e = controller.EmitEvent(GameplayEventKind::ContinueMenuShown);
    e.value = continuePrice;
    e.x = gemsSuffice ? 1 : 0;
    e.y = showIapButton ? 1 : 0;
    e.text = PACKS[static_cast<size_t>(std::find(PACKS.begin(), PACKS.end(), packId) - PACKS.begin())];
}

void ContinueOffer::Hide() {
    isOpen = false;
    freeContinue = false;
    Zorv::BillingManager::ProductAwarded.Remove(this);
}

// The menu is closed first, so isOpen is already false when the controller resumes the level.
void ContinueOffer::Continue() {
    Hide();
    controller.Emit(GameplayEventKind::ContinueMenuHidden);
    controller.GameContinued();
}

bool ContinueOffer::FreeContinueLeft() const {
    const GameplayHooks& hooks = controller.hooks;
    // Both hooks must be set: a free continue that could be offered but not used up does not
    // count.
    return hooks.freeContinueAvailable && hooks.useFreeContinue && hooks.freeContinueAvailable();
}

// Answers true only when the level goes on. In the other cases no balls are added and the menu
// stays open.
bool ContinueOffer::ContinuePressed() {
    if (!isOpen) return false;
    if (freeContinue) {
        if (!FreeContinueLeft()) {
            // Gone while the menu stood (the pass ended): the player sees the price before paying it.
            engine::Log::Info("ContinueOffer: the free continue is no longer there; the price shows");
            freeContinue = false;
            gemsSuffice = ItemManager::Gems >= continuePrice;
            Announce();
            return false;
        }
        controller.hooks.useFreeContinue();
    } else {
        ItemManager* items = ItemManager::Instance();
        // The gems must be spent before any balls are added; a missing ItemManager is treated like
        // too few gems, and both open the gem shop.
        if (items == nullptr || !items->TrySpendGems(continuePrice, ReasonLabel::ContinueBuy)) {
            controller.Emit(GameplayEventKind::GemShopOpened);
            return false;
        }
    }
    controller.AddMoreBall(AppConfig::CONTINUE_BALLS);
    GameplayEvent& toast = controller.EmitEvent(GameplayEventKind::Toast);
    toast.text = "ID_ADDED_BALLS";
    toast.value = AppConfig::CONTINUE_BALLS;
    toast.amount = GameplayController::TOAST_SECONDS;
    // The next showing costs one step more, until the last step is reached.
    continueCounter = std::min(continueCounter + 1, LAST_STEP);
    Continue();
    return true;
}

void ContinueOffer::RewardedVideoPressed() {
    if (!isOpen || !canClose) return;
    // Doubles as a lock: until the video answers, a second press and ClosePressed are both
    // ignored.
    canClose = false;
    // The answer may come after the level is gone: the token tells.
    std::weak_ptr<bool> alive = controller.aliveToken;
    Zorv::AdvManager::ShowRewardedVideo(
        Zorv::AdPlacement("Continue", ""),
        [this, alive] {
            // The menu may have closed through another path meanwhile, for instance a gem
            // continue; the reward is then not applied to it.
            if (alive.expired() || !isOpen) return;
            canClose = true;
            controller.AddMoreBall(AppConfig::CONTINUE_BALLS);
            continueCounter = std::min(continueCounter + 1, LAST_STEP);
            Continue();
        },
        [this, alive] {
            // Without its reward the player may decline again instead of being held in the menu.
            if (alive.expired()) return;
            canClose = true;
        });
}

void ContinueOffer::IAPPressed() {
    if (!isOpen) return;
    if (!Zorv::BillingManager::IsBillingConnected()) {
        controller.Emit(GameplayEventKind::EnableBillingAsked);
        return;
    }
    // Set before the age gate opens, so that an award arriving at once is already recognised. No
    // balls are added here.
    purchased = true;
    AgeGateManager::ShowAgeGate(packId, packId + "_Purchased");
}

// Awards of other products, or without a preceding IAPPressed, are ignored. Unlike the gem and
// video paths, this one leaves continueCounter as it is.
void ContinueOffer::OnPurchaseCompleted(const std::string& productId) {
    if (!purchased || productId != packId) return;
    // The menu is held from here until the delayed step below adds the balls and continues.
    escapeSwallowed = true;
    canClose = false;
    controller.timeline.After(PURCHASE_CONTINUE_DELAY, LevelTimeline::Tag::Continue, [this] {
        purchased = false;
        controller.AddMoreBall(AppConfig::CONTINUE_BALLS);
        escapeSwallowed = false;
        canClose = true;
        Continue();
    });
}

void ContinueOffer::ClosePressed() {
    if (!isOpen || !canClose) return;
    // Hiding first makes a second press return early, so the close hook is asked only once per
    // showing.
    Hide();
    std::weak_ptr<bool> alive = controller.aliveToken;
    // The hook may call this after its closing work, when the level may already be gone, hence the
    // token check. Without a hook it runs at once.
    auto done = [this, alive] {
        if (!alive.expired()) controller.GameOverAfterContinue();
    };
    if (controller.hooks.continueMenuClose) {
        controller.hooks.continueMenuClose(done);
    } else {
        done();
    }
}
