/*
 * Shows an item id on the button and opens the buy dialog for it at each tap.
 */
#include "tester/TestScenes/BuyDialogTest.h"

#include "Scripts/Shop/BuyDialog.h"
#include "ZorvLib/Core/ZorvRandom.h"
#include "engine/ui/Text.h"

namespace tester {

void BuyDialogTest::Update() {
    if (mytext) mytext->SetText(itemId);
}

void BuyDialogTest::OnClick() {
    ZorvButtonInteractable::OnClick();
    if (BuyDialog* dialog = BuyDialog::Instance()) dialog->BuyItem(itemId, {}, {}, nullptr, false, {});
    // Picked after the purchase call, so the text names what the next tap will buy; the same pack
    // may come up twice running.
    itemId = Zorv::ZorvRandom::pickRandom<std::string>("WelcomePack", "PremiumPack");
}

}  // namespace tester
