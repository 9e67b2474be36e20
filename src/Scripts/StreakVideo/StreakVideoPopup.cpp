/*
 * Writes the streak's progress into the panel's parts, skipping those that aren't linked.
 */
#include "Scripts/StreakVideo/StreakVideoPopup.h"

#include <string>

#include "ZorvLib/Lib/Localization/TextStrings.h"

void StreakVideoPopup::UpdateCounter(int current, int limit) {
    using Row = Localization::rowIds;
    if (countText) {
        countText->Set(std::to_string(current) + "/" + std::to_string(limit) + " " + TextStrings::Get(Row::ID_WATCHED));
    }
    if (DescriptionText) DescriptionText->Set(TextStrings::GetFmt(Row::ID_STREAK_WATCH_VIDEO, limit));
    for (size_t i = 0; i < marks.size(); ++i) {
        // With 1 of 3 watched, mark 0 turns white and marks 1 and 2 take UNLIT.
        if (marks[i]) marks[i]->SetColor(static_cast<int>(i) < current ? engine::Color::white() : UNLIT);
    }
}
