#pragma once
// The event piggy bank: a 72-hour cashback event. While it runs a share of every gem spend goes into the bank as
// coins (20 % up to 60 coins, 10 % above, never past 120), and from 60 coins the bank can be bought out through the
// "PiggyBank" product. An event that ended with at least 60 coins offers its coins once more (the end offer).
// While the event is live the gold piggy bank stays shut.
//
// The event starts only through `Initialize`, which the event's unlock screen runs. A stored record is read when
// the manager comes up, so a live event of an earlier run keeps the gold bank shut and keeps its cashback.
#include <optional>

#include "Scripts/PiggyBank/PiggyBankModel.h"
#include "ZorvLib/Core/TimeSpan.h"
#include "ZorvLib/Core/ZorvSingletonUpdater.h"
#include "engine/core/Event.h"

class PiggyBankManager : public Zorv::ZorvSingletonUpdater<PiggyBankManager> {
public:
    static constexpr const char* PIGGY_READY_KEY = "PiggyBankManager.IsPiggyReady";
    static constexpr const char* PIGGY_BANK_MODEL_KEY = "PiggyBankManager.PiggyBankModel";
    static constexpr const char* PIGGY_BANK_NOTIFICATION_ID_KEY = "PiggyBankManager.NotificationId";
    static constexpr int EVENT_GAP_TIMER_HOUR = 48;
    static constexpr int EVENT_TIMER_HOUR = 72;
    static constexpr double PIGGY_EVENT_TIMER_SEC = PiggyBankModel::PIGGY_EVENT_TIMER_SEC;
    /// The event runs only for players whose highest unlocked level is above this.
    static constexpr int LOCKED_UP_TO = 10;
    /// The reminder fires this long before the end of an event whose bank is full.
    static constexpr double REMINDER_BEFORE_END_SEC = 3600.0;

    /// A new event started.
    static inline engine::Event<> OnPiggyEventStart;
    /// The bank was bought out.
    static inline engine::Event<> OnPiggyBankPurchased;

    PiggyBankManager() = default;

    /// Starts a new event, or resumes the live one.
    void Initialize();
    /// The cashback of one gem spend (`coinsSpent` gems).
    void AddCoins(int coinsSpent);

    bool IsModelActive() const { return piggyBankModel.has_value(); }
    bool IsPiggyLive() const { return piggyBankModel && piggyBankModel->IsLive(); }
    bool IsPiggyFull() const;
    bool IsPiggyHalfFull() const;
    bool IsPiggyPurchaseValid() const;
    bool IsPiggyUnlockPopUpShown() const { return piggyBankModel && piggyBankModel->piggyUnlockPopUpShown; }
    bool IsPiggyFullPopUpShown() const { return piggyBankModel && piggyBankModel->piggyFullPopUpShown; }
    /// 60: the "PiggyBank" product's tier times 10.
    static int GetMinimumRequiredCoins();
    /// 120: twice the minimum.
    static int GetMaximumPiggyCoins();
    /// The whole coins; 0 without a record.
    int GetCollectedCoins() const;
    /// Until the end of the event (negative after it); zero without a record.
    Zorv::TimeSpan GetTimeRemaining() const;
    void SetPiggyUnlockStatus();
    void SetPiggyFullPopUpShown();
    /// The end offer was shown: no more deal; the 48-hour timer restarts.
    void SetPiggyEndPopUpShown();
    void ResetNetCoinsAdded() { NetCoinsAdded = 0; }
    /// The bank was bought out: empty, the full-bank screen may show again; the dates stay.
    void OnPiggyPurchaseSuccess();
    void EmptyPiggyBank();
    void EnableForTesting();
    void ScheduleNotification();
    void Save() override;

    int notificationId = -1;
    std::optional<PiggyBankModel> piggyBankModel;
    bool CanPurchaseOldPiggyDeal = false;
    int NetCoinsAdded = 0;
    bool eventEnded = false;

protected:
    void Init() override;
    void ZorvUpdate() override;
    void OnDestroy() override;

private:
    void ReadModel();
    void StoreModel();
    void ListenToSpends();
    static int MaxLevelUnlocked();
};
