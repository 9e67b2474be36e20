/*
 * Shows an offer priced in coins and turns the player's answer into a charge and a call to Result.
 * Show keeps the price in costValue, and Purchased charges that number rather than the displayed
 * text, so Show comes first.
 */
#include "ZorvLib/Lib/Currency/BuyDialogUsingGems.h"

#include "Scripts/Shop/PopupCanvas.h"
#include "ZorvLib/Core/ZorvStringLib.h"
#include "ZorvLib/Lib/Currency/CoinManager.h"
#include "ZorvLib/Lib/Tween/PlaneTweener.h"
#include "engine/components/Tween.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"

namespace Zorv {

void BuyDialogUsingGems::Awake() {
    if (!myAnim) myAnim = gameObject()->GetComponent<PlaneTweener>();
}

void BuyDialogUsingGems::Show(const std::string& bannerText, const std::string& headingText,
                              const std::string& descriptionText, int price) {
    if (banner) banner->SetText(bannerText);
    if (heading) heading->SetText(headingText);
    if (description) description->SetText(descriptionText);
    costValue = price;
    if (cost) cost->SetText(ZorvStringLib::getNumberString(price, true));
    gameObject()->SetActive(true);
    if (myAnim) myAnim->Show();
}

void BuyDialogUsingGems::Purchased() {
    CoinManager* coins = CoinManager::Instance();
    // Subtract's result decides: a refused charge, or no manager because the app is quitting,
    // falls through to the shop without calling Result, and the dialog is not closed here.
    if (coins != nullptr && coins->Subtract(costValue)) {
        if (Result) Result(true);
        return;
    }
    PopupCanvas::Show(PopupCanvas::PopupType::DIAMOND_SHOP);
}

void BuyDialogUsingGems::Closed() {
    if (Result) Result(false);
    const float moveOut = myAnim ? myAnim->closeTime : 0.0f;
    engine::Object::Destroy(gameObject(), moveOut);
    gameObject()->SetActive(false);
}

// Tweens started on this object must not outlive it.
void BuyDialogUsingGems::OnDestroy() { engine::Tween::CancelAll(gameObject()); }

}  // namespace Zorv
