#pragma once
// What a VIP pass gives over time, as it is stored under "SubscriptionManager.Perks": when the next daily reward
// is due, when the pass ends, today's free continues and the place on the weekly task ladder. A purchase replaces
// the record whole. Member names are the stored names, in this order; times on the corrected local clock.
#include "Scripts/BoostType.h"
#include "Subscriptions/Scripts/FreeContinueCount.h"
#include "Subscriptions/Scripts/VIPTask.h"
#include "ZorvLib/Core/DateTime.h"
#include "ZorvLib/Core/TimeSpan.h"
#include "ZorvLib/Core/ZorvRecord.h"

namespace Subscriptions {

struct SubscriptionPerks {
    FreeContinueCount FreeContinuesInfo;
    /// When the next daily reward is due (a new record's is due at once).
    Zorv::DateTime NextRewardAvailableTime;
    /// Kept in the record; nothing sets or reads them.
    Zorv::DateTime NextWeekRewardAvailableTime;
    Zorv::DateTime NexDayRewardTimeOfMS;
    /// When a finished ladder may start over: the record's creation plus 7 days.
    Zorv::DateTime NewTasksAvailableTime;
    /// End of the pass the record belongs to; the earliest date until a purchase sets it.
    Zorv::DateTime PassEndTime;
    int ActiveTaskIndex = 0;
    int TotalLevelsCompleted = 0;
    int TotalBubblesBurst = 0;
    int TotalBoostersUsed = 0;
    /// The current task's target is reached and its reward waits to be collected.
    bool CurrentTaskCompleted = false;

    /// A new record at the corrected clock's now.
    static SubscriptionPerks New();

    bool FreeRewardsReady() const;
    bool FreeWeekRewardsReady() const;
    bool DailyRewardsReady() const;
    int GetFreeContinueCount() const { return FreeContinuesInfo.Count; }
    bool AllVIPTaskFinish() const;

    /// PassEndTime from the manager's weekly end time.
    void SetEndTime();
    /// The next daily reward 24 hours from now (30 s in tester mode).
    void SetTimerForNextReward();
    /// The pass's end lies after the next reward.
    bool IsNextFreeRewardValid() const;
    /// NextRewardAvailableTime minus now (negative once due).
    Zorv::TimeSpan GetTimerForNextRewardInSec() const;
    /// Refills to 2 on the first question of a new weekday, then whether one is left.
    bool IsFreeContinueAvailable();
    void UseFreeContinue() { FreeContinuesInfo.Count -= 1; }
    void GiveFreeContinueForTesters();

    /// \name The weekly task ladder.
    ///@{
    const VIPTask* GetActiveTask() const;
    void LevelCompleted(int stars);
    void LevelFailed();
    void BubbleBurst(int id);
    void UseBooster(BoostType boostUsed);
    void StartNewTask();
    void CheckIfNewTasksCanStart();
    void SetTimerForNewVIPTasks();
    ///@}
};

ZORV_RECORD(SubscriptionPerks, FreeContinuesInfo, NextRewardAvailableTime, NextWeekRewardAvailableTime,
            NexDayRewardTimeOfMS, NewTasksAvailableTime, PassEndTime, ActiveTaskIndex, TotalLevelsCompleted,
            TotalBubblesBurst, TotalBoostersUsed, CurrentTaskCompleted)

}  // namespace Subscriptions
