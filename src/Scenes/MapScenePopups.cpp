// The map's pop-up chain and the features that open popups over the map: the scheduler with the parent of their
// popups, the endless-treasure event with its button, and the VIP button.
#include <algorithm>
#include <functional>

#include "EndlessTreasure/ET_Prefab.h"
#include "EndlessTreasure/EndlessTreasureBtn.h"
#include "EndlessTreasure/EndlessTreasureManager.h"
#include "Orbline/Scripts/SceneScript/Map/LevelSelectController.h"
#include "Scenes/MapScene.h"
#include "Scripts/Map/ShowAdPopup.h"
#include "Subscriptions/Scripts/SubscriptionBuyButton.h"
#include "Subscriptions/Scripts/SubscriptionManager.h"
#include "Subscriptions/Scripts/SubscriptionPrefabs.h"
#include "ZorvLib/Lib/Helper/UiBuilder.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace {

bool TreasureScreenOpen() {
    return EndlessTreasureManager::HasInstance() && EndlessTreasureManager::Instance()->IsEndlessTreasureOpen;
}

}  // namespace

void MapScene::BuildPopups(engine::Transform* canvas) {
    EndlessTreasure::ET_Prefab::Register();
    Subscriptions::SubscriptionPrefabs::Register();

    // Feature popups open here, over the map's panels and under the flying gifts.
    engine::RectTransform* parent = UiBuilder::Stretch("MapPopups", canvas);
    engine::GameObject* scheduler = engine::GameObject::Create("ShowAdPopup", canvas);
    auto* popups = scheduler->AddComponent<ShowAdPopup>();
    popups->UIParent = parent;
    popups->endlessTreasureBtn = EndlessTreasure::ET_Prefab::BuildButton(canvas)->gameObject();

    engine::GameObject* treasure = engine::GameObject::Create("EndlessTreasureManager", canvas);
    treasure->AddComponent<EndlessTreasureManager>();
    // The queued play dialog waits while the event screen is open.
    auto& blockers = LevelSelectController::playDialogBlockers;
    const bool filed = std::any_of(blockers.begin(), blockers.end(), [](const std::function<bool()>& blocker) {
        const auto* fn = blocker.target<bool (*)()>();
        return fn != nullptr && *fn == &TreasureScreenOpen;
    });
    if (!filed) blockers.push_back(&TreasureScreenOpen);

    engine::RectTransform* vip =
        UiBuilder::Rect("SubscriptionBuyButton", canvas, {1.0f, 1.0f}, {0.5f, 0.5f}, {-130.0f, -250.0f}, {170.0f, 170.0f});
    UiBuilder::AddButton(vip->gameObject(), "UI/Buttons/RoundPurple");
    engine::RectTransform* crown = UiBuilder::Rect("Icon", vip, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, 4.0f}, {120.0f, 120.0f});
    engine::Image* icon = UiBuilder::AddImage(crown->gameObject(), "Icons/Vip", engine::Color::white(), false);
    icon->SetPreserveAspect(true);
    icon->SetRaycastTarget(false);
    vip->gameObject()->AddComponent<Subscriptions::SubscriptionBuyButton>();
}
