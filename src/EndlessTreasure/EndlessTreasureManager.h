#pragma once
// The endless-treasure event of the level map: a two-day ladder of 25 tiers (see ET_Constants). An event starts on
// the map's first frame once the player has reached level 55, has seen the welcome-pack offer and the start gate (a
// named timer) is due; every start re-arms the gate to 7 days after it. The event screen (ET_UI) claims the
// current tier; claiming the last one finishes the event early.
//
// Clocks: the event record is written on the event clock, the corrected UTC clock (the device's UTC clock in a
// tester build while the tester tool is in the scenes); the gate is a named timer and is written on the clock the
// timer table compares with, so it falls due 7 days after a start in every time zone.
//
// A paid tier's product grants that tier's own rewards (AwardPaidTier) whether the screen is open or not, and
// moves the ladder on when it was the tier to claim.
#include <memory>
#include <string>

#include "EndlessTreasure/ET_Data.h"
#include "ZorvLib/Core/TimeSpan.h"
#include "ZorvLib/Core/ZorvSingletonScene.h"
#include "engine/core/Ref.h"

namespace engine {
class Transform;
}
namespace EndlessTreasure {
class ET_UI;
}

class EndlessTreasureManager : public Zorv::ZorvSingletonScene<EndlessTreasureManager> {
public:
    static constexpr const char* PP_ET_DATA = "EndlessTreasureManager.Data";
    static constexpr const char* EVENT_READY_KEY = "EndlessTreasureManager.IsEventReady";
    static constexpr float EVENT_GAP_TIMER_HOUR = 120.0f;
    static constexpr int EVENT_DAYS = 2;
    static constexpr float GATE_PERIOD_SECONDS = 604800.0f;
    /// Seconds on the scaled game clock between a claim and the ladder's step.
    static constexpr float CLAIM_FOLLOW_UP = 0.2f;
    static constexpr const char* SCREEN_RESOURCE = "EndlessTreasureUI[off]";
    static constexpr const char* PURCHASE_SOURCE = "Endless Treasure";

    /// The tester window's switch: in tester mode of a tester build the gate opens even while an event runs.
    static inline bool TestEndlessTreasure = false;

    /// The current event; none when there is no event.
    std::shared_ptr<ET_Data> localData;
    /// True while the event screen is open (the map keeps its queued play dialog closed meanwhile).
    bool IsEndlessTreasureOpen = false;
    engine::Ref<EndlessTreasure::ET_UI> treasurePopUp;

    /// The record's tier; 1 without a record.
    int CurrentTier() const;
    /// A record exists, its screen was opened once and the event clock lies within its window.
    bool IsEventLive() const;
    /// A started event whose screen has not been opened yet.
    bool CanShowEventStartPopUp() const;
    /// EndTime minus now while live; zero otherwise.
    Zorv::TimeSpan RemainingTime() const;

    bool CanStartNewEvent() const;
    void StartNewEvent();
    void StartEventForTesters() { StartNewEvent(); }
    void FinishEvent();
    /// The gate becomes due `days` days from now and takes that period (the welcome pack seen or bought).
    static void SetEventStartTimer(int days);

    /// Opens the event screen under the map's popup parent (the argument is kept for the callers and not used).
    void ShowPopUp(engine::Transform* popupParent = nullptr);
    /// The screen has closed.
    void ClosePopUp();
    /// Claims the current tier through the open screen's current box; logs and grants nothing when it cannot.
    void GiveRewards(bool isClaimed);
    void MoveToNextTier();
    void MoveToFirst();

    /// The grant of a paid tier's product: that tier's rewards (flying from the box when its screen shows it, else
    /// at once) and, when it was the tier to claim, the ladder's step. Works on the stored record when no map is
    /// open. False (logged) for an id that buys no tier.
    static bool AwardPaidTier(const std::string& productId);

    /// The event clock: corrected UTC, or the device's UTC clock in a tester build with the tester tool.
    static Zorv::DateTime EventNow();
    /// The stored record; none when missing, null or unreadable.
    static std::shared_ptr<ET_Data> ReadStored();
    /// Whether the welcome-pack offer has been seen.
    static bool WelcomePackSeen();

    void Save() override;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    /// One step of the ladder on `data`; true when it was the last tier.
    static bool Advance(ET_Data& data);
    static void StoreRecord(const std::shared_ptr<ET_Data>& data);
    static void RearmGateAfterFinish();
};
