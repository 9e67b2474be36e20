#pragma once
// The gold piggy bank: a savings box that fills with coins when the player first wins the level at the front of
// the map, and pays one gem per coin when it is broken by buying the "PiggyBank" product. The first bank is a free
// tutorial bank broken without a purchase. A full paid bank's offer runs out an hour after it filled; once the
// player has closed its last-chance offer the bank shuts for 24 hours and its coins are lost. While the event
// piggy bank runs, the gold bank stays shut.
//
// A "PiggyBank" purchase pays the bank that the player chose when the purchase was requested (`CapturePurchase`),
// kept in the store until the grant arrives, whatever screen is up by then. The grant (`OnPiggyPurchaseSuccess`
// with true) pays that bank's coins into the inventory and empties only that bank; the break animation only shows
// the amount.
#include <optional>
#include <string>

#include "Scripts/PiggyBank/GoldPiggyBankModel.h"
#include "ZorvLib/Core/TimeSpan.h"
#include "ZorvLib/Core/ZorvSingletonUpdater.h"
#include "engine/core/Event.h"

class GoldPiggyBankManager : public Zorv::ZorvSingletonUpdater<GoldPiggyBankManager> {
public:
    static constexpr const char* PIGGY_READY_KEY = "GoldPiggyBankManager.IsPiggyReady";
    static constexpr const char* PIGGY_BANK_MODEL_KEY = "GoldPiggyBankManager.PiggyBankModel";
    static constexpr const char* PIGGY_BANK_NOTIFICATION_ID_KEY = "GoldPiggyBankManager.NotificationId";
    /// Protected-store key of the bank a requested "PiggyBank" purchase will pay ("Gold" or "Event").
    static constexpr const char* PIGGY_PURCHASE_BANK_KEY = "GoldPiggyBankManager.PurchaseBank";
    static constexpr int BANK_CLOSE_DURATION_HOUR = 24;
    static constexpr int EXPIRE_DURATION_HOUR = 1;
    static constexpr double EXPIRE_DURATION_SEC = 3600.0;
    /// A reminder closer than this to the closing time is not worth scheduling.
    static constexpr double MIN_REMINDER_SEC = 360.0;
    /// Seconds after a break until the map's piggy tutorial flag is cleared.
    static constexpr float TUTORIAL_FLAG_CLEAR_DELAY = 8.0f;
    /// Lowest level (highest unlocked level outside the game scene; the level played inside it) that still keeps
    /// the bank locked.
    static constexpr int LOCKED_UP_TO_IN_GAME = 10;
    static constexpr int LOCKED_UP_TO_ON_MAP = 11;

    /// Which bank a purchase pays.
    enum class Bank { Gold, Event };

    /// A bank was broken: true when it was bought, false for the free bank.
    static inline engine::Event<bool> OnPiggyBankPurchased;
    /// The bank just shut for 24 hours.
    static inline engine::Event<> onCloseBank;
    /// The map's popup scheduler flag that the button sets while it points at the free bank; cleared 8 s after a
    /// break. Installed by the map's scheduler when there is one.
    static inline bool* showingPiggyTutorial = nullptr;

    GoldPiggyBankManager() = default;

    // ---- queries ---------------------------------------------------------------------------------------------
    /// The shut timer is due and the event piggy bank is not live.
    static bool IsBankOpen();
    /// Open, and past the level gate (the level played in the game scene above 10, the highest unlocked above 11
    /// elsewhere).
    static bool IsUnlocked();
    int CollectedCoin() const { return piggyBankModel ? piggyBankModel->Coins : 0; }
    int MaxCoinToCollect() const { return piggyBankModel ? piggyBankModel->MaxCoin : 0; }
    bool IsPiggyBankFull() const;
    bool IsPiggyBankHalfFull() const;
    bool IsFreePiggyBank() const { return piggyBankModel && piggyBankModel->IsFree; }
    bool IsHighlightedForFull() const { return piggyBankModel && piggyBankModel->IsHighlightedForFull; }
    bool IsClosingTimerStart() const;
    bool IsExpired() const;
    bool IsFinalOfferSaw() const;
    /// Until the closing time (negative once passed); zero without a bank or closing timer.
    Zorv::TimeSpan GetRemainingAvailability() const;
    bool CanBreakPiggy() const;
    int GetCoinsAdded() const { return coinAdded; }
    int PreviousCoins() const { return previousCount; }
    int GetLastRewardedCoins() const { return lastRewardedCoins; }

    // ---- operations ------------------------------------------------------------------------------------------
    /// Opens, keeps, replaces or arms the closing timer of the bank (at creation and at every map load).
    void Check();
    void CreateNewPiggyBank(int startCoin, int maxCoin, bool free);
    void CreateNewPiggy();
    /// Chooses the coins of the level just won: 0 for a full bank, else 2, 3 or 6 by stars (clamped to 1..3).
    void SetCoinsToBeAdded(int stars);
    /// Adds the chosen coins; a paid bank that became full starts its closing timer.
    void AddCoinsBaseOnStar(int stars);
    /// Adds coins (the tester tool's +25).
    void AddCoins(int coins);
    void SetFullHighlight(bool show);
    /// The last-chance offer was closed: the bank shuts for 24 hours.
    void CloseBank();
    /// The bank a "PiggyBank" purchase requested now will pay; kept until its grant.
    void CapturePurchase(Bank bank);
    /// The bank the next grant pays: the captured one, or the one the player could break now.
    Bank PurchaseBank() const;
    /// With false: breaks the free bank (only while it is the free bank and full). With true: the grant of a
    /// "PiggyBank" purchase, which pays the captured bank's coins as gems and empties that bank alone.
    void OnPiggyPurchaseSuccess(bool rewardUser);
    void Save() override;
    /// Keeps one reminder scheduled while a full bank's offer runs.
    void ScheduleNotification();

    /// The bank as it stands (tests, screens).
    const std::optional<GoldPiggyBankModel>& Model() const { return piggyBankModel; }

    std::optional<GoldPiggyBankModel> piggyBankModel;
    int notificationId = -1;
    int lastRewardedCoins = 0;
    static constexpr int coinsToAdd[3] = {2, 3, 6};
    int coinAdded = 0;
    int previousCount = 0;

protected:
    void Init() override;
    void OnDestroy() override;

private:
    void StoreModel();
    /// Starts the closing timer of a paid bank that just became full.
    void ArmWhenFull();
    void PayGoldBank();
    void ClearTutorialFlagLater();
};
