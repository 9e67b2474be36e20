/*
 * Holds the task ladder and a parallel table of text rows and icons, both indexed by task id. The
 * lookups check the id against the ladder first and fall back to a default outside it, so callers
 * can pass the index of a finished ladder. Descriptions combine a localized pattern with the
 * task's target and, for some bubble tasks, a colour name.
 */
#include "Subscriptions/Scripts/VIPChallenges.h"

#include <fmt/format.h>

#include "ZorvLib/Core/ZorvLog.h"
#include "ZorvLib/Lib/Localization/TextStrings.h"

namespace Subscriptions {

namespace {

using GiftType = GiftManager::GiftType;
constexpr const char* ADMIN_GIFT = "Icons/AdminGift";

// One entry per task, in the same order as Tasks(). Adding, removing or moving a task means
// changing both tables together.
struct Look {
    const char* row;
    const char* colourRow;  // the bubble colour's name, for the coloured bubble tasks
    const char* icon;
};

// In the ladder's order.
const Look LOOKS[] = {
    {"ID_COMPLETE_LEVEL_WITHOUT_FAIL", nullptr, ADMIN_GIFT},
    {"ID_COLLECTIBLE_POP_BUBBLE", "ID_RED", "Bubbles/Red"},
    {"ID_USE_BOMB_TO_POP_BUBBLE", nullptr, "Boosters/Icons/Bomb"},
    {"ID_USE_RAINBOW_TO_POP_BUBBLE", nullptr, "Boosters/Icons/Magic"},
    {"ID_COMPLETE_LEVEL", nullptr, ADMIN_GIFT},
    {"ID_POP_ANY_BUBBLE", nullptr, "Bubbles/Yellow"},
    {"ID_COMPLETE_LEVEL_WITH_STARS", nullptr, ADMIN_GIFT},
    {"ID_COMPLETE_LEVEL", nullptr, ADMIN_GIFT},
    {"ID_COLLECTIBLE_POP_BUBBLE", "ID_GREEN", "Bubbles/Green"},
    {"ID_COLLECTIBLE_POP_BUBBLE", "ID_BLUE", "Bubbles/Blue"},
};

// Checks against the size of Tasks(), not of LOOKS, so LOOKS must have at least as many entries or
// a valid id would read past its end.
bool InLadder(int taskId) { return taskId >= 0 && taskId < VIPChallenges::TaskCount(); }

}  // namespace

const std::vector<VIPTask>& VIPChallenges::Tasks() {
    // Built once on the first call and shared afterwards, so returned references stay valid. The
    // colour ids must match the colour rows in LOOKS: task 1 counts colour 5 and its text names
    // ID_RED, while -1 in task 5 goes with a row that has no colour.
    static const std::vector<VIPTask> tasks = {
        VIPTask::CompleteLevelTask(3, GiftType::GEMS, TASK_GEMS, false, false),
        VIPTask::PopBubblesTask(100, GiftType::GEMS, TASK_GEMS, 5),
        VIPTask::UseBoosterTask(3, GiftType::GEMS, TASK_GEMS, BoostType::Bomb),
        VIPTask::UseBoosterTask(3, GiftType::GEMS, TASK_GEMS, BoostType::Magic),
        VIPTask::CompleteLevelTask(5, GiftType::GEMS, TASK_GEMS, true, false),
        VIPTask::PopBubblesTask(100, GiftType::GEMS, TASK_GEMS, -1),
        VIPTask::CompleteLevelTask(2, GiftType::GEMS, TASK_GEMS, true, true),
        VIPTask::CompleteLevelTask(10, GiftType::GEMS, TASK_GEMS, true, false),
        VIPTask::PopBubblesTask(100, GiftType::GEMS, TASK_GEMS, 3),
        VIPTask::PopBubblesTask(100, GiftType::GEMS, TASK_GEMS, 4),
    };
    return tasks;
}

std::string VIPChallenges::GetTaskDescription(int taskId) {
    if (!InLadder(taskId)) return {};
    const Look& look = LOOKS[taskId];
    const std::string pattern = TextStrings::Get(look.row);
    const std::string colour = look.colourRow ? TextStrings::Get(look.colourRow) : std::string();
    try {
        // The pattern is only known at run time, so its placeholders are checked here and not by
        // the compiler. Argument 0 is the target and argument 1 the colour; for task 1 those are
        // 100 and the text of ID_RED. A pattern without a colour placeholder simply ignores the
        // second argument.
        return fmt::format(fmt::runtime(pattern), Tasks()[static_cast<size_t>(taskId)].count, colour);
    } catch (const fmt::format_error& error) {
        ZorvLog::Error(std::string("VIPChallenges: the text of ") + look.row + " does not format: " + error.what());
        // A translation with broken placeholders is shown unformatted, so the row keeps a text.
        return pattern;
    }
}

std::string VIPChallenges::GetTaskIcon(int taskId) { return InLadder(taskId) ? LOOKS[taskId].icon : ADMIN_GIFT; }

std::string VIPChallenges::GetRewardIcon(int taskId) {
    if (!InLadder(taskId)) {
        ZorvLog::Error(fmt::format("VIP TaskReward Icon is null as task id is {0}", taskId));
        return ADMIN_GIFT;
    }
    // The gift's picture is known to the gift manager only, so without one the default is used;
    // unlike a bad id, this isn't logged.
    if (!GiftManager::HasInstance()) return ADMIN_GIFT;
    return GiftManager::Instance()->GetGiftIcon(Tasks()[static_cast<size_t>(taskId)].gift.type).name;
}

int VIPChallenges::GetRewardQuantity(int taskId) {
    if (!InLadder(taskId)) {
        ZorvLog::Error(fmt::format("VIP Task Reward Quantity is 0 as task id is {0}", taskId));
        return 0;
    }
    return Tasks()[static_cast<size_t>(taskId)].gift.quantity;
}

}  // namespace Subscriptions
