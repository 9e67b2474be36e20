// The map's pop-up chain and the features that open popups over the map: the scheduler with the parent of their
// popups, the endless-treasure event with its button, the VIP buy and tasks buttons and the event piggy bank's button
// and notice.
#include <algorithm>
#include <functional>

#include "EndlessTreasure/ET_Prefab.h"
#include "EndlessTreasure/EndlessTreasureBtn.h"
#include "EndlessTreasure/EndlessTreasureManager.h"
#include "Orbline/Scripts/SceneScript/Map/LevelSelectController.h"
#include "Scenes/MapScene.h"
#include "Scripts/Map/ShowAdPopup.h"
#include "Scripts/PiggyBank/EventPiggyPrefabs.h"
#include "Subscriptions/Scripts/SubscriptionBuyButton.h"
#include "Subscriptions/Scripts/SubscriptionManager.h"
#include "Subscriptions/Scripts/SubscriptionPrefabs.h"
#include "Subscriptions/Scripts/SubscriptionVIPTaskButton.h"
#include "ZorvLib/Lib/Helper/UiBuilder.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace {

// HasInstance is asked first, so with no manager the answer is simply false. This is a named
// function and not a lambda because BuildPopups recognises it by its address.
bool TreasureScreenOpen() {
    return EndlessTreasureManager::HasInstance() && EndlessTreasureManager::Instance()->IsEndlessTreasureOpen;
}

}  // namespace

void MapScene::BuildPopups(engine::Transform* canvas) {
    EndlessTreasure::ET_Prefab::Register();
    Subscriptions::SubscriptionPrefabs::Register();

    // Built first and kept, because the scheduler takes it at the end.
    engine::GameObject* treasureButton = EndlessTreasure::ET_Prefab::BuildButton(canvas)->gameObject();

    engine::GameObject* treasure = engine::GameObject::Create("EndlessTreasureManager", canvas);
    treasure->AddComponent<EndlessTreasureManager>();
    // The queued play dialog waits while the event screen is open.
    auto& blockers = LevelSelectController::playDialogBlockers;
    // The blocker list is static and outlives the scene, so a second map build must not add the
    // same check again. Two std::function objects cannot be compared, so each entry is asked for
    // the plain function pointer it holds; target returns null when an entry holds another type.
    const bool filed = std::any_of(blockers.begin(), blockers.end(), [](const std::function<bool()>& blocker) {
        const auto* fn = blocker.target<bool (*)()>();
        return fn != nullptr && *fn == &TreasureScreenOpen;
    });
    // Filed as a plain pointer: wrapped in a lambda it would have another type, and the search
    // above would miss it.
    if (!filed) blockers.push_back(&TreasureScreenOpen);

    engine::RectTransform* vip =
        UiBuilder::Rect("SubscriptionBuyButton", canvas, {1.0f, 1.0f}, {0.5f, 0.5f}, {-130.0f, -250.0f}, {170.0f, 170.0f});
    UiBuilder::AddButton(vip->gameObject(), "UI/Buttons/RoundPurple");
    engine::RectTransform* crown = UiBuilder::Rect("Icon", vip, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, 4.0f}, {120.0f, 120.0f});
    engine::Image* icon = UiBuilder::AddImage(crown->gameObject(), "Icons/Vip", engine::Color::white(), false);
    icon->SetPreserveAspect(true);
    // The picture takes no touches, so a tap on it reaches the button beneath.
    icon->SetRaycastTarget(false);
    vip->gameObject()->AddComponent<Subscriptions::SubscriptionBuyButton>();

    // The centre is 340 below the VIP button's. Both are 170 high, which leaves a gap of 170
    // between them, the height of one more such button.
    engine::RectTransform* tasks =
        UiBuilder::Rect("SubscriptionVIPTaskButton", canvas, {1.0f, 1.0f}, {0.5f, 0.5f}, {-130.0f, -590.0f}, {170.0f, 170.0f});
    UiBuilder::AddButton(tasks->gameObject(), "UI/Buttons/RoundGreen");
    engine::RectTransform* star = UiBuilder::Rect("Icon", tasks, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, 4.0f}, {110.0f, 110.0f});
    UiBuilder::AddImage(star->gameObject(), "Icons/QuestStar", engine::Color::white(), false)->SetRaycastTarget(false);
    // The badge's centre lies 20 inside the button's top right corner; at 60 wide it reaches 10
    // past both edges.
    engine::RectTransform* waiting = UiBuilder::Rect("Waiting", tasks, {1.0f, 1.0f}, {0.5f, 0.5f}, {-20.0f, -20.0f}, {60.0f, 60.0f});
    UiBuilder::AddImage(waiting->gameObject(), "Icons/Gift", engine::Color::white(), false)->SetRaycastTarget(false);
    // Hidden from the start; the tasks component gets it as animatedIcon.
    waiting->gameObject()->SetActive(false);
    tasks->gameObject()->AddComponent<Subscriptions::SubscriptionVIPTaskButton>()->animatedIcon = waiting->gameObject();

    EventPiggyPrefabs::BuildMapButton(canvas);
    EventPiggyPrefabs::BuildNotice(canvas);

    // Feature popups open here, over the map's buttons and panels and under the flying gifts.
    engine::RectTransform* parent = UiBuilder::Stretch("MapPopups", canvas);
    engine::GameObject* scheduler = engine::GameObject::Create("ShowAdPopup", canvas);
    auto* popups = scheduler->AddComponent<ShowAdPopup>();
    popups->UIParent = parent;
    popups->endlessTreasureBtn = treasureButton;
}
