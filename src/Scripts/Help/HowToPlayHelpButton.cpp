/*
 * Opens the rules with no close action, after the base click handling.
 */
#include "Scripts/Help/HowToPlayHelpButton.h"

#include "Scripts/Help/HowToPlayHelp.h"

void HowToPlayHelpButton::OnClick() {
    ZorvButtonInteractable::OnClick();
    if (HowToPlayHelp* help = HowToPlayHelp::Instance()) help->ShowAction(nullptr, nullptr);
}
