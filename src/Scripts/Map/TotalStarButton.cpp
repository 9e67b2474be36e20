#include "Scripts/Map/TotalStarButton.h"

#include "Scripts/Map/TotalStarsCounter.h"
#include "ZorvLib/Lib/Localization/TextStrings.h"
#include "ZorvLib/Lib/UI/DragDrop/Dialogs/ZorvDialog.h"

void TotalStarButton::OnClick() {
    ZorvButtonInteractable::OnClick();
    if (!counter || !ZorvDialog::HasInstance()) return;
    using Row = Localization::rowIds;
    // "N stars in M levels": the levels the stars were earned in, not every level opened so far.
    const int levels = TotalStarsCounter::LevelsWithStars(counter->totalLevels);
    ZorvDialog::Instance()->Show(TextStrings::GetFmt(Row::ID_EARNED_STARS_TEXT, counter->totalStars, levels),
                                 TextStrings::Get(Row::ID_EARNED_STARS), {}, true, nullptr, nullptr, false);
}
