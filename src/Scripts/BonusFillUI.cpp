/*
 * Polls one timed event every frame and switches the bar between a waiting and a due state.
 * Refresh reads the due time anew each time, so a restarted event returns to waiting by itself.
 * The waiting state is redrawn every frame, while bonusReady makes the due state apply once per
 * wait. Destroyed objects found on the way are removed at the end of the frame, not while the list
 * is being walked.
 */
#include "Scripts/BonusFillUI.h"

#include <algorithm>
#include <cmath>

#include "ZorvLib/Core/TimeSpan.h"
#include "ZorvLib/Core/ZorvExtensions.h"
#include "ZorvLib/Core/ZorvLog.h"
#include "ZorvLib/Core/ZorvUnbiasedTime.h"
#include "engine/core/GameObject.h"

using Events = TimelyEventsManager::BonusEvents;

void BonusFillUI::Start() {
    if (CheckForDestroyedObjects) StartSteps(CleanUp());
}

void BonusFillUI::Refresh() {
    if (bonusEvent == Events::None) {
        ZorvLog::Error(gameObject()->name() + " Only one event should be set.");
        SetEnabled(false);
        return;
    }
    fireTime = TimelyEventsManager::GetNextFireTime(static_cast<int>(bonusEvent));
    const auto& table = TimelyEventsManager::BonusEventInfo();
    const int index = static_cast<int>(bonusEvent);
    // An event outside the table gets a delay of 0 and is turned off by the check below.
    totalSeconds = index >= 0 && index < static_cast<int>(table.size())
                       ? table[static_cast<size_t>(index)].refreshDelayInSeconds
                       : 0.0f;
    // A delay of 0 would divide the fill by zero.
    if (!(totalSeconds > 0.0f)) {
        ZorvLog::Error(gameObject()->name() + " totalSeconds <= 0.");
        SetEnabled(false);
    }
}

bool BonusFillUI::ShowObjects(bool show) {
    // Having no list counts as intact, so no clean-up is started for it.
    if (!animatedObjToActivate) return true;
    bool allThere = true;
    for (const auto& obj : *animatedObjToActivate) {
        if (obj) {
            obj->SetActive(show);
        } else {
            allThere = false;
        }
    }
    return allThere;
}

void BonusFillUI::Update() {
    Refresh();
    // Refresh may just have disabled the bar, and its times are then not usable.
    if (!enabled()) return;
    const double remaining = (fireTime - ZorvUnbiasedTime::Now()).TotalSeconds();
    bool intact = true;
    if (remaining > 0.0) {
        bonusReady = false;
        // With a delay of 3600 and 900 seconds left the fill is 0.75. The clamp keeps it at 0 when
        // more than the full delay remains.
        if (image) image->SetFillAmount(std::clamp(1.0f - static_cast<float>(remaining) / totalSeconds, 0.0f, 1.0f));
        intact = ShowObjects(false);
        if (text) text->SetText(ZorvExtensions::ToZorvString(Zorv::TimeSpan::FromSeconds(std::trunc(remaining))));
    } else if (!bonusReady) {
        bonusReady = true;
        if (image) image->SetFillAmount(1.0f);
        if (animatedObjToActivate) {
            if (text) text->SetText("");
            intact = ShowObjects(true);
        } else if (text) {
            text->SetText(READY_TEXT);
        }
        // Shown again once the list is clean: the waiting pass runs every frame anyway.
        if (!intact) bonusReady = false;
    }
    if (!intact) StartSteps(CleanUp());
}

engine::Steps BonusFillUI::CleanUp() {
    co_await engine::EndOfFrame{};
    // Start and Update can each start a pass, so an earlier one may already have dropped the list.
    if (!animatedObjToActivate) co_return;
    auto& list = *animatedObjToActivate;
    list.erase(std::remove_if(list.begin(), list.end(), [](const engine::Ref<engine::GameObject>& obj) { return !obj; }),
               list.end());
    // Without a list, Update shows READY_TEXT instead of clearing the text for objects.
    if (list.empty()) animatedObjToActivate.reset();
}
