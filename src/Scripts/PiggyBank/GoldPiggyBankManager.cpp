/*
 * Keeps one gold bank in `piggyBankModel`, mirrors it to the protected store, and moves it from
 * filling through its timed offer to payout or loss. A win first fixes its amount in
 * SetCoinsToBeAdded, then AddCoinsBaseOnStar puts that amount in; a bank that fills gets its
 * closing timer. Check, run at start and on map loads, reads the stored bank and replaces one that
 * is finished. Purchases pass through CapturePurchase and later OnPiggyPurchaseSuccess, which pays
 * the recorded bank. Changes to the model end in Save, which also renews the reminder.
 */
#include "Scripts/PiggyBank/GoldPiggyBankManager.h"

#include <algorithm>
#include <cmath>

#include "Orbline/Scripts/Gameplay/GlobalData.h"
#include "Scripts/AppConfig.h"
#include "Scripts/ItemManager.h"
#include "Scripts/Notifications/LocalNotifications.h"
#include "Scripts/PiggyBank/PiggyBankManager.h"
#include "Scripts/ReasonLabel.h"
#include "Scripts/Special/WinMenuUI.h"
#include "Scripts/UnlockManager.h"
#include "ZorvLib/Core/ZorvEventManager.h"
#include "ZorvLib/Core/ZorvExtensions.h"
#include "ZorvLib/Core/ZorvLog.h"
#include "ZorvLib/Core/ZorvUnbiasedTime.h"
#include "ZorvLib/Lib/Singletons/Constants.h"
#include "ZorvLib/Serializers/ZorvJsonConvert.h"
#include "ZorvLib/Serializers/ZorvSerializer.h"
#include "engine/components/Tween.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/ObscuredPrefs.h"
#include "engine/storage/PlayerPrefs.h"

namespace {

const char* BankName(GoldPiggyBankManager::Bank bank) {
    return bank == GoldPiggyBankManager::Bank::Event ? "Event" : "Gold";
}

}  // namespace

// ---- life ------------------------------------------------------------------------------------------------------

void GoldPiggyBankManager::Init() {
    // The id outlives the run so that a reminder scheduled earlier can still be cancelled; -1
    // means none is known.
    notificationId = engine::ObscuredPrefs::GetInt(PIGGY_BANK_NOTIFICATION_ID_KEY, -1);
    engine::SceneManager::sceneLoaded.Add(this, [this](int index) {
        if (index == Zorv::Constants::Levels::MAP) Check();
        // The win screen reads the coins of this level only: a replayed level adds none.
        if (index == Zorv::Constants::Levels::GAME) coinAdded = 0;
    });
    // This hook captures nothing and asks HasInstance first, so it stays callable after the
    // manager is destroyed. The free bank reports 0 even when coins went into it.
    WinMenuUI::PiggyCoinsAdded = [] {
        if (!HasInstance() || !IsUnlocked()) return 0;
        const GoldPiggyBankManager* bank = Instance();
        return bank->IsFreePiggyBank() ? 0 : bank->coinAdded;
    };
    Check();
}

void GoldPiggyBankManager::OnDestroy() {
    engine::SceneManager::sceneLoaded.Remove(this);
    ZorvSingletonUpdater::OnDestroy();
}

// ---- queries ---------------------------------------------------------------------------------------------------

bool GoldPiggyBankManager::IsBankOpen() {
    const bool due = Zorv::ZorvEventManager::Instance()->IsReady(PIGGY_READY_KEY, true);
    PiggyBankManager* event = PiggyBankManager::Instance();
    return due && !(event != nullptr && event->IsPiggyLive());
}

// The two gates use different numbers: while a level is played, level 11 is the first that passes;
// elsewhere the highest unlocked level must be at least 12.
bool GoldPiggyBankManager::IsUnlocked() {
    if (!IsBankOpen()) return false;
    if (Zorv::Constants::Levels::IsGame()) return GlobalData::GetCurrentLevel() > LOCKED_UP_TO_IN_GAME;
    const UnlockManager* unlocks = UnlockManager::Instance();
    return unlocks != nullptr && unlocks->MaxLevelUnlocked() > LOCKED_UP_TO_ON_MAP;
}

// A shut bank never counts as full, whatever it holds, so code that adds coins must test
// IsBankOpen as well.
bool GoldPiggyBankManager::IsPiggyBankFull() const { return piggyBankModel && IsBankOpen() && piggyBankModel->IsFull(); }

bool GoldPiggyBankManager::IsPiggyBankHalfFull() const {
    return piggyBankModel && IsBankOpen() && piggyBankModel->IsHalfFull();
}

// MinValue stands for "no timer". The model's own IsExpired is true for that value, so the expiry
// queries below test this first.
bool GoldPiggyBankManager::IsClosingTimerStart() const {
    return piggyBankModel && piggyBankModel->AvailableDuration != Zorv::DateTime::MinValue;
}

bool GoldPiggyBankManager::IsExpired() const { return IsClosingTimerStart() && piggyBankModel->IsExpired(); }

bool GoldPiggyBankManager::IsFinalOfferSaw() const { return IsClosingTimerStart() && piggyBankModel->IsExpiredShown; }

Zorv::TimeSpan GoldPiggyBankManager::GetRemainingAvailability() const {
    if (!IsClosingTimerStart()) return Zorv::TimeSpan{};
    return piggyBankModel->AvailableDuration - ZorvUnbiasedTime::UtcNow();
}

// A free bank must be full, a paid one at least half full. The half is not rounded down: a
// capacity of 35 gives 17.5, so 18 coins are needed. Expiry is not tested, which lets the
// last-chance offer still be bought.
bool GoldPiggyBankManager::CanBreakPiggy() const {
    if (!IsBankOpen() || !piggyBankModel) return false;
    if (piggyBankModel->IsFree) return piggyBankModel->IsFull();
    return static_cast<double>(piggyBankModel->MaxCoin) * 0.5 <= static_cast<double>(piggyBankModel->Coins);
}

// ---- the bank's life -------------------------------------------------------------------------------------------

void GoldPiggyBankManager::Check() {
    if (!IsBankOpen()) {
        const Zorv::TimeSpan left = Zorv::ZorvEventManager::Instance()->GetTimeRemaining(PIGGY_READY_KEY);
        ZorvLog::Info("Bank is not open remaining Time : " + ZorvExtensions::ToZorvString(left));
        return;
    }
    const std::string stored = engine::ObscuredPrefs::GetString(PIGGY_BANK_MODEL_KEY, "");
    if (stored.empty()) {
        // The first bank starts two coins short, so even a one-star win, worth 2, fills it.
        CreateNewPiggyBank(AppConfig::GoldPiggyBankTutorial - 2, AppConfig::GoldPiggyBankTutorial, true);
        return;
    }
    // The stored text is read only when no bank is in memory; after that the copy in memory is the
    // one that counts.
    if (!piggyBankModel) {
        piggyBankModel = Zorv::ZorvJsonConvert::Deserialize<std::optional<GoldPiggyBankModel>>(stored, std::nullopt);
        if (!piggyBankModel) ZorvLog::Error(TypeLabel() + ": the stored bank cannot be read; a new empty bank starts");
    }
    // An expired bank is kept until its last-chance offer was closed, so the player still gets to
    // see that offer. Once both hold, the new bank starts at 0 and the old coins are gone.
    if (!piggyBankModel || piggyBankModel->IsCoinCollected ||
        (piggyBankModel->IsExpired() && piggyBankModel->IsExpiredShown)) {
        CreateNewPiggyBank(0, AppConfig::GoldPiggyBankMaxCoins, false);
        return;
    }
    // From here on only a full paid bank without a timer is left to handle. A running timer is not
    // touched, or every map load would push the closing time back by an hour.
    if (!IsPiggyBankFull() || IsClosingTimerStart()) return;
    if (piggyBankModel->IsFree) return;
    piggyBankModel->SetAvailability(EXPIRE_DURATION_SEC);
    Save();
    ZorvLog::Info(TypeLabel() + ": the full bank's offer closes at " +
                  ZorvExtensions::ToIsoString(piggyBankModel->AvailableDuration));
}

// The whole model is replaced, so timer, highlight and shown flags fall back to their defaults
// along with the coins.
void GoldPiggyBankManager::CreateNewPiggyBank(int startCoin, int maxCoin, bool free) {
    piggyBankModel = GoldPiggyBankModel(startCoin, maxCoin, free);
    Save();
}

void GoldPiggyBankManager::CreateNewPiggy() { CreateNewPiggyBank(0, AppConfig::GoldPiggyBankMaxCoins, false); }

void GoldPiggyBankManager::SetCoinsToBeAdded(int stars) {
    // Stars become an index clamped to 0..2: 3 stars give index 2 and 6 coins, while 0 stars give
    // -1, clamped to 0, and 2 coins. Must run before AddCoinsBaseOnStar, which adds whatever is
    // stored here.
    coinAdded = IsPiggyBankFull() ? 0 : coinsToAdd[std::clamp(stars - 1, 0, 2)];
}

void GoldPiggyBankManager::AddCoinsBaseOnStar(int stars) {
    (void)stars;  // the amount was chosen with the stars already
    // A shut bank takes no coins.
    if (!piggyBankModel || !IsBankOpen() || IsPiggyBankFull()) return;
    // Taken before the coins go in, so PreviousCoins and CollectedCoin give the counts on both
    // sides of the win.
    previousCount = piggyBankModel->Coins;
    piggyBankModel->AddCoins(coinAdded);
    ArmWhenFull();
    Save();
}

// Leaves `coinAdded` and `previousCount` alone, so the figures of the last win are not disturbed.
void GoldPiggyBankManager::AddCoins(int coins) {
    if (!piggyBankModel || !IsBankOpen() || IsPiggyBankFull()) return;
    piggyBankModel->AddCoins(coins);
    ArmWhenFull();
    Save();
}

// Needs a bank in memory. Callers turn away a bank that is already full, so the timer starts once,
// on the addition that fills it, and they save afterwards so that the closing time is stored too.
void GoldPiggyBankManager::ArmWhenFull() {
    if (piggyBankModel->IsFull() && !piggyBankModel->IsFree) piggyBankModel->SetAvailability(EXPIRE_DURATION_SEC);
}

void GoldPiggyBankManager::SetFullHighlight(bool show) {
    if (!piggyBankModel) {
        ZorvLog::Error(TypeLabel() + ": no bank to highlight");
        return;
    }
    piggyBankModel->IsHighlightedForFull = show;
    Save();
}

void GoldPiggyBankManager::CloseBank() {
    Zorv::ZorvEventManager::Instance()->ResetRegisterEventHours(PIGGY_READY_KEY,
                                                                static_cast<float>(BANK_CLOSE_DURATION_HOUR));
    // Together with the passed closing time this flag makes the first Check after reopening start
    // a fresh bank. It is set before the event is raised, so listeners already see it.
    if (piggyBankModel) piggyBankModel->IsExpiredShown = true;
    onCloseBank.Invoke();
    Save();
}

// ---- breaking --------------------------------------------------------------------------------------------------

void GoldPiggyBankManager::CapturePurchase(Bank bank) {
    engine::ObscuredPrefs::SetString(PIGGY_PURCHASE_BANK_KEY, BankName(bank));
    // Written out at once, because the grant may arrive only in a later run of the app. A newer
    // request overwrites the older one.
    engine::PlayerPrefs::Save();
    ZorvLog::Info(TypeLabel() + ": a piggy-bank purchase was asked for the " + BankName(bank) + " bank");
}

GoldPiggyBankManager::Bank GoldPiggyBankManager::PurchaseBank() const {
    const std::string captured = engine::ObscuredPrefs::GetString(PIGGY_PURCHASE_BANK_KEY, "");
    if (captured == "Event") return Bank::Event;
    if (captured == "Gold") return Bank::Gold;
    if (!captured.empty()) ZorvLog::Error(TypeLabel() + ": unknown piggy purchase bank \"" + captured + "\"");
    // No request on record (a purchase made elsewhere, or redelivered after a reinstall): the bank the player
    // could buy out now. The gold bank is shut while the event bank is live.
    const PiggyBankManager* event = PiggyBankManager::HasInstance() ? PiggyBankManager::Instance() : nullptr;
    const bool eventBuyable =
        event != nullptr && event->IsModelActive() && (event->IsPiggyLive() || event->CanPurchaseOldPiggyDeal);
    // The event bank is chosen only if it can be bought and the gold bank cannot be broken; in
    // every other case, even when neither is buyable, the answer is Gold.
    return eventBuyable && !CanBreakPiggy() ? Bank::Event : Bank::Gold;
}

void GoldPiggyBankManager::OnPiggyPurchaseSuccess(bool rewardUser) {
    if (!rewardUser) {
        // Only the free bank breaks without a purchase, and only once it is full.
        if (!piggyBankModel || !piggyBankModel->IsFree || !piggyBankModel->IsFull()) {
            ZorvLog::Warn(TypeLabel() + ": no full free bank to break");
            return;
        }
        ClearTutorialFlagLater();
        if (ItemManager* items = ItemManager::Instance()) {
            items->AddGems(AppConfig::GoldPiggyBankTutorial, ReasonLabel::GoldPiggyBank);
        }
        // The new paid bank must be in place before the event is raised: the bank's screen refuses
        // to close while the current bank is free.
        CreateNewPiggy();
        OnPiggyBankPurchased.Invoke(false);
        return;
    }
    const Bank bank = PurchaseBank();
    // Removed right after reading, so this choice cannot steer a later purchase that has no record
    // of its own.
    engine::ObscuredPrefs::DeleteKey(PIGGY_PURCHASE_BANK_KEY);
    ClearTutorialFlagLater();
    if (bank == Bank::Event) {
        PiggyBankManager* event = PiggyBankManager::Instance();
        if (event == nullptr || !event->IsModelActive()) {
            ZorvLog::Error(TypeLabel() + ": a piggy purchase for the event bank found no event bank; nothing to pay");
            return;
        }
        // The amount is read before the event bank is told of the purchase below, since that call
        // ends the bank being paid.
        const int coins = event->GetCollectedCoins();
        lastRewardedCoins = coins;
        ZorvLog::Info(TypeLabel() + ": the event bank pays " + std::to_string(coins) + " gems");
        if (ItemManager* items = ItemManager::Instance()) items->AddGems(coins, ReasonLabel::GoldPiggyBank);
        event->OnPiggyPurchaseSuccess();
        return;
    }
    PayGoldBank();
}

void GoldPiggyBankManager::PayGoldBank() {
    if (!piggyBankModel) {
        // A shut bank was never read this run: the purchase still pays what it holds.
        piggyBankModel = Zorv::ZorvJsonConvert::Deserialize<std::optional<GoldPiggyBankModel>>(
            engine::ObscuredPrefs::GetString(PIGGY_BANK_MODEL_KEY, ""), std::nullopt);
    }
    if (!piggyBankModel) {
        ZorvLog::Error(TypeLabel() + ": a piggy purchase found no gold bank; nothing to pay");
        return;
    }
    // Noted before CreateNewPiggy puts an empty bank in its place. The amount stays available
    // through GetLastRewardedCoins for screens that show it later.
    lastRewardedCoins = piggyBankModel->Coins;
    ZorvLog::Info(TypeLabel() + ": the gold bank pays " + std::to_string(lastRewardedCoins) + " gems");
    if (ItemManager* items = ItemManager::Instance()) items->AddGems(lastRewardedCoins, ReasonLabel::GoldPiggyBank);
    CreateNewPiggy();
    OnPiggyBankPurchased.Invoke(true);
}

void GoldPiggyBankManager::ClearTutorialFlagLater() {
    engine::Tween::DelayedCall(
        gameObject(), TUTORIAL_FLAG_CLEAR_DELAY,
        [] {
            // The pointer is looked up when the delay ends, not when it starts, so a flag
            // installed or withdrawn in between is respected.
            if (showingPiggyTutorial != nullptr) *showingPiggyTutorial = false;
        },
        true);
}

// ---- saving and the reminder -----------------------------------------------------------------------------------

void GoldPiggyBankManager::Save() {
    ZorvSingletonUpdater::Save();
    if (!piggyBankModel) return;
    StoreModel();
    ScheduleNotification();
}

void GoldPiggyBankManager::StoreModel() {
    std::string text;
    // If the bank cannot be turned into text, the text stored before stays as it is.
    if (Zorv::ZorvJsonConvert::TrySerializeObject(*piggyBankModel, Zorv::Formatting::None,
                                                   Zorv::JsonSerializerSettings{}, text)) {
        engine::ObscuredPrefs::SetString(PIGGY_BANK_MODEL_KEY, text);
    }
}

void GoldPiggyBankManager::ScheduleNotification() {
    // The model's IsExpired is also true without a timer, so a full free bank, which never gets
    // one, leaves here.
    if (!piggyBankModel || !piggyBankModel->IsFull() || piggyBankModel->IsExpired()) return;
    Zorv::LocalNotifications* notices =
        Zorv::LocalNotifications::HasInstance() ? Zorv::LocalNotifications::Instance() : nullptr;
    // Every Save comes through here, so the previous reminder is cancelled before another is
    // scheduled; otherwise they would pile up.
    if (notificationId != -1 && notices != nullptr) notices->CancelLocalNotification(notificationId);
    const double left = GetRemainingAvailability().TotalSeconds();
    // Right after filling, about 3600 s remain and a reminder is scheduled; with 300 s left, below
    // the limit of 360, none is.
    if (left < MIN_REMINDER_SEC) return;
    if (notices == nullptr) return;
    notificationId = notices->SchedulePiggyBank(static_cast<int>(left));
    engine::ObscuredPrefs::SetInt(PIGGY_BANK_NOTIFICATION_ID_KEY, notificationId);
}
