#include "Scripts/Map/TotalStarButton.h"

#include "Scripts/Map/TotalStarsCounter.h"
#include "ZorvLib/Lib/Localization/TextStrings.h"
#include "ZorvLib/Lib/UI/DragDrop/Dialogs/ZorvDialog.h"

void TotalStarButton::OnClick() {
    ZorvButtonInteractable::OnClick();
    if (!counter || !ZorvDialog::HasInstance()) return;
    using Row = Localization::rowIds;
    ZorvDialog::Instance()->Show(TextStrings::GetFmt(Row::ID_EARNED_STARS_TEXT, counter->totalStars, counter->totalLevels),
                                 TextStrings::Get(Row::ID_EARNED_STARS), {}, true, nullptr, nullptr, false);
}
