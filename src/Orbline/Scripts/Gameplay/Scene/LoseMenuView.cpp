#include "Orbline/Scripts/Gameplay/Scene/LoseMenuView.h"

#include "Localization/Localization.h"
#include "Orbline/Scripts/Gameplay/Scene/BaseManager.h"
#include "Orbline/Scripts/Gameplay/Scene/GameSceneController.h"
#include "Orbline/Scripts/Gameplay/Scene/GameplayControllerComponent.h"
#include "Scripts/BillingManager.h"
#include "ZorvLib/Lib/Localization/TextStrings.h"
#include "ZorvLib/Lib/Tween/PlaneTweener.h"
#include "engine/core/GameObject.h"

namespace {

GameLoseOffer* Offer() {
    if (!GameplayControllerComponent::HasInstance()) return nullptr;
    GameplayController* rules = GameplayControllerComponent::Instance()->rules();
    return rules != nullptr ? &rules->loseOffer : nullptr;
}

}  // namespace

void LoseMenuView::Awake() {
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
        offer->restartUsingLife = [] {
            if (GameSceneController::HasInstance()) GameSceneController::Instance()->RestartGameUsingLife();
        };
        offer->closeToMap = [] {
            if (GameSceneController::HasInstance()) GameSceneController::Instance()->CloseWinMenu();
        };
        offer->Open();
    }
    if (txtLoseLevelScore) txtLoseLevelScore->SetText(std::to_string(score));
    if (titleText) titleText->SetText(TextStrings::Get(Localization::rowIds::ID_FAILED));
    if (messageText) messageText->SetText(TextStrings::Get(Localization::rowIds::ID_FAIL_TEXT));
    const bool showHelp = offer != nullptr && offer->showCase;
    if (helpButton) helpButton->gameObject()->SetActive(showHelp);
    if (helpPriceText && showHelp) {
        const auto price = Zorv::BillingManager::prices.find(GameLoseOffer::PACK_ID);
        helpPriceText->SetText(price != Zorv::BillingManager::prices.end()
                                   ? price->second
                                   : TextStrings::Get(Localization::rowIds::ID_BUY));
    }
    gameObject()->SetActive(true);
    if (tweener) tweener->Show();
    if (BaseManager::HasInstance()) BaseManager::Instance()->PlaneOpen();
}

void LoseMenuView::Update() {
    if (GameLoseOffer* offer = Offer(); offer != nullptr && group) group->SetInteractable(offer->interactable);
}
