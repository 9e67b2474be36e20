/*
 * Checks the unlocked level, builds the message from localized text and an optional countdown, and
 * hands it to the shared dialog if there is one.
 */
#include "ZorvLib/Lib/UI/Widgets/ComingSoonButton.h"

#include "Scripts/UnlockManager.h"
#include "ZorvLib/Core/ZorvExtensions.h"
#include "ZorvLib/Core/ZorvUnbiasedTime.h"
#include "ZorvLib/Lib/Localization/TextStrings.h"
#include "ZorvLib/Lib/UI/DragDrop/Dialogs/ZorvDialog.h"

void ComingSoonButton::OnClick() {
    UnlockManager* unlocks = UnlockManager::Instance();
    // A highest unlocked level of 19999 still returns and 20000 goes on; the test comes before the
    // base click so that a refused tap has no effect.
    if (unlocks == nullptr || unlocks->MaxLevelUnlocked() <= LAST_LEVEL - 1) return;
    ZorvButtonInteractable::OnClick();
    ShowComingSoonDialog();
}

std::string ComingSoonButton::ComingSoonText() {
    std::string text = TextStrings::Get(Localization::rowIds::ID_ALL_LEVELS_COMPLETED) + " ";
    if (newLevelsTime) {
        if (std::optional<Zorv::DateTime> due = newLevelsTime()) {
            const Zorv::DateTime now = ZorvUnbiasedTime::Now();
            // A date already reached adds nothing, so the countdown is never negative.
            if (*due > now) text += ZorvExtensions::ToZorvString(*due - now);
        }
    }
    return text;
}

void ComingSoonButton::ShowComingSoonDialog() {
    if (ZorvDialog* dialogs = ZorvDialog::Instance()) {
        dialogs->Show(ComingSoonText(), TextStrings::Get(Localization::rowIds::ID_THANK_YOU), {}, true, nullptr,
                      nullptr, true);
    }
}
