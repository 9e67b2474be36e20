/*
 * Extends the click with a timed lock on the engine button, and gives derived classes a way to
 * read, set and fire it.
 */
#include "ZorvLib/Lib/UI/Buttons/ZorvButtonInteractable.h"

#include "ZorvLib/Lib/Singletons/ZorvTween.h"

namespace Zorv {

void ZorvButtonInteractable::OnEnable() {
    ZorvButtonBase::OnEnable();
    // A button switched off during its guard time comes back usable.
    SetIsInteractable(true);
}

void ZorvButtonInteractable::OnClick() {
    ZorvButtonBase::OnClick();
    // The guard starts after the added actions have run; without the host the button simply stays
    // usable.
    if (ZorvTween::HasInstance()) ZorvTween::Instance()->ButtonInteractable(button.get(), time);
}

bool ZorvButtonInteractable::IsInteractable() const { return button && button->interactable(); }

void ZorvButtonInteractable::SetIsInteractable(bool on) {
    if (button) button->SetInteractable(on);
}

void ZorvButtonInteractable::FireClick() {
    if (button) button->Click();
}

}  // namespace Zorv
