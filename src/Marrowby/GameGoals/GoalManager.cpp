/*
 * Turns won levels into one-time goals and reports each new goal to analytics. CompletedLevel
 * loads the stored list through Initialize, maps the level to a goal and passes it to SendGoal,
 * which drops a goal already listed and otherwise appends, stores and reports it.
 */
#include "Marrowby/GameGoals/GoalManager.h"

#include <algorithm>
#include <cstdio>
#include <optional>

#include "ZorvLib/Lib/Singletons/ZorvGoogleAnalytics.h"
#include "ZorvLib/Core/ZorvJsonPrefs.h"
#include "ZorvLib/Core/ZorvLog.h"
#include "engine/storage/ObscuredPrefs.h"

void GoalManager::Initialize() {
    if (isInited) return;
    if (!engine::ObscuredPrefs::HasKey(PP_KEY)) {
        alreadyAchieved.clear();
        Store();
    }
    std::optional<std::vector<int>> stored;
    Zorv::ZorvJsonConvert::TryDeserializeObject(engine::ObscuredPrefs::GetString(PP_KEY, "[]"), stored);
    alreadyAchieved.clear();
    if (!stored) {
        ZorvLog::Error("GoalManager: the stored goals are unreadable; counted as none");
    } else {
        for (int value : *stored) {
            // Numbers outside 0 to 20 match no goal and are dropped; the next Store writes the
            // list without them.
            if (value >= 0 && value <= LAST_GOAL) alreadyAchieved.push_back(static_cast<OneTimeGoals>(value));
        }
    }
    isInited = true;
}

void GoalManager::CompletedLevel(int level) {
    Initialize();
    if (level == 1) {
        SendGoal(OneTimeGoals::COMPLETE_LEVEL_0001, 0.0f);
    } else if (level >= 100 && level <= 100 * LAST_GOAL && level % 100 == 0) {
        SendGoal(static_cast<OneTimeGoals>(level / 100), 0.0f);
    }
}

void GoalManager::SendGoal(OneTimeGoals goal, float) {
    if (std::find(alreadyAchieved.begin(), alreadyAchieved.end(), goal) != alreadyAchieved.end()) return;
    alreadyAchieved.push_back(goal);
    // In the store before the report goes: a goal reported is a goal remembered.
    Store();
    Zorv::ZorvGoogleAnalytics::SendPlainEventHit("Goal", "Progress", NameOf(goal));
}

void GoalManager::Save() {
    ZorvSingleton::Save();
    // Before Initialize the list in memory is empty, and storing it would erase the goals kept
    // from earlier runs.
    if (isInited) Store();
}

void GoalManager::Store() const {
    std::vector<int> values;
    for (OneTimeGoals goal : alreadyAchieved) values.push_back(static_cast<int>(goal));
    Zorv::ZorvJsonPrefs::SerializeObscuredPrefs(PP_KEY, values);
}

std::string GoalManager::NameOf(OneTimeGoals goal) {
    const int value = static_cast<int>(goal);
    char name[32];
    // Goal 0 gives 0001 and goal 3 gives 0300.
    std::snprintf(name, sizeof(name), "COMPLETE_LEVEL_%04d", value == 0 ? 1 : value * 100);
    return name;
}
