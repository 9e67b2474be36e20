/*
 * Opens the shared panels by type. Show forwards to the kept instance, and ShowPopup picks the
 * route: the gem shop has its own UI class, the life shop and settings slide in directly, and the
 * leaderboard may first wait for its canvas. The three panels held here are shut together, either
 * at once or with their tween.
 */
#include "Scripts/Shop/PopupCanvas.h"

#include "Dravik/Managers/Dravik.h"
#include "ZorvSocial/DravikLb/DravikLBCanvas.h"
#include "ZorvSocial/Core/FacebookManager.h"
#include "Scripts/Shop/SaleManager.h"
#include "Scripts/Shop/ShopUI.h"
#include "Scripts/SocialRewardsUI.h"
#include "ZorvLib/Core/ZorvEnum.h"
#include "ZorvLib/Core/ZorvLog.h"
#include "ZorvLib/Lib/Singletons/Constants.h"
#include "ZorvLib/Lib/Tween/PlaneTweener.h"
#include "engine/core/GameObject.h"
#include "engine/scene/SceneManager.h"

ZORV_ENUM(PopupCanvas::PopupType, DIAMOND_SHOP, LIFE_SHOP, SETTING, DRAVIK_LEADERBOARD, HOW_TO_PLAY)

void PopupCanvas::Show(PopupType popup) {
    // With no instance the request is dropped silently.
    if (HasInstance()) Instance()->ShowPopup(popup);
}

bool PopupCanvas::CanOpenInThisScene(SceneScreen screen) {
    switch (screen) {
        case SceneScreen::FREE_REWARDS:
            return SocialRewardsUI::HasInstance();
        case SceneScreen::VIP:
            return Zorv::Constants::Levels::IsMap() || Zorv::Constants::Levels::IsGame();
    }
    return false;
}

void PopupCanvas::ShowPopup(PopupType popup) {
    switch (popup) {
        case PopupType::DIAMOND_SHOP:
            // Marks a running sale as seen before the shop shows, which starts the gap until the
            // next short sale may be rolled.
            SaleManager::Instance()->SaleViewed();
            if (ShopUI::HasInstance()) ShopUI::Instance()->Show();
            return;
        case PopupType::LIFE_SHOP:
            Open(lifeShop.get());
            return;
        case PopupType::SETTING:
            Open(settingPlane.get());
            return;
        case PopupType::DRAVIK_LEADERBOARD: ShowLeaderboard(); return;
        // HOW_TO_PLAY has no case above, so it ends here too: an error is logged and nothing
        // opens.
        default: ZorvLog::Error("Invalid popup:" + Zorv::ZorvEnum::ToText(popup)); return;
    }
}

void PopupCanvas::ShowLeaderboard() {
    if (!Zorv::Dravik::Dravik::ENABLED || !dravikLeaderboardPlane) return;
    engine::Transform* parent = dravikLeaderboardPlane->transform()->parent();
    DravikLBCanvas* canvas = dravikLeaderboardPlane->gameObject()->GetComponent<DravikLBCanvas>();
    // The canvas is looked for on the panel first and then on its parent; it may still be null
    // below.
    if (canvas == nullptr && parent != nullptr) canvas = parent->gameObject()->GetComponent<DravikLBCanvas>();
    // The level queued may have changed since the list was last ranked.
    if (canvas != nullptr) canvas->Activate();
    const bool loggedIn = FacebookManager::HasInstance() && FacebookManager::Instance()->IsLoggedIn();
    // Without a Facebook login the panel opens at once, even when no canvas was found.
    if (!loggedIn) {
        Open(dravikLeaderboardPlane.get());
        return;
    }
    dravikLeaderboardPlane->CloseWithoutDisable();
    if (canvas == nullptr) return;
    engine::Ref<PopupCanvas> self(this);
    engine::Ref<DravikLBCanvas> board(canvas);
    // Once logged in, the panel opens only from this callback. It may run later, so it tests both
    // references and asks CanShow again before opening.
    canvas->Show([self, board] {
        if (self && board && board->CanShow()) Open(self->dravikLeaderboardPlane.get());
    });
}

void PopupCanvas::Open(PlaneTweener* plane, std::function<void()> onShown) {
    if (plane == nullptr) return;
    // The object is activated first, so that the tween starts on an active panel.
    plane->gameObject()->SetActive(true);
    plane->Show(std::move(onShown));
}

void PopupCanvas::DisableAll() {
    for (const engine::Ref<PlaneTweener>& plane : {settingPlane, lifeShop, dravikLeaderboardPlane}) {
        if (plane) plane->gameObject()->SetActive(false);
    }
}

void PopupCanvas::HideAll() {
    for (const engine::Ref<PlaneTweener>& plane : {settingPlane, lifeShop, dravikLeaderboardPlane}) {
        if (plane) plane->Close();
    }
}

void PopupCanvas::Start() {
    DisableAll();
    // The handler captures this object, so OnDestroy has to remove it; otherwise a later scene
    // load would call into a destroyed canvas.
    engine::SceneManager::sceneLoaded.Add(this, [this](int) { DisableAll(); });
}

void PopupCanvas::OnDestroy() {
    engine::SceneManager::sceneLoaded.Remove(this);
}
