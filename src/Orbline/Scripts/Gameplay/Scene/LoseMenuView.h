#pragma once
// The lose menu (GameLosePopUp): the level's score, a retry for a life, a retry with the help pack once the
// player is past level 30, and the way back to the map. The rules' lose offer (GameplayController::loseOffer)
// decides; its restart and close go to GameSceneController.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"

class PlaneTweener;

class LoseMenuView : public engine::Component {
public:
    engine::Ref<PlaneTweener> tweener;
    engine::Ref<engine::CanvasGroup> group;
    engine::Ref<engine::Text> txtLoseLevelScore;
    engine::Ref<engine::Text> titleText;
    engine::Ref<engine::Text> messageText;
    engine::Ref<engine::Button> retryButton;
    engine::Ref<engine::Button> helpButton;
    engine::Ref<engine::Text> helpPriceText;
    engine::Ref<engine::Button> closeButton;

    /// Opens the menu with the level's score.
    void Open(int score);

protected:
    void Awake() override;
    void Update() override;
};
