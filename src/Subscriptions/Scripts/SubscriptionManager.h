#pragma once
// The VIP pass: a weekly subscription bought through the store. Its entitlement and its end come from the store's
// transaction (the term the store sold), never from the moment the grant ran here: a renewal or a restore never
// re-grants the welcome reward and never extends the pass beyond the store's expiry. The manager keeps the perks
// record (daily reward, free continues, weekly tasks), decides which VIP popup the map may show, opens the
// popups, and plans the VIP reminders.
//
// Clocks: the pass's end is the store's UTC expiry compared with the corrected UTC clock; the perks record's
// dates and the daily buy popup's day are on the corrected local clock.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Scripts/BoostType.h"
#include "Subscriptions/Scripts/SubscriptionPerks.h"
#include "ZorvLib/Core/DateTime.h"
#include "ZorvLib/Core/ZorvSingleton.h"
#include "ZorvLib/Lib/Currency/PurchaseRequest.h"
#include "engine/core/Event.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace Subscriptions {

class SubscriptionManager : public Zorv::ZorvSingleton<SubscriptionManager> {
public:
    static constexpr const char* WEEKLY_PASS = "weeklypass";
    static constexpr const char* MONTHLY_PASS = "monthlypass";
    static constexpr const char* PP_PERKS_KEY = "SubscriptionManager.Perks";
    static constexpr const char* PP_POPUP_SHOW_DAY_KEY = "SubscriptionManager.PopUpShowDay";
    static constexpr const char* PP_PLAN_PURCHASE_DAY_KEY = "SubscriptionManager.PlanPurchaseDay";
    static constexpr const char* PP_WEEKLY_PASS_ACTIVATED = "SubscriptionManager.weeklypassactivated";
    static constexpr const char* PP_PLAN_RENEWAL_DAY_KEY = "SubscriptionManager.PlanRenewalDay";
    static constexpr const char* PP_NOTIFICATION_SCHEDULE = "SubscriptionManager.NotificationSchedule";
    /// The store's end of the current term (UTC).
    static constexpr const char* PP_PLAN_EXPIRY_KEY = "SubscriptionManager.PlanExpiry";
    /// The order whose term is current.
    static constexpr const char* PP_PLAN_ORDER_KEY = "SubscriptionManager.PlanOrder";
    /// The player asked for the pass on this install and the store has not answered it yet.
    static constexpr const char* PP_PURCHASE_ASKED_KEY = "SubscriptionManager.PurchaseAsked";
    static constexpr const char* POPUP_FOLDER = "PopUps/";
    /// Days of a term when a store reports no expiry.
    static constexpr int WEEK_DAYS = 7;
    static constexpr float RESUME_CHECK_DELAY = 2.0f;

    static inline engine::Event<> OnSubscriptionPurchased;
    static inline engine::Event<> OnSubscriptionExpired;
    static inline engine::Event<> OnIntroShown;
    static inline engine::Event<> OnVIPTaskCompleted;
    static inline engine::Event<> VIPNewTaskBegin;

    std::shared_ptr<SubscriptionPerks> P_Data;
    Zorv::DateTime planCanBeBoughtTillDate;
    /// Purchase moment of the current plan; the earliest date once it expired or was ended early in this run.
    Zorv::DateTime planPurchaseDate;
    /// The store's end of the current term (UTC); the earliest date without one.
    Zorv::DateTime planExpiryUtc;
    bool IsSubscriptionSuccessPopUpPending = false;
    std::vector<int> notifyIds;
    /// The last popup template opened.
    std::string subscriptionPopObj;

    void Init() override;
    void RefreshPause() override;

    /// \name The plan.
    ///@{
    bool IsSubscribed(const std::string& productId) const;
    bool IsWeeklySubscriptionActive() const;
    bool IsMonthlySubscriptionActive() const;
    bool IsWeeklySubscriptionSubscribed() const { return IsSubscribed(WEEKLY_PASS); }
    bool IsUserFirstTimeSubscriber() const;
    /// The pass's end on the corrected local clock while active, else the earliest date.
    Zorv::DateTime GetWeeklySubscriptionEndTime() const;
    bool IsPassExpired(const std::string& productId) const;
    /// Tester mode in a build with the tester tools (ZorvTesterTool::InTesterMode): the feature is on whatever
    /// its switch says, free rewards come back after 30 s and the plan's state is logged at each check.
    bool IsTester() const;
    bool IsEventEnabledFromFirebase() const;
    bool IsUnlocked() const;
    ///@}

    /// The grant of a pass's purchase, renewal or restore; the term it grants is the store's latest for the pass.
    void PlanPurchaseSuccess(const Zorv::PurchaseRequest& request);
    /// The buy buttons' purchase of the weekly pass.
    void RequestPurchase(const std::string& source);

    bool CanUserBuySubscription() const;
    bool CanShowBuyPopUp() const;
    void BuyPopUpShown();
    bool CheckIfSubscriptionExpired();
    bool CanShowExpiryPopUp();
    bool IsPopupExpiredShown() const;
    void SetPopupExpiredShown(bool shown);
    bool IsFreeRewardReady() const;
    /// The daily or welcome reward was collected: the next one in 24 hours.
    void FreeRewardsCollected();
    void SaveData();

    /// \name Free continues.
    ///@{
    int FreeContinueCount() const { return P_Data ? P_Data->FreeContinuesInfo.Count : 0; }
    bool IsFreeContinueAvailable();
    void UseFreeContinue();
    ///@}

    /// \name Weekly tasks.
    ///@{
    int ActiveVIPTaskIndex() const { return P_Data ? P_Data->ActiveTaskIndex : 0; }
    bool ActiveVIPTaskCompleted() const { return P_Data && P_Data->CurrentTaskCompleted; }
    int TotalLevelsCompletedForTask() const { return P_Data ? P_Data->TotalLevelsCompleted : 0; }
    int TotalBubblesBurstForTask() const { return P_Data ? P_Data->TotalBubblesBurst : 0; }
    int TotalBoostersUsedForTask() const { return P_Data ? P_Data->TotalBoostersUsed : 0; }
    bool AllVIPTasksCompleted() const { return P_Data && P_Data->AllVIPTaskFinish(); }
    void StartNewTask();
    void CheckIfAllVIPTaskCompleted();
    void CheckIfNewWeeklyTasksCanStart();
    /// What the level reports while the pass is active and the highest level is played.
    void OnLevelWon(int stars);
    void OnLevelFail();
    void OnBoosterUsed(BoostType boostUsed);
    void OnBubbleBursed(int id);
    ///@}

    /// \name The popups (created from "PopUps/" under the map's or the game's popup parent).
    ///@{
    void ShowSubscriptionBuyPopUp(const std::string& source);
    void ShowInfoPopup();
    void ShowSubscriptionTosPopup();
    /// The pass's perks, its cost and how to cancel it.
    void ShowHelpPopup();
    void ShowFreeRewardsPopUp();
    void ShowWeeklyMonthlyFreeRewardsPopUp();
    /// The failure of a pass purchase, on the map or in a level; false where no popup can open.
    bool ShowPurchaseFailedPopup();
    void ShowExpiredSubscriptionPopUP(const std::string& productId);
    engine::Transform* GetParentObject() const;
    /// Creates the template "PopUps/" + name under `parent`, active; null (logged) when there is no such template.
    engine::GameObject* InstantiatePopupTemplate(const std::string& name, engine::Transform* parent);
    ///@}

    /// \name Reminders.
    ///@{
    void SetDataForCancelledNotifications();
    void ScheduleNotifications();
    void CancelNotifications();
    ///@}

    /// The static events without listeners (tests).
    static void ResetForTests();

    void OnBillingLoaded();
    void CheckIfSubscriptionCancelled();
    void SubscriptionCanceled(const std::string& productKey);

private:
    void BuyGoldenPlan(bool welcome);
    /// Opens "PopUps/" + name; null when it cannot (no parent, no template).
    engine::GameObject* OpenPopup(const std::string& name, bool needsMap);
    bool PlayingHighestLevel() const;
    void OnPurchaseFailed(const std::string& sku);
};

}  // namespace Subscriptions
