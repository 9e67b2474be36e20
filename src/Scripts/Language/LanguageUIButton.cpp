/*
 * Opens the popup after the base click handling; without a LanguagePopup instance nothing opens.
 */
#include "Scripts/Language/LanguageUIButton.h"

#include "Scripts/Language/LanguagePopup.h"

void LanguageUIButton::OnClick() {
    ZorvButtonInteractable::OnClick();
    if (LanguagePopup* popup = LanguagePopup::Instance()) popup->Show();
}
