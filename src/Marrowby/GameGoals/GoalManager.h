#pragma once
// One-time progress goals: completing level 1 and every hundredth level up to 2000 is reported to analytics once
// per install. The goals reached are kept in the protected store ("AchievedGoals", a JSON list of goal numbers),
// written the moment a goal is reached so that a goal is never reported twice, across restarts too.
#include <string>
#include <vector>

#include "ZorvLib/Core/ZorvSingleton.h"

class GoalManager : public Zorv::ZorvSingleton<GoalManager> {
public:
    /// Goal k is completing level 100·k; goal 0 is level 1.
    enum class OneTimeGoals { COMPLETE_LEVEL_0001 = 0, COMPLETE_LEVEL_2000 = 20 };
    static constexpr int LAST_GOAL = 20;
    static constexpr const char* PP_KEY = "AchievedGoals";

    GoalManager() = default;

    /// Once: stores an empty list on a fresh install, then reads the list (an unreadable one counts as empty).
    void Initialize();
    /// The analytics client's first start of the install.
    void GameOpened() { Initialize(); }
    /// A won map level: its goal, when it has one.
    void CompletedLevel(int level);
    /// Reports the goal unless it was reported before.
    void SendGoal(OneTimeGoals goal, float rev);
    void Save() override;

    /// "COMPLETE_LEVEL_0100".
    static std::string NameOf(OneTimeGoals goal);

    std::vector<OneTimeGoals> alreadyAchieved;
    bool isInited = false;

private:
    void Store() const;
};
