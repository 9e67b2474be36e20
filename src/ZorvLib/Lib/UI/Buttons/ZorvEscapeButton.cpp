/*
 * Joins the back-key stack once the click is hooked up, and leaves it on disable so no disabled
 * button is called.
 */
#include "ZorvLib/Lib/UI/Buttons/ZorvEscapeButton.h"

#include "ZorvLib/Lib/Helper/BackKeys.h"

namespace Zorv {

void ZorvEscapeButton::OnEnable() {
    ZorvButtonInteractable::OnEnable();
    BackKeys::Push(this);
}

void ZorvEscapeButton::OnDisable() {
    ZorvButtonInteractable::OnDisable();
    BackKeys::Remove(this);
}

void ZorvEscapeButton::Escaped() {
    if (IsInteractable()) FireClick();
}

}  // namespace Zorv
