/*
 * Prices a bundle, shows it, and hands the same figure on when it is tapped. OnClick passes on the
 * myPrice that Set stored, so Set has to run first.
 */
#include "Scripts/BuyBoostItemUI.h"

#include "Scripts/BoostDialogUI.h"

int BuyBoostItemUI::Discount(int count) {
    if (count >= 10) return 10;
    if (count >= 5) return 5;
    return 0;
}

int BuyBoostItemUI::GetCost(int perItemCost, int count) {
    const int discount = Discount(count);
    const float full = static_cast<float>(perItemCost * count);
    // The cast drops the fraction before the rounding: five at 7 gems give 35, then 33.25, then
    // 33, then 30.
    int price = static_cast<int>(full * (1.0f - static_cast<float>(discount) / 100.0f));
    // Discounted bundles read as round prices.
    if (discount > 0) price = price / 5 * 5;
    return price;
}

void BuyBoostItemUI::Set(const std::string& iconSprite, int perItemCost) {
    if (icon) icon->SetSprite(iconSprite);
    if (counterText) counterText->SetText("x " + std::to_string(count));
    myPrice = GetCost(perItemCost, count);
    if (costText) costText->SetText(std::to_string(myPrice));
}

void BuyBoostItemUI::OnClick() {
    Zorv::ZorvButtonInteractable::OnClick();
    if (BoostDialogUI::HasInstance()) BoostDialogUI::Instance()->BuyBoostPressed(count, myPrice);
}
