/*
 * Turns the store's subscription terms into a running pass and keeps its state in obscured prefs.
 * A grant enters through PlanPurchaseSuccess, which stores expiry and order and lets BuyGoldenPlan
 * start a fresh perks record; Init reads the same keys back at the next start. IsSubscribed is the
 * central test and needs both planPurchaseDate and planExpiryUtc, so resetting the purchase date
 * ends the pass for the run. Rewards, continues and level reports change P_Data and then save it.
 * Popups open through OpenPopup, and ScheduleNotifications replans reminders while
 * PP_NOTIFICATION_SCHEDULE is set.
 */
#include "Subscriptions/Scripts/SubscriptionManager.h"

#include <algorithm>
#include <cmath>

#include "Orbline/Scripts/Gameplay/GlobalData.h"
#include "Scripts/Notifications/LocalNotifications.h"
#include "Scripts/Map/ShowAdPopup.h"
#include "Scripts/Purchasing/ZorvBillingExtensions.h"
#include "Scripts/Shop/AgeGateManager.h"
#include "Scripts/Shop/BuyDialog.h"
#include "Scripts/Shop/PopupCanvas.h"
#include "Scripts/TesterTool/ZorvTesterTool.h"
#include "Scripts/UnlockManager.h"
#include "Subscriptions/Scripts/SubscriptionBuyPopUp.h"
#include "Subscriptions/Scripts/SubscriptionConstants.h"
#include "Subscriptions/Scripts/SubscriptionDailyRewards.h"
#include "Subscriptions/Scripts/SubscriptionExpiredPopup.h"
#include "Subscriptions/Scripts/SubscriptionFreeRewardsPopUp.h"
#include "Subscriptions/Scripts/SubscriptionHelpPopUp.h"
#include "Subscriptions/Scripts/SubscriptionInfoPopup.h"
#include "Subscriptions/Scripts/SubscriptionPaymentFailedPopup.h"
#include "Subscriptions/Scripts/SubscriptionPrefabs.h"
#include "Subscriptions/Scripts/SubscriptionTOSPopUp.h"
#include "ZorvLib/Core/LocalAnalytics.h"
#include "ZorvLib/Core/ZorvExtensions.h"
#include "ZorvLib/Core/ZorvJsonPrefs.h"
#include "ZorvLib/Core/ZorvLog.h"
#include "ZorvLib/Core/ZorvObscuredPrefs.h"
#include "ZorvLib/Core/ZorvUnbiasedTime.h"
#include "ZorvLib/Lib/Currency/BillingManager.h"
#include "ZorvLib/Lib/Singletons/Constants.h"
#include "ZorvLib/Serializers/ZorvJsonConvert.h"
#include "ZorvLib/Setting/ZorvLibSetting.h"
#include "engine/components/Tween.h"
#include "engine/core/Clock.h"
#include "engine/core/GameObject.h"
#include "engine/scene/Resources.h"
#include "ZorvLib/Lib/Tween/PlaneTweener.h"
#include "engine/storage/ObscuredPrefs.h"
#include "platform/store/Store.h"

namespace Subscriptions {

namespace {

using Zorv::DateTime;
using Zorv::ZorvObscuredPrefs;

DateTime Now() { return ZorvUnbiasedTime::Now(); }
DateTime UtcNow() { return ZorvUnbiasedTime::UtcNow(); }

/// Whole seconds from now to `when`; never negative, so a reminder for what is already due comes at once.
int SecondsUntil(const DateTime& when) {
    // Casting a double beyond int's range is undefined, so the clamp comes before the cast: 90.7
    // gives 90, -5 gives 0, and a date more than about 68 years away gives 2147483647.
    const double seconds = (when - Now()).TotalSeconds();
    return static_cast<int>(std::clamp(std::trunc(seconds), 0.0, 2147483647.0));
}

}  // namespace

// The events are static and outlive the manager instance, so listeners left by one test would
// still be called in the next. The booster selection goes back to BOMB; stored prefs are left as
// they are.
void SubscriptionManager::ResetForTests() {
    OnSubscriptionPurchased.Clear();
    OnSubscriptionExpired.Clear();
    OnIntroShown.Clear();
    OnVIPTaskCompleted.Clear();
    VIPNewTaskBegin.Clear();
    SubscriptionBuyPopUp::OnBuyButtonShow.Clear();
    SubscriptionConstants::CurrentSelectedBoosterType = GiftManager::GiftType::BOMB;
}

void SubscriptionManager::Init() {
    Zorv::BillingManager::BillingLoaded.Add(this, [this] { OnBillingLoaded(); });
    Zorv::BillingManager::OnPurchasedFailed.Add(this, [this](const std::string& sku) { OnPurchaseFailed(sku); });
    SubscriptionPrefabs::Register();
    // Both dates must be loaded before OnBillingLoaded: its check returns at once while
    // IsSubscribed is false, and that is the answer as long as either date is the earliest one.
    planPurchaseDate = ZorvObscuredPrefs::GetDate(PP_PLAN_PURCHASE_DAY_KEY);
    planExpiryUtc = ZorvObscuredPrefs::GetDate(PP_PLAN_EXPIRY_KEY).SpecifyKind(Zorv::DateTimeKind::Utc);
    // Covers billing that is connected already. If it is not, this call does nothing and the
    // BillingLoaded handler makes the check later.
    OnBillingLoaded();

    // Emptied first, so that a null P_Data further down means that no readable record was stored.
    P_Data.reset();
    const std::string text = engine::ObscuredPrefs::GetString(PP_PERKS_KEY, "");
    if (!text.empty()) {
        // A fresh record first, then what the stored one holds, as members missing from it keep their start.
        SubscriptionPerks read = SubscriptionPerks::New();
        // The probe only shows whether the text parses. Its values are not used, because
        // PopulateObject lays the text over the fresh record instead.
        std::optional<SubscriptionPerks> probe;
        if (Zorv::ZorvJsonConvert::TryDeserializeObject(text, probe) && probe) {
            Zorv::ZorvJsonConvert::PopulateObject(text, read);
            P_Data = std::make_shared<SubscriptionPerks>(read);
        } else {
            ZorvLog::Error("SubscriptionManager: the stored perks do not read; a new record starts");
        }
    }
    planCanBeBoughtTillDate = ZorvObscuredPrefs::GetDate(PP_POPUP_SHOW_DAY_KEY);
    // From here on a record exists, since BuyGoldenPlan replaces it and does not clear it. The
    // null checks in the other methods matter for calls made before this point.
    if (!P_Data) P_Data = std::make_shared<SubscriptionPerks>(SubscriptionPerks::New());
    if (P_Data->AllVIPTaskFinish()) CheckIfNewWeeklyTasksCanStart();

    // This order matters: the first call may raise the flag without which ScheduleNotifications
    // returns early.
    SetDataForCancelledNotifications();
    ScheduleNotifications();
}

// Asks the store again two seconds later, so a term that ended while the app was away ends the
// pass without a restart. The Ref keeps the delayed call from reaching a manager that was
// destroyed in the meantime.
void SubscriptionManager::RefreshPause() {
    ZorvSingleton::RefreshPause();
    engine::Ref<SubscriptionManager> self(this);
    engine::Tween::DelayedCall(gameObject(), RESUME_CHECK_DELAY, [self] {
        if (self) self->OnBillingLoaded();
    });
}

// ---- the plan ---------------------------------------------------------------------------------------------------

bool SubscriptionManager::IsTester() const { return ZorvTesterTool::InTesterMode(); }

// Testers get the feature even with the switch off; for other players the switch decides alone.
bool SubscriptionManager::IsEventEnabledFromFirebase() const { return IsTester() || UnlockManager::ENABLE_SUBSCRIPTIONS; }

// Without an UnlockManager instance the feature counts as locked.
bool SubscriptionManager::IsUnlocked() const {
    return UnlockManager::HasInstance() && UnlockManager::Instance()->IsSubscriptionUnlocked();
}

bool SubscriptionManager::IsSubscribed(const std::string& productId) const {
    // Nothing grants the monthly pass; the weekly one lasts as long as the store's term.
    if (productId != WEEKLY_PASS) return false;
    // The two dates do different jobs: the expiry limits the term, while the purchase date is what
    // SubscriptionCanceled and CheckIfSubscriptionExpired reset to end the pass early. At the
    // exact moment of expiry the pass is already over.
    if (planPurchaseDate == DateTime::MinValue || planExpiryUtc == DateTime::MinValue) return false;
    return UtcNow() < planExpiryUtc;
}

bool SubscriptionManager::IsWeeklySubscriptionActive() const { return IsSubscribed(WEEKLY_PASS) && IsUnlocked(); }
bool SubscriptionManager::IsMonthlySubscriptionActive() const { return IsSubscribed(MONTHLY_PASS) && IsUnlocked(); }
// The first weekly grant sets this flag and nothing in this class clears it, so a player whose
// pass has lapsed does not count as a first-time subscriber.
bool SubscriptionManager::IsUserFirstTimeSubscriber() const {
    return !engine::ObscuredPrefs::GetBool(PP_WEEKLY_PASS_ACTIVATED, false);
}

// The time left is measured in UTC and added to the local clock. At 12:00 UTC and 14:00 local, an
// expiry of 18:00 UTC leaves six hours, so the result is 20:00 local.
DateTime SubscriptionManager::GetWeeklySubscriptionEndTime() const {
    if (!IsWeeklySubscriptionActive()) return DateTime::MinValue;
    // The store's UTC end on the corrected local clock.
    return Now() + (planExpiryUtc - UtcNow());
}

bool SubscriptionManager::IsPassExpired(const std::string& productId) const {
    if (!IsUnlocked() || !IsEventEnabledFromFirebase() || IsSubscribed(productId) || !P_Data) return false;
    // An end at the earliest date means the record has no term behind it, which is not an expiry.
    // The end belongs to the one shared record; productId matters only in the IsSubscribed test
    // above.
    return P_Data->PassEndTime > DateTime::MinValue && P_Data->PassEndTime < Now();
}

void SubscriptionManager::RequestPurchase(const std::string& source) {
    // Without billing the buy dialog has told the player how to enable it.
    if (BuyDialog::Instance()->ShowEnableBilling(false) || !Zorv::BillingManager::IsBillingConnected()) return;
    // Kept across a crash, so a purchase the store delivers at the next start still gets its welcome reward.
    engine::ObscuredPrefs::SetBool(PP_PURCHASE_ASKED_KEY, true);
    // Called after the flag is stored, so an answer that arrives during this call already finds
    // it.
    AgeGateManager::ShowAgeGate(WEEKLY_PASS, source);
}

// An empty sku names no product, so it is taken as possibly the pass; a failure of another product
// leaves the flag alone. Once it is cleared, a later grant is treated like a renewal or restore
// and brings no welcome reward.
void SubscriptionManager::OnPurchaseFailed(const std::string& sku) {
    if (sku.empty() || sku == ZorvBillingExtensions::Sku(WEEKLY_PASS)) {
        engine::ObscuredPrefs::SetBool(PP_PURCHASE_ASKED_KEY, false);
    }
}

// Works in a fixed order: read the term, drop it if it has ended or is already running, decide on
// the welcome reward, then store and start the plan. For a weekly purchase asked for here, order A
// with original order A earns the reward; order B with original order A is a renewal and does not.
void SubscriptionManager::PlanPurchaseSuccess(const Zorv::PurchaseRequest& request) {
    const std::string& productId = request.productId;
    if (productId != WEEKLY_PASS && productId != MONTHLY_PASS) return;
    // The term comes from the store's own record of the subscription, not from the moment this grant runs.
    const std::optional<platform::SubscriptionTerm> term =
        platform::Store::Current().CurrentTerm(ZorvBillingExtensions::Sku(productId));
    DateTime expiry;
    std::string order;
    std::string firstOrder;
    // An expiry of zero or less counts as no report.
    if (term && term->expiryMs > 0) {
        expiry = DateTime::FromUnixTimeMilliseconds(static_cast<double>(term->expiryMs));
        order = term->orderId;
        firstOrder = term->originalOrderId;
    } else {
        ZorvLog::Warn("SubscriptionManager: the store reports no term for " + productId + "; it counts as one week");
        // The order ids stay empty on this path, so the repeat check below is skipped and the
        // welcome reward of a weekly pass depends on the asked flag alone.
        expiry = UtcNow().AddDays(WEEK_DAYS);
    }
    expiry = expiry.SpecifyKind(Zorv::DateTimeKind::Utc);
    const bool asked = engine::ObscuredPrefs::GetBool(PP_PURCHASE_ASKED_KEY, false);
    // Cleared before the early returns, so one request counts for one grant and a later renewal
    // finds it false.
    engine::ObscuredPrefs::SetBool(PP_PURCHASE_ASKED_KEY, false);
    // Equality counts as ended, in line with the strict comparison in IsSubscribed.
    if (expiry <= UtcNow()) {
        ZorvLog::Info("SubscriptionManager: the store's term of " + productId + " ended before now; nothing is granted");
        return;
    }
    // Order and expiry must both match. A known order with a different expiry passes on and is
    // stored as a changed term.
    if (!order.empty() && order == engine::ObscuredPrefs::GetString(PP_PLAN_ORDER_KEY, "") && expiry == planExpiryUtc) {
        // The same term delivered again (a restore on this install): the pass runs already.
        ZorvLog::Info("SubscriptionManager: order " + order + " is the running term; nothing changes");
        return;
    }
    // The welcome reward belongs to the purchase the player made here, not to a renewal or a restore.
    const bool welcome = productId == WEEKLY_PASS && asked && (firstOrder.empty() || firstOrder == order);

    if (productId == WEEKLY_PASS) {
        engine::ObscuredPrefs::SetBool(PP_WEEKLY_PASS_ACTIVATED, true);
        // Set before BuyGoldenPlan adds the purchase date, so IsSubscribed already answers true
        // when the welcome popup opens. The stored copies let Init restore the term and let the
        // repeat check recognise this order later.
        planExpiryUtc = expiry;
        ZorvObscuredPrefs::SetDate(PP_PLAN_EXPIRY_KEY, expiry);
        engine::ObscuredPrefs::SetString(PP_PLAN_ORDER_KEY, order);
        BuyGoldenPlan(welcome);
    }
    OnSubscriptionPurchased.Invoke();
    // Nothing is planned here. The flag makes the next ScheduleNotifications replace the reminders
    // to subscribe with the one for the next reward.
    engine::ObscuredPrefs::SetBool(PP_NOTIFICATION_SCHEDULE, true);
}

void SubscriptionManager::BuyGoldenPlan(bool welcome) {
    // Clears the mark of the previous expiry, so the end of this term can be announced again.
    SetPopupExpiredShown(false);
    planPurchaseDate = Now();
    ZorvObscuredPrefs::SetDate(PP_PLAN_PURCHASE_DAY_KEY, planPurchaseDate);
    // Each new term, renewals included, starts with a fresh record; task progress and continues of
    // the previous term are not carried over.
    P_Data = std::make_shared<SubscriptionPerks>(SubscriptionPerks::New());
    // Comes after the new record is in place and before the save, so whatever the popup changes in
    // P_Data at this point is written too.
    if (welcome) ShowFreeRewardsPopUp();
    P_Data->SetEndTime();
    SaveData();
}

// ---- cancellation and expiry ----------------------------------------------------------------------------------

void SubscriptionManager::OnBillingLoaded() {
    if (Zorv::BillingManager::IsBillingConnected()) CheckIfSubscriptionCancelled();
}

void SubscriptionManager::CheckIfSubscriptionCancelled() {
    // Also keeps a pass that has already ended from raising the expiry event again.
    if (!IsSubscribed(WEEKLY_PASS)) return;
    // The store's own term decides: one that ended early (refunded, revoked) ends the pass now.
    const std::optional<platform::SubscriptionTerm> term =
        platform::Store::Current().CurrentTerm(ZorvBillingExtensions::Sku(WEEKLY_PASS));
    // A missing term counts as ended. That conclusion needs a connected store, which is why
    // OnBillingLoaded tests the connection before calling this method.
    if (!term || term->expiryMs <= engine::Clock::UtcNowMs()) SubscriptionCanceled(WEEKLY_PASS);
}

// Ends the pass for this run by resetting the purchase date in memory. The stored dates stay, so
// the next start loads them and asks the store again. productKey serves the log line only.
void SubscriptionManager::SubscriptionCanceled(const std::string& productKey) {
    ZorvLog::Info("SubscriptionManager: " + productKey + " was ended by the store");
    // Listeners run before the purchase date is reset, so IsSubscribed can still answer true
    // inside them.
    OnSubscriptionExpired.Invoke();
    engine::ObscuredPrefs::SetBool(PP_NOTIFICATION_SCHEDULE, true);
    CancelNotifications();
    planPurchaseDate = DateTime::MinValue;
}

// More than a query: when the pass has expired it raises the event, cancels the reminders and
// resets the purchase date. The record keeps its past end, so later calls can answer true and
// raise the event again.
bool SubscriptionManager::CheckIfSubscriptionExpired() {
    if (IsTester()) {
        const std::string subscribed = IsSubscribed(WEEKLY_PASS) ? "True" : "False";
        ZorvLog::Dbg("SubscriptionManager (tester): weekly subscribed " + subscribed + ", purchased " + ZorvExtensions::ToZorvString(planPurchaseDate) + ", store end (UTC) " +
                     ZorvExtensions::ToZorvString(planExpiryUtc) + ", pass end " +
                     (P_Data ? ZorvExtensions::ToZorvString(P_Data->PassEndTime) : std::string("none")));
    }
    // On Amazon the local end date is not used to declare an expiry.
    if (Zorv::ZorvLibSetting::IsAmazon()) return false;
    if (!IsPassExpired(WEEKLY_PASS)) return false;
    OnSubscriptionExpired.Invoke();
    engine::ObscuredPrefs::SetBool(PP_NOTIFICATION_SCHEDULE, true);
    CancelNotifications();
    planPurchaseDate = DateTime::MinValue;
    return true;
}

// The expiry check stands first so that its event and cleanup also run when the popup was shown
// before.
bool SubscriptionManager::CanShowExpiryPopUp() { return CheckIfSubscriptionExpired() && !IsPopupExpiredShown(); }

// The key speaks of a renewal day but holds a yes or no: whether the expiry of the last plan was
// announced.
bool SubscriptionManager::IsPopupExpiredShown() const { return engine::ObscuredPrefs::GetBool(PP_PLAN_RENEWAL_DAY_KEY, false); }

void SubscriptionManager::SetPopupExpiredShown(bool shown) { engine::ObscuredPrefs::SetBool(PP_PLAN_RENEWAL_DAY_KEY, shown); }

// ---- daily buy popup and rewards ------------------------------------------------------------------------------

bool SubscriptionManager::CanUserBuySubscription() const { return IsUnlocked() && IsEventEnabledFromFirebase(); }

bool SubscriptionManager::CanShowBuyPopUp() const {
    if (!CanUserBuySubscription()) return false;
    // The earliest date means that no showing is on record, so there is nothing to wait for.
    if (planCanBeBoughtTillDate == DateTime::MinValue) return true;
    const DateTime now = Now();
    return planCanBeBoughtTillDate < now && planCanBeBoughtTillDate.DayOfWeek() != now.DayOfWeek();
}

// The date is stored before the event, so listeners that ask CanShowBuyPopUp already get the new
// answer, and a restart on the same day does not forget the showing.
void SubscriptionManager::BuyPopUpShown() {
    planCanBeBoughtTillDate = ZorvExtensions::EndOfDay(Now());
    ZorvObscuredPrefs::SetDate(PP_POPUP_SHOW_DAY_KEY, planCanBeBoughtTillDate);
    OnIntroShown.Invoke();
}

bool SubscriptionManager::IsFreeRewardReady() const {
    if (!IsUnlocked() || !IsEventEnabledFromFirebase() || !P_Data) return false;
    // The record outlives the pass, so a reward that is due does not suffice; the term must still
    // run.
    return IsSubscribed(WEEKLY_PASS) && P_Data->FreeRewardsReady();
}

void SubscriptionManager::FreeRewardsCollected() {
    if (!P_Data) return;
    P_Data->SetTimerForNextReward();
    // Added before the save, so one write holds both the timer and the extra continue.
    if (IsTester()) P_Data->GiveFreeContinueForTesters();
    SaveData();
}

// Writes the whole record under the key Init reads. A method that changes P_Data must call this
// afterwards, or the change is lost at the next start.
void SubscriptionManager::SaveData() {
    if (!P_Data) return;
    Zorv::ZorvJsonPrefs::SerializeObscuredPrefs(PP_PERKS_KEY, *P_Data);
}

bool SubscriptionManager::IsFreeContinueAvailable() {
    // A lapsed pass keeps its record, and the record refills every day: the pass itself must still run.
    if (!IsWeeklySubscriptionActive() || !IsEventEnabledFromFirebase() || !P_Data) return false;
    return P_Data->IsFreeContinueAvailable();
}

// Callers ask IsFreeContinueAvailable first, since the only condition tested here is that a record
// exists.
void SubscriptionManager::UseFreeContinue() {
    if (!P_Data) return;
    P_Data->UseFreeContinue();
    ZorvLog::Info("SubscriptionManager: a free continue used; " + std::to_string(P_Data->FreeContinuesInfo.Count) +
                  " left today");
    SaveData();
}

// ---- weekly tasks -----------------------------------------------------------------------------------------------

void SubscriptionManager::StartNewTask() {
    if (P_Data) {
        P_Data->StartNewTask();
        SaveData();
    }
    // Both events follow the save, so listeners see the new task state. When all tasks are
    // finished, OnVIPTaskCompleted comes first; VIPNewTaskBegin fires in either case.
    CheckIfAllVIPTaskCompleted();
    VIPNewTaskBegin.Invoke();
}

// Keeps no memory of having fired: each call raises the event again while all tasks are finished.
void SubscriptionManager::CheckIfAllVIPTaskCompleted() {
    if (P_Data && P_Data->AllVIPTaskFinish()) OnVIPTaskCompleted.Invoke();
}

void SubscriptionManager::CheckIfNewWeeklyTasksCanStart() {
    if (!P_Data) return;
    P_Data->CheckIfNewTasksCanStart();
    SaveData();
}

// Limits task progress to the newest unlocked level, so replaying older ones earns nothing. With
// level 40 as the highest, playing 40 counts and 39 does not.
bool SubscriptionManager::PlayingHighestLevel() const {
    return IsWeeklySubscriptionActive() && UnlockManager::HasInstance() &&
           UnlockManager::Instance()->MaxLevelUnlocked() == GlobalData::GetCurrentLevel();
}

// Must be reported before the win unlocks the next level. With 40 played and 40 unlocked the win
// counts; if 41 is unlocked first, 41 == 40 fails and the win is dropped.
void SubscriptionManager::OnLevelWon(int stars) {
    if (!P_Data || !PlayingHighestLevel()) return;
    P_Data->LevelCompleted(stars);
    SaveData();
}

void SubscriptionManager::OnLevelFail() {
    if (!P_Data || !PlayingHighestLevel()) return;
    P_Data->LevelFailed();
    SaveData();
}

void SubscriptionManager::OnBoosterUsed(BoostType boostUsed) {
    if (!P_Data || !PlayingHighestLevel()) return;
    P_Data->UseBooster(boostUsed);
    SaveData();
}

// Serializes the record once per counted burst, so extra work added here is repeated many times in
// a level.
void SubscriptionManager::OnBubbleBursed(int id) {
    if (!P_Data || !PlayingHighestLevel()) return;
    P_Data->BubbleBurst(id);
    SaveData();
}

// ---- popups -----------------------------------------------------------------------------------------------------

engine::Transform* SubscriptionManager::GetParentObject() const {
    // In a level the popup hangs under the canvas's VIP parent, elsewhere under the map's. Null
    // means the scene's host does not exist, and OpenPopup then opens nothing.
    if (Zorv::Constants::Levels::IsGame()) return PopupCanvas::HasInstance() ? PopupCanvas::Instance()->vipPopupParent.get() : nullptr;
    return ShowAdPopup::HasInstance() ? ShowAdPopup::Instance()->GetUIParent() : nullptr;
}

// needsMap only demands that the map's ShowAdPopup exists; the parent is still chosen by
// GetParentObject.
engine::GameObject* SubscriptionManager::OpenPopup(const std::string& name, bool needsMap) {
    if (needsMap && !ShowAdPopup::HasInstance()) return nullptr;
    engine::Transform* parent = GetParentObject();
    if (parent == nullptr) return nullptr;
    return InstantiatePopupTemplate(name, parent);
}

engine::GameObject* SubscriptionManager::InstantiatePopupTemplate(const std::string& name, engine::Transform* parent) {
    const std::string path = POPUP_FOLDER + name;
    if (!engine::Resources::HasPrefab(path)) {
        ZorvLog::Error("Failed to load Resource: " + path);
        return nullptr;
    }
    // Recorded after the template check, so a missing template leaves the previous name, and
    // before creation, so code running during it reads the new one.
    subscriptionPopObj = name;
    engine::GameObject* popup = engine::Resources::Instantiate(path, parent);
    if (popup != nullptr) popup->SetActive(true);
    return popup;
}

// Like the other Show methods built on OpenPopup, does nothing visible when no parent or template
// is available.
void SubscriptionManager::ShowSubscriptionBuyPopUp(const std::string& source) {
    if (engine::GameObject* popup = OpenPopup(SubscriptionPrefabs::BUY, false)) {
        if (auto* buy = popup->GetComponent<SubscriptionBuyPopUp>()) buy->ShowPopUp(source);
    }
}

void SubscriptionManager::ShowInfoPopup() {
    if (engine::GameObject* popup = OpenPopup(SubscriptionPrefabs::INFO, true)) {
        if (auto* info = popup->GetComponent<SubscriptionInfoPopup>()) info->Show();
    }
}

void SubscriptionManager::ShowSubscriptionTosPopup() {
    if (engine::GameObject* popup = OpenPopup(SubscriptionPrefabs::TOS, false)) {
        if (auto* tos = popup->GetComponent<SubscriptionTOSPopUp>()) tos->Show();
    }
}

void SubscriptionManager::ShowHelpPopup() {
    if (engine::GameObject* popup = OpenPopup(SubscriptionPrefabs::HELP, false)) {
        if (auto* help = popup->GetComponent<SubscriptionHelpPopUp>()) help->Show();
    }
}

// Where the popup cannot open, the reward is kept as a pending flag in memory. This class only
// raises that flag.
void SubscriptionManager::ShowFreeRewardsPopUp() {
    if (!PopupCanvas::CanOpenInThisScene(PopupCanvas::SceneScreen::VIP)) {
        IsSubscriptionSuccessPopUpPending = true;
        return;
    }
    if (engine::GameObject* popup = OpenPopup(SubscriptionPrefabs::FREE_REWARDS, false)) {
        if (auto* rewards = popup->GetComponent<SubscriptionFreeRewardsPopUp>()) rewards->Show();
    } else {
        // Shown on the next map visit instead of lost.
        IsSubscriptionSuccessPopUpPending = true;
    }
}

void SubscriptionManager::ShowWeeklyMonthlyFreeRewardsPopUp() {
    if (engine::GameObject* popup = OpenPopup(SubscriptionPrefabs::DAILY_REWARDS, true)) {
        if (auto* daily = popup->GetComponent<SubscriptionDailyRewards>()) daily->ShowDailyReward();
    }
}

bool SubscriptionManager::ShowPurchaseFailedPopup() {
    // A second failure while the first is still told adds nothing.
    if (SubscriptionPanel::FindOpen<SubscriptionPaymentFailedPopup>() != nullptr) return true;
    // Under the level's popup parent too: the pass is also bought from the level's shop.
    engine::GameObject* popup = OpenPopup(SubscriptionPrefabs::PAYMENT_FAILED, false);
    auto* failed = popup != nullptr ? popup->GetComponent<SubscriptionPaymentFailedPopup>() : nullptr;
    // False tells the caller that the player has not been informed; a template without the
    // expected component counts as that too.
    if (failed == nullptr) return false;
    failed->Show();
    return true;
}

void SubscriptionManager::ShowExpiredSubscriptionPopUP(const std::string& productId) {
    // Marked before opening, so CanShowExpiryPopUp answers false from here until BuyGoldenPlan
    // clears the mark.
    SetPopupExpiredShown(true);
    if (engine::GameObject* popup = OpenPopup(SubscriptionPrefabs::EXPIRED, true)) {
        if (auto* expired = popup->GetComponent<SubscriptionExpiredPopup>()) expired->Show(productId);
    }
}

// ---- reminders --------------------------------------------------------------------------------------------------

void SubscriptionManager::SetDataForCancelledNotifications() {
    // A raised flag already leads to a new plan; only a cleared one, meaning reminders were
    // planned, needs a look at the service.
    if (engine::ObscuredPrefs::GetBool(PP_NOTIFICATION_SCHEDULE, true)) return;
    // A service that started afresh in this session has dropped the ids this run knew.
    if (!Zorv::LocalNotifications::HasInstance() ||
        !Zorv::LocalNotifications::Instance()->IsNotificationInitializeInThisSession) {
        return;
    }
    // The ids are forgotten without cancelling them, as they belong to the dropped plan. The
    // raised flag lets ScheduleNotifications build a new one.
    notifyIds.clear();
    engine::ObscuredPrefs::SetBool(PP_NOTIFICATION_SCHEDULE, true);
}

// Plans one set of reminders per raised flag. A subscriber gets one for the next reward, if its
// date is valid; others get three, for Monday, Wednesday and Friday. The early returns leave the
// flag set, so a later call tries again.
void SubscriptionManager::ScheduleNotifications() {
    if (!IsUnlocked() || !IsEventEnabledFromFirebase()) return;
    if (!engine::ObscuredPrefs::GetBool(PP_NOTIFICATION_SCHEDULE, true)) return;
    if (!Zorv::LocalNotifications::HasInstance()) return;
    Zorv::LocalNotifications& notes = *Zorv::LocalNotifications::Instance();
    // The previous set goes first, otherwise old and new reminders would both arrive.
    CancelNotifications();
    notifyIds.clear();
    if (IsSubscribed(WEEKLY_PASS)) {
        if (P_Data && P_Data->IsNextFreeRewardValid()) {
            notifyIds.push_back(notes.RemindToGetVipRewards(SecondsUntil(P_Data->NextRewardAvailableTime)));
        }
    } else {
        // Read once, so all three weekdays are found from the same moment even around midnight.
        const DateTime now = Now();
        notifyIds.push_back(notes.RemindToBecomeVipOnMonday(SecondsUntil(ZorvExtensions::NextDay(now, Zorv::DayOfWeek::Monday))));
        notifyIds.push_back(
            notes.RemindToBecomeVipOnWednesday(SecondsUntil(ZorvExtensions::NextDay(now, Zorv::DayOfWeek::Wednesday))));
        notifyIds.push_back(notes.RemindToBecomeVipOnFriday(SecondsUntil(ZorvExtensions::NextDay(now, Zorv::DayOfWeek::Friday))));
    }
    // Cleared last, so further calls leave the planned set alone until a purchase, an expiry or a
    // restarted service raises the flag again.
    engine::ObscuredPrefs::SetBool(PP_NOTIFICATION_SCHEDULE, false);
}

// Without the service the ids are kept for a later attempt. Negative ids are skipped but still
// removed from the list.
void SubscriptionManager::CancelNotifications() {
    if (!Zorv::LocalNotifications::HasInstance() || notifyIds.empty()) return;
    for (int id : notifyIds) {
        if (id >= 0) Zorv::LocalNotifications::Instance()->CancelLocalNotification(id);
    }
    notifyIds.clear();
}

}  // namespace Subscriptions
