/*
 * Counts the rows of the packaged box table, starting again from zero at each Initialize.
 */
#include "Scripts/LeastForms/ZorvMapAchievementManager.h"

#include <optional>
#include <sstream>
#include <string>

#include "Scripts/LeastForms/LeastFormNotice.h"
#include "engine/scene/Resources.h"

void ZorvMapAchievementManager::Init() { LeastFormNotice::Write(TypeLabel(), "reads the box table, opens no box"); }

void ZorvMapAchievementManager::Initialize() {
    tableRows = 0;
    std::optional<std::string> table = engine::Resources::LoadText(BOXES_TABLE);
    if (!table) return;
    std::istringstream lines(*table);
    for (std::string line; std::getline(lines, line);) {
        // The carriage return is in the set so that an empty line with Windows line ends is not
        // counted.
        if (line.find_first_not_of(" \t\r") != std::string::npos) ++tableRows;
    }
}
