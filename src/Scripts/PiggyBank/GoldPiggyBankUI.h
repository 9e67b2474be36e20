#pragma once
// The gold piggy bank's screen: the bank's coins and bar, a message by its state, the price and the break button
// (locked below half), and on the last chance a not-now button. The free bank's screen has no close button and
// stays until the free break. Breaking a paid bank asks for the "PiggyBank" purchase for this bank. Made per
// opening from "PiggyBankPopup" and destroyed when closed.
#include <string>

#include "Scripts/Home/PopupScreen.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class PlaneTweener;
class ProgressBar_Controller;
class ZorvText;
namespace engine {
class GameObject;
class Text;
class Transform;
}  // namespace engine

class GoldPiggyBankUI : public PopupScreen<engine::Component> {
public:
    static constexpr const char* PREFAB_NAME = "PiggyBankPopup";
    static constexpr const char* PURCHASE_SOURCE = "Piggy Bank Purchase";

    engine::Ref<PlaneTweener> tweenMe;
    engine::Ref<ZorvText> messageTxt;
    engine::Ref<ZorvText> priceTxt;
    engine::Ref<ZorvText> badgeCoinCountTxt;
    engine::Ref<ProgressBar_Controller> progressBarController;
    engine::Ref<engine::Text> progressBarTxt;
    engine::Ref<engine::GameObject> btnLocked;
    engine::Ref<engine::GameObject> playbtn;
    engine::Ref<engine::GameObject> closeButton;
    engine::Ref<engine::GameObject> notNow;
    engine::Ref<engine::GameObject> tutorialOverlay;

    /// Opens a new screen over the map (or `parent`); null when it cannot be made.
    static GoldPiggyBankUI* Open(engine::Transform* parent = nullptr);

    void ShowNewPiggyBankUI();
    void ClosePopUp();
    void HidePopUp() { ClosePopUp(); }
    void OpenDoubleUp() { ClosePopUp(); }
    void OnPurchaseSuceessful(bool rewardUser);
    void BreakPiggy();

protected:
    void OnEnable() override;
    void OnDisable() override;
};
