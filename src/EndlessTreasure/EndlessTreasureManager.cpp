/*
 * Runs one timed event around `localData`: null means no event, a record not yet notified is
 * started but not live, and opening the screen makes it live until its end time or its last tier.
 * Start loads the stored record and may begin a new event, claims and purchases step the tier, and
 * Save writes the record back. The start gate is kept apart from the record as a named timer,
 * re-armed by every start and finish. AwardPaidTier is static so that a purchase can also be
 * settled on the stored record when no manager exists.
 */
#include "EndlessTreasure/EndlessTreasureManager.h"

#include <vector>

#include "EndlessTreasure/ET_Box.h"
#include "EndlessTreasure/ET_Constants.h"
#include "EndlessTreasure/ET_UI.h"
#include "Scripts/GiftManager.h"
#include "Scripts/Map/ShowAdPopup.h"
#include "Scripts/Shop/SeasonalPackManager.h"
#include "Scripts/TesterTool/TesterBuild.h"
#include "Scripts/TesterTool/ZorvTesterTool.h"
#include "Scripts/UnlockManager.h"
#include "ZorvLib/Core/ZorvEventManager.h"
#include "ZorvLib/Core/ZorvJsonPrefs.h"
#include "ZorvLib/Core/ZorvLog.h"
#include "ZorvLib/Core/ZorvUnbiasedTime.h"
#include "ZorvLib/Serializers/ZorvJsonConvert.h"
#include "engine/components/Tween.h"
#include "engine/core/GameObject.h"
#include "engine/scene/Resources.h"
#include "engine/storage/ObscuredPrefs.h"

using EndlessTreasure::ET_Constants;
using Zorv::DateTime;
using Zorv::TimeSpan;

namespace {

// A tester build with the tester tool in the scenes reads the device's clock, so that a tester moves the event by
// setting the device's time.
bool TesterClock() { return TesterBuild::HasTools() && ZorvTesterTool::HasInstance(); }

// The tester window's switch opens the gate only in tester mode of a tester build.
bool TesterOverride() { return ZorvTesterTool::InTesterMode() && EndlessTreasureManager::TestEndlessTreasure; }

}  // namespace

DateTime EndlessTreasureManager::EventNow() {
    return TesterClock() ? DateTime::UtcNow() : ZorvUnbiasedTime::UtcNow();
}

bool EndlessTreasureManager::WelcomePackSeen() {
    return SeasonalPackManager::Instance()->IsPackSeen(SeasonalPackManager::PackType::WELCOME);
}

void EndlessTreasureManager::Awake() {
    ZorvSingletonScene::Awake();
    // The welcome offer seen or bought while the map is open pushes the gate to a day from then.
    SeasonalPackManager::EventStartTimerArmed.Add(this, [](int days) { SetEventStartTimer(days); });
}

void EndlessTreasureManager::OnDestroy() {
    // The event is static and outlives this object, so the handler added under `this` in Awake has
    // to be taken off here.
    SeasonalPackManager::EventStartTimerArmed.Remove(this);
    ZorvSingletonScene::OnDestroy();
}

// Gives null for missing or unreadable text and for the "null" that StoreRecord writes when there
// is no event, so callers need only one test.
std::shared_ptr<ET_Data> EndlessTreasureManager::ReadStored() {
    const std::string text = engine::ObscuredPrefs::GetString(PP_ET_DATA, "");
    std::optional<ET_Data> record;
    if (text.empty() || !Zorv::ZorvJsonConvert::TryDeserializeObject(text, record) || !record) return nullptr;
    // GiveRewards uses CurrentTier - 1 as an index without a check of its own. With 25 tiers, 1 to
    // 25 become 0 to 24; a stored 0 or 26 would read outside the ladder.
    if (record->CurrentTier < 1 || record->CurrentTier > ET_Constants::TierCount()) {
        ZorvLog::Error("EndlessTreasureManager: the stored event names tier " + std::to_string(record->CurrentTier) +
                       "; it is dropped");
        return nullptr;
    }
    return std::make_shared<ET_Data>(*record);
}

void EndlessTreasureManager::StoreRecord(const std::shared_ptr<ET_Data>& data) {
    if (data) {
        // The open flag is cleared on a copy, so the stored record says closed while the caller's
        // record stays unchanged.
        ET_Data stored = *data;
        stored.IsEndlessTreasureOpen = false;
        Zorv::ZorvJsonPrefs::SerializeObscuredPrefs(PP_ET_DATA, stored);
    } else {
        engine::ObscuredPrefs::SetString(PP_ET_DATA, "null");
    }
}

void EndlessTreasureManager::Start() {
    localData = ReadStored();
    ZorvLog::Info(std::string("localData after deserialization: ") + (localData ? "Initialized" : "Null") + PP_ET_DATA);
    // This has to run before CanStartNewEvent, which refuses while a record exists. The comparison
    // is strict because IsEventLive still counts the exact end time as live. An event that runs
    // out this way does not touch the gate, which stays due 7 days after the start.
    if (localData && EventNow() > localData->EndTime) localData.reset();
    const bool canStart = CanStartNewEvent();
    ZorvLog::Info(std::string("Can start new event: ") + (canStart ? "True" : "False"));
    if (canStart) StartNewEvent();
    // An event is live only after its screen was opened once, so this brings the button back for
    // an event the player has already met, not for one that is merely started.
    if (IsEventLive() && ShowAdPopup::HasInstance()) ShowAdPopup::Instance()->ShowEndlessTreasureBtn(true);
}

int EndlessTreasureManager::CurrentTier() const { return localData ? localData->CurrentTier : 1; }

// Both ends of the window count as live. If the clock falls before StartTime the event is not
// live, but the record is kept and becomes live again once the clock is back inside the window.
bool EndlessTreasureManager::IsEventLive() const {
    if (!localData || !localData->IsEventStartNotified) return false;
    const DateTime now = EventNow();
    return localData->StartTime <= now && now <= localData->EndTime;
}

bool EndlessTreasureManager::CanShowEventStartPopUp() const { return localData && !localData->IsEventStartNotified; }

TimeSpan EndlessTreasureManager::RemainingTime() const {
    if (!IsEventLive()) return TimeSpan();
    return localData->EndTime - EventNow();
}

bool EndlessTreasureManager::CanStartNewEvent() const {
    // Being first, the override also skips the record test, so a start may then replace an event
    // in progress. Without it, a record in any state blocks a new start, even one whose screen was
    // never opened.
    if (TesterOverride()) return true;
    if (localData) return false;
    if (!UnlockManager::HasInstance() ||
        UnlockManager::Instance()->MaxLevelUnlocked() < UnlockManager::ENDLESS_TREASURE_BUTTON_LEVEL) {
        return false;
    }
    if (!WelcomePackSeen()) return false;
    return Zorv::ZorvEventManager::Instance()->IsReady(EVENT_READY_KEY, true);
}

// Changes memory and the gate, but does not store the record; that waits for Save or a paid award.
// An event started at noon on day 0 ends at noon on day 2 and the gate falls due at noon on day 7,
// which leaves five days between them.
void EndlessTreasureManager::StartNewEvent() {
    const DateTime now = EventNow();
    auto data = std::make_shared<ET_Data>();
    data->StartTime = now;
    data->EndTime = now.AddDays(EVENT_DAYS);
    localData = data;
    // The gate is compared with the timer table's own clock; written on that clock it falls due 7 days after this
    // start in every time zone.
    Zorv::ZorvEventManager::Instance()->ResetEventTo(EVENT_READY_KEY, GATE_PERIOD_SECONDS,
                                                     Zorv::ZorvEventManager::GetNow().AddDays(7));
}

// Finishing early moves the gate: when the last tier is claimed one day after the start, the 7-day
// period counts from that moment, so the gate falls due on day 8 instead of day 7. Clearing the
// tester switch keeps the override from starting another event until it is set again.
void EndlessTreasureManager::FinishEvent() {
    localData.reset();
    RearmGateAfterFinish();
    TestEndlessTreasure = false;
}

void EndlessTreasureManager::RearmGateAfterFinish() {
    // Registered with 120 h only when missing; otherwise the period the last start set is counted from now.
    Zorv::ZorvEventManager& timers = *Zorv::ZorvEventManager::Instance();
    if (!timers.Validate(EVENT_READY_KEY)) {
        timers.ResetRegisterEventHours(EVENT_READY_KEY, EVENT_GAP_TIMER_HOUR);
        return;
    }
    timers.ResetEvent(EVENT_READY_KEY);
}

void EndlessTreasureManager::SetEventStartTimer(int days) {
    Zorv::ZorvEventManager::Instance()->ForceRegisterEvent(EVENT_READY_KEY, static_cast<float>(days) * 86400.0f);
}

void EndlessTreasureManager::ShowPopUp(engine::Transform* popupParent) {
    (void)popupParent;
    // The screen is created once and shown again while the reference holds. ClosePopUp drops the
    // reference, so the next call creates a new one.
    if (!treasurePopUp) {
        engine::Transform* parent = ShowAdPopup::HasInstance() ? ShowAdPopup::Instance()->GetUIParent() : nullptr;
        if (parent == nullptr) {
            ZorvLog::Error("EndlessTreasureManager: no map popup parent; the event screen stays closed");
            return;
        }
        engine::GameObject* screen = engine::Resources::Instantiate(SCREEN_RESOURCE, parent);
        if (screen == nullptr) {
            ZorvLog::Error(std::string("Failed to load Resource: ") + SCREEN_RESOURCE);
            return;
        }
        screen->transform()->SetLocalPosition(engine::Vec3{0.0f, 0.0f, 0.0f});
        screen->SetActive(true);
        treasurePopUp = screen->GetComponent<EndlessTreasure::ET_UI>();
    }
    if (treasurePopUp) treasurePopUp->Show();
    IsEndlessTreasureOpen = true;
    // This is the step that makes a started event live and ends CanShowEventStartPopUp. The early
    // returns above skip it, so an event whose screen could not be created still counts as not yet
    // shown.
    if (localData) localData->IsEventStartNotified = true;
}

void EndlessTreasureManager::ClosePopUp() {
    treasurePopUp.reset();
    IsEndlessTreasureOpen = false;
}

void EndlessTreasureManager::GiveRewards(bool isClaimed) {
    if (!GiftManager::HasInstance()) {
        ZorvLog::Info("GiftManager instance is not available!");
        return;
    }
    if (!localData) {
        ZorvLog::Info("localData is null!");
        return;
    }
    if (!treasurePopUp || !treasurePopUp->currentTierBox) {
        ZorvLog::Info("treasurePopUp or currentTierBox is null!");
        return;
    }
    // The ladder's step runs later, when the manager may be gone, so the callback holds a Ref and
    // tests it instead of using a bare `this`.
    engine::Ref<EndlessTreasureManager> self(this);
    engine::Tween::DelayedCall(gameObject(), CLAIM_FOLLOW_UP, [self] {
        if (!self) return;
        self->MoveToNextTier();
        self->MoveToFirst();
    });
    // The tier has not moved yet, so these rewards and the box positions below both belong to the
    // tier being claimed. Advancing before this line would pay out the next tier.
    const std::vector<GiftManager::GiftReward>& rewards =
        ET_Constants::Treasures()[static_cast<size_t>(localData->CurrentTier - 1)].Rewards;
    GiftManager::Instance()->GiveEndlessGifts(rewards, treasurePopUp->currentTierBox->claimedRewardPositions, isClaimed,
                                              [] {});
}

// On the last of 25 tiers the value becomes 26 and the result is true. The record is then out of
// range, so the caller must drop it and not store it.
bool EndlessTreasureManager::Advance(ET_Data& data) {
    data.CurrentTier += 1;
    return data.CurrentTier > ET_Constants::TierCount();
}

void EndlessTreasureManager::MoveToNextTier() {
    // The delayed step can arrive after the event has been finished, and then does nothing.
    if (!localData) return;
    if (Advance(*localData)) FinishEvent();
}

void EndlessTreasureManager::MoveToFirst() {
    if (treasurePopUp) treasurePopUp->moveToFirst();
}

// Pays first and looks at the ladder afterwards, so a known product yields its rewards even when
// there is no event or another tier is current. True means that the rewards were granted, not that
// the ladder moved.
bool EndlessTreasureManager::AwardPaidTier(const std::string& productId) {
    const std::optional<int> tier = ET_Constants::TierOfProduct(productId);
    if (!tier) {
        ZorvLog::Error("EndlessTreasureManager: " + productId + " buys no tier of the ladder");
        return false;
    }
    const std::vector<GiftManager::GiftReward>& rewards = ET_Constants::Treasures()[static_cast<size_t>(*tier - 1)].Rewards;
    EndlessTreasureManager* manager = HasInstance() ? Instance() : nullptr;
    // The manager's record wins over the stored one, which can be older because steps in memory
    // are not written until a save.
    std::shared_ptr<ET_Data> data = manager ? manager->localData : ReadStored();
    const bool isCurrent = data && data->CurrentTier == *tier;

    // The box that shows this tier is where its rewards fly from; without one they are awarded at once.
    std::vector<engine::Ref<engine::Transform>> positions;
    // The box stands for the current tier, so its positions fit these rewards only when the bought
    // tier is the current one.
    const bool onScreen = manager && manager->treasurePopUp && manager->treasurePopUp->currentTierBox &&
                          isCurrent;
    if (onScreen) positions = manager->treasurePopUp->currentTierBox->claimedRewardPositions;
    if (onScreen && GiftManager::GiftScreenPresents()) {
        GiftManager::Instance()->GiveEndlessGifts(rewards, positions, false, [] {});
    } else {
        for (const GiftManager::GiftReward& gift : rewards) GiftManager::Award(gift, gift.reason);
    }

    if (!isCurrent) {
        ZorvLog::Warn("EndlessTreasureManager: tier " + std::to_string(*tier) +
                      " was bought while it was not the tier to claim; its rewards are granted, the ladder stays");
        return true;
    }
    if (manager) {
        if (onScreen) {
            // The box rotates as after a claim.
            engine::Ref<EndlessTreasureManager> self(manager);
            engine::Tween::DelayedCall(manager->gameObject(), CLAIM_FOLLOW_UP, [self] {
                if (!self) return;
                self->MoveToNextTier();
                self->MoveToFirst();
            });
        } else {
            manager->MoveToNextTier();
        }
        // Off screen the step has already been taken, and after the last tier `localData` is null,
        // which is stored as no event. On screen the step is still pending, so this writes the old
        // tier and the block below replaces it.
        StoreRecord(manager->localData);
        if (onScreen && manager->localData) {
            // Stored already advanced: a purchase must not be claimable twice should the game stop in between.
            ET_Data ahead = *manager->localData;
            if (!Advance(ahead)) StoreRecord(std::make_shared<ET_Data>(ahead));
        }
        return true;
    }
    // `data` cannot be null here, since `isCurrent` required a record. Without a manager
    // FinishEvent cannot be called, so dropping the record and re-arming the gate are done
    // directly.
    if (Advance(*data)) {
        data.reset();
        RearmGateAfterFinish();
    }
    StoreRecord(data);
    return true;
}

void EndlessTreasureManager::Save() {
    ZorvSingletonScene::Save();
    // Having no event is written out as well, so a finished or expired record does not come back
    // on the next load.
    StoreRecord(localData);
    ZorvLog::Info("Data saved: " + (localData ? Zorv::ZorvJsonConvert::SerializeObject(*localData, "null") : "null"));
}
