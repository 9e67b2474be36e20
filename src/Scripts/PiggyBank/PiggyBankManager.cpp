/*
 * Runs the timed event bank, which takes a share of spent gems as coins. One stored model holds
 * the coins, the end date and the popup flags; Init picks it up at start, Initialize offers the
 * ended bank or begins a new event, and AddCoins feeds it through the spend listener. ZorvUpdate
 * watches for the end and opens the final offer, which a purchase or SetPiggyEndPopUpShown closes.
 */
#include "Scripts/PiggyBank/PiggyBankManager.h"

#include <algorithm>
#include <cmath>

#include "Scripts/ItemManager.h"
#include "Scripts/Notifications/LocalNotifications.h"
#include "Scripts/UnlockManager.h"
#include "ZorvLib/Core/ZorvEventManager.h"
#include "ZorvLib/Core/ZorvJsonPrefs.h"
#include "ZorvLib/Core/ZorvLog.h"
#include "ZorvLib/Core/ZorvUnbiasedTime.h"
#include "ZorvLib/Lib/Currency/ProductIds.h"
#include "engine/storage/ObscuredPrefs.h"

namespace {
constexpr float LOW_RATE = 0.2f;
constexpr float HIGH_RATE = 0.1f;
}  // namespace

void PiggyBankManager::Init() {
    notificationId = engine::ObscuredPrefs::GetInt(PIGGY_BANK_NOTIFICATION_ID_KEY, -1);
    if (engine::ObscuredPrefs::HasKey(PIGGY_BANK_MODEL_KEY)) {
        // Read as an optional, so an unreadable record leaves no model here, whereas ReadModel
        // puts a fresh one in its place.
        piggyBankModel = Zorv::ZorvJsonPrefs::DeserializeObscuredPrefs<std::optional<PiggyBankModel>>(
            PIGGY_BANK_MODEL_KEY, std::nullopt);
    }
    // An event of an earlier run goes on: it keeps the gold bank shut and keeps its cashback.
    if (IsPiggyLive() && MaxLevelUnlocked() > LOCKED_UP_TO) ListenToSpends();
}

void PiggyBankManager::OnDestroy() {
    ItemManager::GemsSpend.Remove(this);
    ZorvSingletonUpdater::OnDestroy();
}

int PiggyBankManager::MaxLevelUnlocked() {
    const UnlockManager* unlocks = UnlockManager::Instance();
    return unlocks != nullptr ? unlocks->MaxLevelUnlocked() : 1;
}

void PiggyBankManager::ListenToSpends() {
    ItemManager::GemsSpend.Add(this, [this](int spent) { AddCoins(spent); });
}

void PiggyBankManager::ReadModel() {
    // A missing or unreadable record is a new one that never started.
    piggyBankModel = Zorv::ZorvJsonPrefs::DeserializeObscuredPrefs<PiggyBankModel>(PIGGY_BANK_MODEL_KEY, PiggyBankModel{});
    notificationId = engine::ObscuredPrefs::GetInt(PIGGY_BANK_NOTIFICATION_ID_KEY, -1);
}

void PiggyBankManager::StoreModel() {
    if (piggyBankModel) Zorv::ZorvJsonPrefs::SerializeObscuredPrefs(PIGGY_BANK_MODEL_KEY, *piggyBankModel);
}

void PiggyBankManager::Initialize() {
    ListenToSpends();
    ReadModel();
    if (MaxLevelUnlocked() <= LOCKED_UP_TO) return;
    // An ended bank that can still be paid out is kept and offered before any new event, so the
    // model is not started afresh over its coins. This holds until SetPiggyEndPopUpShown sets the
    // flag or a purchase empties the bank.
    if (piggyBankModel->Coins >= static_cast<float>(GetMinimumRequiredCoins()) && piggyBankModel->IsEnded() &&
        !piggyBankModel->piggyEventEndPopUpShown) {
        CanPurchaseOldPiggyDeal = true;
        return;
    }
    if (!piggyBankModel->IsLive()) {
        CanPurchaseOldPiggyDeal = false;
        eventEnded = false;
        piggyBankModel->Initialize();
        Save();
        // Listeners such as the map button read the model, so it is set up and saved before they
        // are told.
        OnPiggyEventStart.Invoke();
    }
    if (notificationId != -1 && Zorv::LocalNotifications::HasInstance()) {
        Zorv::LocalNotifications::Instance()->CancelLocalNotification(notificationId);
    }
}

void PiggyBankManager::AddCoins(int coinsSpent) {
    if (!IsPiggyLive()) return;
    const float old = piggyBankModel->Coins;
    // The rate goes by the coins held before the spend, for the whole of it. With a minimum of 60,
    // a spend of 50 takes 59 to 69 and 70 to 75.
    const float rate = old <= static_cast<float>(GetMinimumRequiredCoins()) ? LOW_RATE : HIGH_RATE;
    float coins = old + rate * static_cast<float>(coinsSpent);
    // The lower limit lifts a first small spend to a whole coin: 1 gem on an empty bank would give
    // 0.2 and is stored as 1.
    coins = std::clamp(coins, 1.0f, static_cast<float>(GetMaximumPiggyCoins()));
    piggyBankModel->Coins = coins;
    Save();
    NetCoinsAdded += static_cast<int>(std::trunc(coins - old));
}

bool PiggyBankManager::IsPiggyFull() const {
    return piggyBankModel && piggyBankModel->Coins >= static_cast<float>(GetMaximumPiggyCoins());
}

// Strictly above the minimum, whereas a purchase is valid at the minimum itself: with a minimum of
// 60, a bank of exactly 60 can be bought but is not half full.
bool PiggyBankManager::IsPiggyHalfFull() const {
    return piggyBankModel && piggyBankModel->Coins > static_cast<float>(GetMinimumRequiredCoins());
}

bool PiggyBankManager::IsPiggyPurchaseValid() const {
    return piggyBankModel && piggyBankModel->Coins >= static_cast<float>(GetMinimumRequiredCoins());
}

int PiggyBankManager::GetMinimumRequiredCoins() { return Zorv::ProductIds::GetTier(Zorv::ProductIds::PIGGY_BANK) * 10; }

// A tier of 6 gives a minimum of 60 and so a capacity of 120.
int PiggyBankManager::GetMaximumPiggyCoins() { return 2 * GetMinimumRequiredCoins(); }

int PiggyBankManager::GetCollectedCoins() const {
    return piggyBankModel ? static_cast<int>(std::trunc(piggyBankModel->Coins)) : 0;
}

Zorv::TimeSpan PiggyBankManager::GetTimeRemaining() const {
    if (!piggyBankModel) return Zorv::TimeSpan{};
    return piggyBankModel->EndDate - ZorvUnbiasedTime::UtcNow();
}

void PiggyBankManager::SetPiggyUnlockStatus() {
    if (!piggyBankModel) return;
    piggyBankModel->piggyUnlockPopUpShown = true;
    Save();
}

void PiggyBankManager::SetPiggyFullPopUpShown() {
    if (!piggyBankModel) return;
    piggyBankModel->piggyFullPopUpShown = true;
    Save();
}

// With the flag saved, Initialize no longer stops at the old offer and can begin a new event. The
// hours of PIGGY_READY_KEY are set again from here.
void PiggyBankManager::SetPiggyEndPopUpShown() {
    CanPurchaseOldPiggyDeal = false;
    if (piggyBankModel) piggyBankModel->piggyEventEndPopUpShown = true;
    Save();
    Zorv::ZorvEventManager::Instance()->ResetRegisterEventHours(PIGGY_READY_KEY, static_cast<float>(EVENT_GAP_TIMER_HOUR));
}

void PiggyBankManager::OnPiggyPurchaseSuccess() {
    if (!piggyBankModel) return;
    piggyBankModel->Coins = 0.0f;
    piggyBankModel->piggyFullPopUpShown = false;
    NetCoinsAdded = 0;
    // The ended event's coins are paid: its end offer is spent too.
    CanPurchaseOldPiggyDeal = false;
    Save();
    OnPiggyBankPurchased.Invoke();
}

void PiggyBankManager::EmptyPiggyBank() {
    if (piggyBankModel) piggyBankModel->Coins = 0.0f;
}

void PiggyBankManager::EnableForTesting() { Zorv::ZorvEventManager::Instance()->NowEvent(PIGGY_READY_KEY); }

void PiggyBankManager::ZorvUpdate() {
    if (!piggyBankModel || eventEnded || MaxLevelUnlocked() <= LOCKED_UP_TO || !piggyBankModel->IsEnded()) return;
    // The latch lets the end be handled once; Initialize lifts it when it starts a new event.
    eventEnded = true;
    if (IsPiggyPurchaseValid() && !piggyBankModel->piggyEventEndPopUpShown) CanPurchaseOldPiggyDeal = true;
}

void PiggyBankManager::ScheduleNotification() {
    Zorv::LocalNotifications* notices =
        Zorv::LocalNotifications::HasInstance() ? Zorv::LocalNotifications::Instance() : nullptr;
    // The pending reminder goes first, even when no new one follows, so that an outdated one does
    // not stay behind.
    if (notificationId != -1 && notices != nullptr) notices->CancelLocalNotification(notificationId);
    const double left = GetTimeRemaining().TotalSeconds();
    if (!IsPiggyLive()) return;
    if (left > REMINDER_BEFORE_END_SEC && IsPiggyFull() && notices != nullptr) {
        notificationId = notices->SchedulePiggyBank(static_cast<int>(left - REMINDER_BEFORE_END_SEC));
        engine::ObscuredPrefs::SetInt(PIGGY_BANK_NOTIFICATION_ID_KEY, notificationId);
    }
}

void PiggyBankManager::Save() {
    ZorvSingletonUpdater::Save();
    StoreModel();
}
