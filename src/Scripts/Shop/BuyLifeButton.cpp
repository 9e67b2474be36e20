/*
 * Lets the base class handle the click, then shows the life shop popup.
 */
#include "Scripts/Shop/BuyLifeButton.h"

#include "Scripts/Shop/PopupCanvas.h"

void BuyLifeButton::OnClick() {
    Zorv::ZorvButtonInteractable::OnClick();
    PopupCanvas::Show(PopupCanvas::PopupType::LIFE_SHOP);
}
