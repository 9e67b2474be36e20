/*
 * Lets the base class handle the click, then shows the gem shop popup.
 */
#include "Scripts/Shop/BuyDiamondButton.h"

#include "Scripts/Shop/PopupCanvas.h"

void BuyDiamondButton::OnClick() {
    Zorv::ZorvButtonInteractable::OnClick();
    PopupCanvas::Show(PopupCanvas::PopupType::DIAMOND_SHOP);
}
