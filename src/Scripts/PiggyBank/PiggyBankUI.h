#pragma once
// The event piggy bank's screen, one of five panels: unlock, information, full bank, description and end offer.
// It runs the bank's purchase and its reset, keeps the time left, and closes itself when the event's last second
// passes (unless it shows the unlock or the end offer), when the bank is bought out, or after a reset has counted
// down. It keeps no bank state.
#include "Scripts/Home/PopupScreen.h"
#include "ZorvLib/Core/ZorvUpdater.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class Image;
}  // namespace engine
class PiggyCoinCounter;
class PlaneTweener;
class ZorvText;

class PiggyBankUI : public PopupScreen<Zorv::ZorvUpdater> {
public:
    static constexpr const char* PREFAB_NAME = "EventPiggyBankPopup";
    static constexpr const char* PURCHASE_SOURCE = "Piggy Bank Purchase";

    engine::Ref<engine::GameObject> unlockPopUp;
    engine::Ref<engine::GameObject> infoPopUp;
    engine::Ref<engine::GameObject> fullPiggyPopUp;
    engine::Ref<engine::GameObject> piggyDescPopUp;
    engine::Ref<engine::GameObject> oldPiggyDealPopUp;
    engine::Ref<ZorvText> piggyInfoDescription;
    engine::Ref<ZorvText> coinsCollected;
    engine::Ref<ZorvText> timeLeftText;
    engine::Ref<ZorvText> fullPiggyDescription;
    engine::Ref<ZorvText> priceText;
    engine::Ref<ZorvText> oldDealPriceText;
    engine::Ref<ZorvText> heading;
    engine::Ref<ZorvText> message;
    engine::Ref<ZorvText> coinValue;
    /// The description panel's bar: a horizontally filled picture.
    engine::Ref<engine::Image> ProgressBar;
    /// The bar's value, 0..1.
    float progress = 0.0f;
    engine::Ref<PiggyCoinCounter> coinCounter;
    engine::Ref<engine::GameObject> infoBtn;
    engine::Ref<engine::GameObject> closeBtn;
    engine::Ref<PlaneTweener> tweener;
    bool isOldDealShown = false;
    bool isUnlockPopUpShown = false;
    bool resetInProgress = false;

    void ShowPiggyUnlockPopUp();
    void ShowPiggyInfoPopUp();
    void ShowFullPiggyPopUp();
    void ShowPiggyDescriptionPopUp();
    void ShowOldPiggyDeal();
    void OnInfoBtnClick();
    void BreakPiggy();
    void BreakOldPiggyDeal() { BreakPiggy(); }
    void OnResetBtnClick();
    void ClosePopUp();
    void ZorvUpdate() override;

    /// The cashback rate shown: 10 % above 60 coins, 20 % up to them.
    static int Rate(float coins);
    /// A new screen under the map's popup parent; null without a map.
    static PiggyBankUI* Create();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Open(engine::GameObject* panel);
    void FillInfo();
    void ShowTimeLeft();
};
