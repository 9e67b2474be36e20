/*
 * Fills and shows the lose panel and passes its buttons on to the rules' GameLoseOffer, which the
 * panel asks for anew each time. Open first gives the offer its callbacks into the scene
 * controller, then opens it and reads from it whether help is shown. Update copies the offer's
 * flags to the controls each frame.
 */
#include "Orbline/Scripts/Gameplay/Scene/LoseMenuView.h"

#include "Localization/Localization.h"
#include "Orbline/Scripts/Gameplay/Scene/BaseManager.h"
#include "Orbline/Scripts/Gameplay/Scene/GameSceneController.h"
#include "Orbline/Scripts/Gameplay/Scene/GameplayControllerComponent.h"
#include "ZorvLib/Lib/Currency/BillingManager.h"
#include "ZorvLib/Lib/Localization/TextStrings.h"
#include "ZorvLib/Lib/Tween/PlaneTweener.h"
#include "engine/core/GameObject.h"

namespace {

// Points into the rules, so it is not stored: a kept pointer could outlive them.
GameLoseOffer* Offer() {
    if (!GameplayControllerComponent::HasInstance()) return nullptr;
    GameplayController* rules = GameplayControllerComponent::Instance()->rules();
    return rules != nullptr ? &rules->loseOffer : nullptr;
}

}  // namespace

void LoseMenuView::Awake() {
    // The offer is looked up at the press, not here, so the handlers need no level yet; a press
    // without an offer does nothing.
    if (retryButton) retryButton->onClick.Add(this, [] {
        if (GameLoseOffer* offer = Offer()) offer->Restart();
    });
    if (helpButton) helpButton->onClick.Add(this, [] {
        if (GameLoseOffer* offer = Offer()) offer->RestartWithHelp();
    });
    if (closeButton) closeButton->onClick.Add(this, [] {
        if (GameLoseOffer* offer = Offer()) offer->CloseToMap();
    });
}

void LoseMenuView::Open(int score) {
    GameLoseOffer* offer = Offer();
    if (offer != nullptr) {
        // The callbacks are set before offer->Open(), so they are in place for whatever the offer
        // does from then on.
        offer->restartUsingLife = [] {
            if (GameSceneController::HasInstance()) GameSceneController::Instance()->RestartGameUsingLife();
        };
        offer->closeToMap = [] {
            if (GameSceneController::HasInstance()) GameSceneController::Instance()->CloseWinMenu();
        };
        offer->enableBillingAsked = &GameSceneController::ShowEnableBilling;
        offer->Open();
    }
    if (txtLoseLevelScore) txtLoseLevelScore->SetText(std::to_string(score));
    if (titleText) titleText->SetText(TextStrings::Get(Localization::rowIds::ID_FAILED));
    if (messageText) messageText->SetText(TextStrings::Get(Localization::rowIds::ID_FAIL_TEXT));
    // Read after offer->Open(), so it shows the state that call left. Without an offer the help
    // button stays hidden.
    const bool showHelp = offer != nullptr && offer->showCase;
    if (helpButton) helpButton->gameObject()->SetActive(showHelp);
    if (helpPriceText && showHelp) {
        const std::string price =
            Zorv::BillingManager::IsBillingConnected() ? Zorv::BillingManager::GetPrice(GameLoseOffer::PACK_ID) : "";
        // With billing disconnected, or no price known, the button reads as a plain buy label
        // instead of staying blank.
        helpPriceText->SetText(!price.empty() ? price : TextStrings::Get(Localization::rowIds::ID_BUY));
    }
    gameObject()->SetActive(true);
    if (tweener) tweener->Show();
    if (BaseManager::HasInstance()) BaseManager::Instance()->PlaneOpen();
}

void LoseMenuView::Update() {
    GameLoseOffer* offer = Offer();
    if (offer == nullptr) return;
    if (group) group->SetInteractable(offer->interactable);
    // While a bought retry is being granted the panel and the back key are off.
    for (engine::Button* b : {retryButton.get(), helpButton.get()})
        if (b != nullptr) b->SetInteractable(offer->interactable);
    // Closing needs both flags: with interactable true and backKeyEnabled false, retry can be
    // pressed but close cannot.
    if (closeButton) closeButton->SetInteractable(offer->interactable && offer->backKeyEnabled);
}
