/*
 * Works out a quest's 24-hour window and answers questions about it against ZorvUnbiasedTime;
 * progress is added to the tasks' counters, and completion is read from them each time instead of
 * being stored.
 */
#include "ZorvLib/Lib/Quest/ZorvQuest.h"

#include <algorithm>

#include "ZorvLib/Core/ZorvUnbiasedTime.h"
#include "ZorvLib/Serializers/ZorvJsonConvert.h"

ZorvQuest ZorvQuest::ForDayOf(const Zorv::DateTime& now) {
    ZorvQuest quest;
    quest.start = now.Date().AddHours(DAY_START_HOUR);
    // Before 04:00 the quest day still belongs to the previous date: 02:00 on the 10th gives 04:00
    // on the 9th to 04:00 on the 10th.
    if (now < quest.start) {
        quest.end = quest.start;
        quest.start = quest.end.AddHours(-24);
    } else {
        quest.end = quest.start.AddHours(24);
    }
    return quest;
}

bool ZorvQuest::IsActive() const {
    const Zorv::DateTime now = ZorvUnbiasedTime::Now();
    return start < now && now < end;
}

// Negative once the window is over.
Zorv::TimeSpan ZorvQuest::GetTimeRemaining() const { return end - ZorvUnbiasedTime::Now(); }

bool ZorvQuest::IsCompleted() const {
    return std::all_of(tasks.begin(), tasks.end(), [](const ZorvQuestTask& t) { return t.IsCompleted(); });
}

void ZorvQuest::UpdateTask(ZorvQuestType type, const std::string& identifier, int count) {
    for (ZorvQuestTask& task : tasks) {
        if (task.type == type && task.identifier == identifier) task.counter += count;
    }
}

std::string ZorvQuest::ToString() const { return Zorv::ZorvJsonConvert::SerializeObject(*this, ""); }
