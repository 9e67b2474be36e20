/*
 * Opens the help on this button's tab after the base click handling.
 */
#include "Scripts/Help/HelpScreenUIButton.h"

void HelpScreenUIButton::OnClick() {
    ZorvButtonInteractable::OnClick();
    if (HelpScreenUI* help = HelpScreenUI::Instance()) help->Show(tab);
}
