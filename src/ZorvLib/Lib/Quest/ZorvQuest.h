#pragma once
// The day's quest: its tasks, the one reward for finishing all of them, and its window, which runs from 04:00 to
// 04:00 local time on the network-corrected clock. Member names are the stored JSON names.
#include <string>
#include <vector>

#include "Scripts/GiftManager.h"
#include "ZorvLib/Core/DateTime.h"
#include "ZorvLib/Core/ZorvRecord.h"
#include "ZorvLib/Lib/Quest/ZorvQuestTask.h"

struct ZorvQuest {
    /// The hour the quest day turns.
    static constexpr int DAY_START_HOUR = 4;

    std::vector<ZorvQuestTask> tasks;
    GiftManager::GiftReward reward;
    Zorv::DateTime start;
    Zorv::DateTime end;
    bool IsAwarded = false;

    /// An empty record (as read back from storage).
    ZorvQuest() = default;
    /// No task yet; the window of the quest day that holds `now`.
    static ZorvQuest ForDayOf(const Zorv::DateTime& now);

    /// start < now < end on the corrected clock.
    bool IsActive() const;
    Zorv::TimeSpan GetTimeRemaining() const;
    /// Every task reached its target (true without tasks).
    bool IsCompleted() const;
    /// Adds `count` to every task of that kind and exactly that identifier.
    void UpdateTask(ZorvQuestType type, const std::string& identifier, int count);
    std::string ToString() const;
};

ZORV_RECORD(ZorvQuest, tasks, reward, start, end, IsAwarded)
