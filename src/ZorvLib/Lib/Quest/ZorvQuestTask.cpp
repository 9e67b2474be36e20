/*
 * Gives a one-line text of the task for logs, its kind as a number.
 */
#include "ZorvLib/Lib/Quest/ZorvQuestTask.h"

#include <fmt/format.h>

std::string ZorvQuestTask::ToString() const {
    return fmt::format("[ZorvQuestTask: type={0}, identifier={1}, counter={2}, endCounter={3}]",
                       static_cast<int>(type), identifier, counter, endCounter);
}
