/*
 * Shows the rules' ContinueOffer as a menu and passes its button taps back to that offer. Open
 * copies prices, icons and button states from the offer at that moment; nothing here refreshes
 * them afterwards. The button handlers change no view state themselves: they call the offer and
 * then DispatchEvents on the level. The offer is looked up through the level component on each
 * use, so a missing level or missing rules turns the calls into no-ops.
 */
#include "Orbline/Scripts/Gameplay/Scene/ContinueMenuView.h"

#include "Localization/Localization.h"
#include "Orbline/Scripts/Gameplay/Scene/BaseManager.h"
#include "Orbline/Scripts/Gameplay/Scene/GameplayControllerComponent.h"
#include "Scripts/Ads/AdvManager.h"
#include "Scripts/AppConfig.h"
#include "ZorvLib/Lib/Currency/BillingManager.h"
#include "ZorvLib/Lib/Localization/TextStrings.h"
#include "ZorvLib/Core/ZorvLog.h"
#include "ZorvLib/Lib/Localization/TableText.h"
#include "ZorvLib/Lib/Tween/PlaneTweener.h"
#include "ZorvLib/Lib/UI/DragDrop/Dialogs/ZorvToast.h"
#include "engine/ui/Image.h"
#include "engine/core/GameObject.h"

namespace {

GameplayControllerComponent* Level() {
    return GameplayControllerComponent::HasInstance() ? GameplayControllerComponent::Instance() : nullptr;
}

constexpr const char* GEMS_ICON = "Icons/Gem";
constexpr const char* FREE_CONTINUE_ICON = "Icons/Vip";

// Points into the rules object, so it is fetched again for each use and not kept. Null when there
// is no level or the level has no rules yet.
ContinueOffer* Offer() {
    GameplayControllerComponent* level = Level();
    return level != nullptr && level->rules() != nullptr ? &level->rules()->continueOffer : nullptr;
}

}  // namespace

void ContinueMenuView::Awake() {
    engine::Ref<ContinueMenuView> self = this;
    // Each handler holds a reference and tests it before the call, so a click that arrives after
    // the view is gone does nothing. Buttons that were not assigned are skipped.
    auto wire = [self](engine::Ref<engine::Button>& button, void (ContinueMenuView::*fn)()) {
        if (button) button->onClick.Add(self.get(), [self, fn] {
            if (self) (self.get()->*fn)();
        });
    };
    wire(gemsButton, &ContinueMenuView::ContinuePressed);
    wire(videoButton, &ContinueMenuView::RewardedVideoPressed);
    wire(packButton, &ContinueMenuView::IAPPressed);
    wire(closeButton, &ContinueMenuView::ClosePressed);
}

bool ContinueMenuView::isOpen() const { return gameObject()->activeSelf(); }

void ContinueMenuView::Open() {
    ContinueOffer* offer = Offer();
    // With no offer to show, the menu stays as it was, and PlaneOpen is not reported either.
    if (offer == nullptr) return;
    if (descriptionText)
        descriptionText->SetText(TextStrings::GetFmt(Localization::rowIds::ID_CONTINUE_DESCRIPTION, AppConfig::CONTINUE_BALLS));
    if (priceText) {
        priceText->SetText(offer->freeContinue ? TextStrings::Get(Localization::rowIds::ID_FREE)
                                               : std::to_string(offer->continuePrice));
        priceText->SetColor(offer->gemsSuffice ? engine::Color::white() : engine::Color::FromBytes(0xFF, 0x6A, 0x5E));
    }
    if (gemsIcon) gemsIcon->SetSprite(offer->freeContinue ? FREE_CONTINUE_ICON : GEMS_ICON);
    if (videoButton) {
        // Two separate conditions: the button disappears when rewarded videos are switched off,
        // but stays, dimmed and relabelled, when they are on and none is ready.
        videoButton->gameObject()->SetActive(!Zorv::AdvManager::RewardedVideosOff());
        const bool ready = VideoReady();
        if (auto* picture = videoButton->GetComponent<engine::Image>())
            picture->SetColor(ready ? engine::Color::white() : engine::Color{0.7f, 0.7f, 0.75f, 0.85f});
        if (videoLabel) {
            videoLabel->RowId = ready ? "ID_SHOW_AD" : "ID_COMING_SOON";
            videoLabel->Refresh();
        }
    }
    if (packButton) packButton->gameObject()->SetActive(offer->showIapButton);
    if (packPriceText && offer->showIapButton) {
        const std::string price =
            Zorv::BillingManager::IsBillingConnected() ? Zorv::BillingManager::GetPrice(offer->packId) : "";
        // The store's price is used when billing is connected and returns one; in the other cases
        // the button reads the localized "buy" text, so it is never blank for lack of a price.
        packPriceText->SetText(!price.empty() ? price : TextStrings::Get(Localization::rowIds::ID_BUY));
    }
    // Activated after the texts and pictures are set, so the menu does not appear with the
    // previous offer's values.
    gameObject()->SetActive(true);
    if (tweener) tweener->Show();
    if (BaseManager::HasInstance()) BaseManager::Instance()->PlaneOpen();
}

// Cancels a running open or close animation before hiding, so it does not carry on for a menu that
// is gone.
void ContinueMenuView::Hide() {
    if (tweener) tweener->CancelTween();
    gameObject()->SetActive(false);
}

void ContinueMenuView::Close(std::function<void()> done) {
    if (BaseManager::HasInstance()) BaseManager::Instance()->PlaneClose();
    // The animated way hands done to the tweener and returns at once. Without a tweener, or when
    // the menu is not active in the scene, it is hidden directly and done runs before this call
    // returns.
    if (tweener && gameObject()->activeInHierarchy()) {
        tweener->Close(std::move(done));
        return;
    }
    gameObject()->SetActive(false);
    if (done) done();
}

// The level is looked up after the offer has acted, and DispatchEvents comes last so that it
// follows whatever the offer's call changed.
void ContinueMenuView::ContinuePressed() {
    if (ContinueOffer* offer = Offer()) offer->ContinuePressed();
    if (GameplayControllerComponent* level = Level()) level->DispatchEvents();
}

bool ContinueMenuView::VideoReady() { return Zorv::AdvManager::HasRewardedVideo(); }

void ContinueMenuView::RewardedVideoPressed() {
    // Asked again at the tap, since readiness may have changed since Open drew the button. Without
    // a video the offer is not told anything and stays open.
    if (!VideoReady()) {
        using Row = Localization::rowIds;
        ZorvLog::Info("ContinueMenuView: no rewarded video is ready; telling the player");
        if (ZorvToast::HasInstance())
            ZorvToast::Instance()->Show(TextStrings::Get(Row::ID_SHOW_AD) + ": " + TextStrings::Get(Row::ID_COMING_SOON),
                                        ZorvToast::SHOW_TIME);
        return;
    }
    if (ContinueOffer* offer = Offer()) offer->RewardedVideoPressed();
    if (GameplayControllerComponent* level = Level()) level->DispatchEvents();
}

void ContinueMenuView::IAPPressed() {
    if (ContinueOffer* offer = Offer()) offer->IAPPressed();
    if (GameplayControllerComponent* level = Level()) level->DispatchEvents();
}

// Does not hide the menu itself; declining goes to the offer like the other choices.
void ContinueMenuView::ClosePressed() {
    if (ContinueOffer* offer = Offer()) offer->ClosePressed();
    if (GameplayControllerComponent* level = Level()) level->DispatchEvents();
}
