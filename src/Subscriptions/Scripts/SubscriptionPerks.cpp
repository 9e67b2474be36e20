/*
 * Keeps a VIP pass record's due times and task progress. Due times are compared with the corrected
 * clock, and game events push the active step of the task ladder forward. An event method fetches
 * the active task first and does nothing when there is none or its type differs. Reaching a target
 * only raises CurrentTaskCompleted; moving on is left to StartNewTask. The pass end and the tester
 * state come from SubscriptionManager, with fallbacks while it has no instance.
 */
#include "Subscriptions/Scripts/SubscriptionPerks.h"

#include "Subscriptions/Scripts/SubscriptionConstants.h"
#include "Subscriptions/Scripts/SubscriptionManager.h"
#include "Subscriptions/Scripts/VIPChallenges.h"
#include "ZorvLib/Core/ZorvExtensions.h"
#include "ZorvLib/Core/ZorvLog.h"
#include "ZorvLib/Core/ZorvUnbiasedTime.h"

namespace Subscriptions {

namespace {

using Zorv::DateTime;

DateTime Now() { return ZorvUnbiasedTime::Now(); }

// The weekday is stored next to the count, so a later call can see that the day has changed.
FreeContinueCount FreshContinues() {
    return FreeContinueCount{SubscriptionConstants::GoldenPlanFreeContinues, static_cast<int>(Now().DayOfWeek())};
}

}  // namespace

SubscriptionPerks SubscriptionPerks::New() {
    SubscriptionPerks perks;
    perks.FreeContinuesInfo = FreshContinues();
    perks.NextRewardAvailableTime = Now();
    perks.NextWeekRewardAvailableTime = DateTime::MinValue;
    perks.NexDayRewardTimeOfMS = DateTime::MinValue;
    perks.SetTimerForNewVIPTasks();
    perks.PassEndTime = DateTime::MinValue;
    return perks;
}

bool SubscriptionPerks::FreeRewardsReady() const { return Now() > NextRewardAvailableTime; }
bool SubscriptionPerks::FreeWeekRewardsReady() const { return Now() > NextWeekRewardAvailableTime; }
bool SubscriptionPerks::DailyRewardsReady() const { return Now() > NexDayRewardTimeOfMS; }
bool SubscriptionPerks::AllVIPTaskFinish() const { return ActiveTaskIndex >= VIPChallenges::TaskCount(); }

void SubscriptionPerks::SetEndTime() {
    PassEndTime = SubscriptionManager::HasInstance() ? SubscriptionManager::Instance()->GetWeeklySubscriptionEndTime()
                                                     : DateTime::MinValue;
}

void SubscriptionPerks::SetTimerForNextReward() {
    const bool tester = SubscriptionManager::HasInstance() && SubscriptionManager::Instance()->IsTester();
    NextRewardAvailableTime = tester ? Now().AddSeconds(30) : Now().AddHours(24);
    ZorvLog::Dbg(">>>SetTimerForNextReward: NextRewardAvailableTime:" + ZorvExtensions::ToZorvString(NextRewardAvailableTime));
}

// With no manager the end is the earliest date and the answer is false. A pass with 20 hours left
// and a reward due in 24 gives false too.
bool SubscriptionPerks::IsNextFreeRewardValid() const {
    const DateTime end = SubscriptionManager::HasInstance() ? SubscriptionManager::Instance()->GetWeeklySubscriptionEndTime()
                                                            : DateTime::MinValue;
    return end > NextRewardAvailableTime;
}

Zorv::TimeSpan SubscriptionPerks::GetTimerForNextRewardInSec() const { return NextRewardAvailableTime - Now(); }

bool SubscriptionPerks::IsFreeContinueAvailable() {
    // The count is replaced, not added to, so continues left over from yesterday do not pile up.
    if (static_cast<int>(Now().DayOfWeek()) != FreeContinuesInfo.Day) FreeContinuesInfo = FreshContinues();
    return FreeContinuesInfo.Count > 0;
}

void SubscriptionPerks::GiveFreeContinueForTesters() { FreeContinuesInfo = FreshContinues(); }

const VIPTask* SubscriptionPerks::GetActiveTask() const {
    // Both bounds matter: the index runs past the last task once the ladder is done, and a
    // negative one would become a huge size_t in the cast below.
    if (ActiveTaskIndex < 0 || AllVIPTaskFinish()) return nullptr;
    return &VIPChallenges::Tasks()[static_cast<size_t>(ActiveTaskIndex)];
}

void SubscriptionPerks::LevelCompleted(int stars) {
    const VIPTask* task = GetActiveTask();
    if (task == nullptr || task->taskType != VIPTaskType::CompleteLevel) return;
    // With getThreeStars set, results of 3, 2 and 3 stars add 2, not 3.
    if (!task->getThreeStars || stars == 3) TotalLevelsCompleted += 1;
    if (TotalLevelsCompleted >= task->count) CurrentTaskCompleted = true;
}

void SubscriptionPerks::LevelFailed() {
    const VIPTask* task = GetActiveTask();
    if (task == nullptr || task->taskType != VIPTaskType::CompleteLevel) return;
    // A task that forbids failing wants an unbroken run: at 4 of 5, one loss goes back to 0.
    // CurrentTaskCompleted is not touched, so a target already reached stays reached.
    if (!task->canFail) TotalLevelsCompleted = 0;
}

void SubscriptionPerks::BubbleBurst(int id) {
    const VIPTask* task = GetActiveTask();
    if (task == nullptr || task->taskType != VIPTaskType::PopBubbles) return;
    // A bubbleColor of -1 accepts bubbles of any colour.
    if (task->bubbleColor == -1 || task->bubbleColor == id) TotalBubblesBurst += 1;
    if (TotalBubblesBurst >= task->count) CurrentTaskCompleted = true;
}

void SubscriptionPerks::UseBooster(BoostType boostUsed) {
    const VIPTask* task = GetActiveTask();
    if (task == nullptr || task->taskType != VIPTaskType::UseBooster) return;
    if (boostUsed == task->boosterType) TotalBoostersUsed += 1;
    if (TotalBoostersUsed >= task->count) CurrentTaskCompleted = true;
}

void SubscriptionPerks::StartNewTask() {
    // After the last task this steps past the end, and GetActiveTask then returns null. The
    // counters are shared by the tasks, so without the reset the next one would start with old
    // progress.
    ActiveTaskIndex += 1;
    TotalLevelsCompleted = 0;
    TotalBubblesBurst = 0;
    TotalBoostersUsed = 0;
    CurrentTaskCompleted = false;
}

void SubscriptionPerks::CheckIfNewTasksCanStart() {
    if (Now() <= NewTasksAvailableTime) return;
    CurrentTaskCompleted = false;
    ActiveTaskIndex = 0;
    TotalLevelsCompleted = 0;
    TotalBubblesBurst = 0;
    TotalBoostersUsed = 0;
}

void SubscriptionPerks::SetTimerForNewVIPTasks() { NewTasksAvailableTime = Now().AddDays(7); }

}  // namespace Subscriptions
