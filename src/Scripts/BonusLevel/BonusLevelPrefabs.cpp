/*
 * Builds the bonus level's pre-roll, its collect screen and its map button in code instead of
 * loading them from data. The two screens are registered as builder functions under the names
 * BonusUIController holds, and the map button is put straight onto the canvas together with that
 * controller. Each screen builder makes the common frame first, adds its parts to the window,
 * hands the parts that change later to the screen's component, and returns the result of Sleep.
 */
#include "Scripts/BonusLevel/BonusLevelPrefabs.h"

#include <string>

#include "Scripts/BonusLevel/BonusButton.h"
#include "Scripts/BonusLevel/BonusLevelNotificationToggleButton.h"
#include "Scripts/BonusLevel/BonusPreRollUI.h"
#include "Scripts/BonusLevel/BonusUIController.h"
#include "Scripts/BonusLevel/CollectBonusRewardUI.h"
#include "Scripts/BonusLevel/CollectLevelRewardButton.h"
#include "Scripts/BonusLevel/ResolutionSpacing.h"
#include "Scripts/Home/PopupPanels.h"
#include "Scripts/PiggyBank/OfferScreenParts.h"
#include "Scripts/RewardScreenParts.h"
#include "ZorvLib/Lib/Helper/UiBuilder.h"
#include "ZorvLib/Lib/Localization/TableText.h"
#include "ZorvLib/Lib/Localization/UnicodeManualText.h"
#include "ZorvLib/Lib/Localization/ZorvText.h"
#include "ZorvLib/Lib/Tween/PlaneTweener.h"
#include "ZorvLib/Lib/UI/Buttons/ZorvEscapeButton.h"
#include "engine/core/GameObject.h"
#include "engine/scene/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vec2;
using Parts = OfferScreenParts;
using namespace ScreenConstants;

/// What a bonus level can bring, as the collect screen shows it: the coin's bonus picture, then boosters'.
struct ShownReward {
    // Backing picture; the item picture is laid over it as its child.
    const char* base;
    const char* item;
};
constexpr ShownReward SHOWN_REWARDS[] = {{"BonusLevel/Base/coin", "Icons/Coin"},
                                         {"BonusLevel/Base/bomb", "Boosters/Icons/Bomb"},
                                         {"BonusLevel/Base/color", "Boosters/Icons/Magic"},
                                         {"BonusLevel/Base/fireball", "Boosters/Icons/Fireball"}};

/// One reward group: base picture, item picture, count.
CollectBonusRewardUI::Group RewardGroup(engine::Transform* row, const std::string& name, const char* base) {
    // The size must match the cellSize that BuildCollect gives its row, 220 by 260.
    engine::RectTransform* holder = UiBuilder::Rect(name, row, CENTRE, CENTRE, {}, {220.0f, 260.0f});
    CollectBonusRewardUI::Group group;
    group.root = holder->gameObject();
    group.baseImg = Parts::Picture(holder, "Base", base, CENTRE, {0.0f, 30.0f}, {210.0f, 210.0f});
    group.itemImg = Parts::Picture(holder, "Item", "", CENTRE, {0.0f, 30.0f}, {130.0f, 130.0f});
    group.itemImg->gameObject()->SetActive(true);
    // The group stores the plain Text, so it is fetched from the object that Label built.
    group.countTxt = Parts::Label(holder, "Count", "0", UiBuilder::NUMBER_FONT, 56, WHITE, CENTRE, {0.0f, -100.0f},
                                  {200.0f, 70.0f}, 5.0f)
                         ->GetComponent<engine::Text>();
    // Starts hidden, so a group that nothing fills never shows a bare base with a count of 0.
    holder->gameObject()->SetActive(false);
    return group;
}

// Builds the pre-roll: pictures of the possible rewards, a timer, two buttons in one place and the
// notification switch.
GameObject* BuildPreroll(engine::Transform* parent) {
    const auto screen = RewardScreenParts::Screen<BonusPreRollUI>({.parent = parent,
                                                                   .name = BonusUIController::PREROLL_RESOURCE_NAME,
                                                                   .size = {920.0f, 1260.0f},
                                                                   .titleRow = "ID_BONUS_LEVEL"});
    engine::Transform* w = screen.window->transform();
    BonusPreRollUI* ui = screen.ui;
    ui->tweenMe = screen.tweener;
    // The play button's callback holds this reference instead of the raw pointer, so a tap after
    // the screen is destroyed does nothing.
    engine::Ref<BonusPreRollUI> ref = ui;
    screen.CloseButton(RewardScreenParts::Call(ui, &BonusPreRollUI::ButtonClosed));

    // Rays and clock share one centre. The rays are 520 wide against 340, so they reach 90 beyond
    // the clock on each side, at half opacity.
    Parts::Picture(w, "Rays", "Effects/Rays", CENTRE, {0.0f, 300.0f}, {520.0f, 520.0f})->SetColor({1, 1, 1, 0.5f});
    Parts::Picture(w, "Clock", "Map/Icons/BonusLevel", CENTRE, {0.0f, 300.0f}, {340.0f, 340.0f});
    // What a bonus level gives, in a row spaced by the screen's shape.
    engine::RectTransform* row = UiBuilder::Rect("Rewards", w, CENTRE, CENTRE, {0.0f, 20.0f}, {840.0f, 180.0f});
    auto* spacing = row->gameObject()->AddComponent<ResolutionSpacing>();
    // The cells match the 150 by 150 pictures below. Four of them take 600, and three gaps of 16
    // to 44 bring the row to between 648 and 732, which fits its width of 840. A fifth reward
    // would need 814 to 926 and could overflow.
    spacing->cellSize = {150.0f, 150.0f};
    spacing->minSpacing = {16.0f, 0.0f};
    spacing->maxSpacing = {44.0f, 0.0f};
    int i = 0;
    for (const ShownReward& reward : SHOWN_REWARDS) {
        // The pictures get no position of their own because the row's spacing places them. The
        // counter names them Reward0 to Reward3.
        engine::Image* base = Parts::Picture(row, "Reward" + std::to_string(i++), reward.base, CENTRE, {}, {150.0f, 150.0f});
        Parts::Picture(base->transform(), "Item", reward.item, CENTRE, {}, {90.0f, 90.0f});
    }
    ui->timerTxt = Parts::Label(w, "Timer", "", UiBuilder::NUMBER_FONT, 60, PopupPanels::BodyInk(), CENTRE,
                                {0.0f, -150.0f}, {600.0f, 90.0f}, 0.0f);

    auto* play = Parts::TextButton(w, "PlayButton", "UI/Buttons/Green", {0.5f, 0.0f}, {0.0f, 310.0f},
                                   {560.0f, 170.0f}, "ID_PLAY", [ref] {
                                       if (ref) ref->PlayBonusLevel();
                                   });
    ui->playBtn = play->GetComponent<engine::Button>();
    // Has the same place and size as the play button, so only one of the two should be visible at
    // a time. It is made without a label row or a click handler; its label is added separately,
    // shifted right by 40 to leave room for the lock.
    auto* waiting = Parts::TextButton(w, "WaitingButton", "UI/Buttons/Grey", {0.5f, 0.0f}, {0.0f, 310.0f},
                                      {560.0f, 170.0f}, nullptr, nullptr);
    Parts::Picture(waiting->transform(), "Lock", "Icons/Lock", CENTRE, {-170.0f, 4.0f}, {100.0f, 100.0f});
    Parts::RowLabel(waiting->transform(), "Label", "ID_PLAY", UiBuilder::TITLE_FONT, 60, WHITE, CENTRE, {40.0f, 6.0f},
                    {340.0f, 110.0f}, 5.0f);
    // Whatever the field's name suggests, it holds the waiting button, which starts no purchase
    // here.
    ui->purchasePlay = waiting->gameObject();

    // The bonus level's notification switch.
    engine::RectTransform* notify = UiBuilder::Rect("Notify", w, {0.5f, 0.0f}, CENTRE, {0.0f, 140.0f},
                                                    {620.0f, 120.0f});
    // The panel is only a backdrop and must not catch taps.
    UiBuilder::AddImage(notify->gameObject(), "UI/Panels/Inner", WHITE, true)->SetRaycastTarget(false);
    Parts::Picture(notify, "Bell", "Icons/Notifications", {0.0f, 0.5f}, {70.0f, 0.0f}, {90.0f, 90.0f});
    Parts::RowLabel(notify, "Label", "ID_NOTIFY", UiBuilder::BODY_FONT, 44, PopupPanels::BodyInk(), CENTRE,
                    {-20.0f, 0.0f}, {320.0f, 90.0f}, 0.0f);
    engine::RectTransform* toggle = UiBuilder::Rect("Toggle", notify, {1.0f, 0.5f}, CENTRE, {-110.0f, 0.0f},
                                                    {170.0f, 86.0f});
    // The button and its picture go on before the switch component, which looks for an Image on
    // its own object in Awake. The picture given here is just the starting one, as the switch sets
    // its own when it is enabled.
    UiBuilder::AddButton(toggle->gameObject(), "UI/Toggle/On");
    toggle->gameObject()->AddComponent<BonusLevelNotificationToggleButton>();
    return screen.Sleep();
}

// Builds the collect screen: one coin group, a fixed number of booster groups and the collect
// button.
GameObject* BuildCollect(engine::Transform* parent) {
    const auto screen =
        RewardScreenParts::Screen<CollectBonusRewardUI>({.parent = parent,
                                                         .name = BonusUIController::COMPLETE_RESOURCE_NAME,
                                                         .size = {920.0f, 900.0f},
                                                         .titleRow = "ID_BONUS_LEVEL"});
    engine::Transform* w = screen.window->transform();
    CollectBonusRewardUI* ui = screen.ui;
    engine::RectTransform* row = UiBuilder::Rect("Rewards", w, CENTRE, CENTRE, {0.0f, 80.0f}, {860.0f, 280.0f});
    auto* spacing = row->gameObject()->AddComponent<ResolutionSpacing>();
    spacing->cellSize = {220.0f, 260.0f};
    // The screen keeps the spacing component as well as the groups, so it can reach the row's
    // layout after the build.
    ui->layout = spacing;
    // Made before the booster groups, so the coins are the first child of the row.
    ui->coinGroup = RewardGroup(row, "Coins", "BonusLevel/Base/coin");
    for (int i = 0; i < BonusLevelPrefabs::BOOSTER_GROUPS; ++i) {
        // Every booster group begins with the bomb's base picture. The group keeps its images, so
        // both can be swapped for the booster actually won.
        ui->boosterGroups.push_back(RewardGroup(row, "Boosters" + std::to_string(i), "BonusLevel/Base/bomb"));
    }
    // The click is handled by the component added here, not by a callback as on the pre-roll's
    // play button.
    auto* button = Parts::ButtonBody(w, "CollectButton", "UI/Buttons/Green", {0.5f, 0.0f}, {0.0f, 150.0f},
                                     {560.0f, 170.0f}, "ID_COLLECT")
                       ->AddComponent<CollectLevelRewardButton>();
    button->tweenMe = screen.tweener;
    // The spawn points are the groups' own transforms, so the groups must exist before the button
    // is wired up.
    button->coinSpawnPosition = ui->coinGroup.root->transform();
    // All boosters share the first group's position. Index 0 needs BOOSTER_GROUPS to be at least
    // 1.
    button->boosterSpawnPosition = ui->boosterGroups[0].root->transform();
    // Only this screen sets the flag; the pre-roll leaves it as the common frame made it.
    screen.tweener->showOnEnable = true;
    return screen.Sleep();
}

}  // namespace

void BonusLevelPrefabs::Register() {
    // Both names are registered together, so finding the first is enough to know that a repeated
    // call has nothing to do.
    if (engine::Resources::HasPrefab(BonusUIController::PREROLL_RESOURCE_NAME)) return;
    // Only the function is stored here; the screen is built when the prefab is asked for.
    engine::Resources::RegisterPrefab(BonusUIController::PREROLL_RESOURCE_NAME, &BuildPreroll);
    engine::Resources::RegisterPrefab(BonusUIController::COMPLETE_RESOURCE_NAME, &BuildCollect);
}

BonusButton* BonusLevelPrefabs::BuildMapButton(engine::Transform* canvas) {
    // Comes first so that both screen names are known before a controller exists that could ask
    // for them.
    Register();
    // The controller gets an object of its own rather than sharing the button's, so hiding the
    // button does not disable it. BonusButton::OnClick needs it to open the pre-roll.
    GameObject* host = UiBuilder::Stretch("BonusLevelUI", canvas)->gameObject();
    auto* controller = host->AddComponent<BonusUIController>();
    controller->parent = canvas;
    // Anchor and pivot are both the top left corner, so the button's corner sits 52 right of and
    // 640 below the canvas's own.
    engine::RectTransform* rect = UiBuilder::Rect("BonusButton", canvas, {0.0f, 1.0f}, {0.0f, 1.0f}, {52.0f, -640.0f},
                                                  {170.0f, 170.0f});
    UiBuilder::AddButton(rect->gameObject(), "UI/Buttons/RoundPurple");
    Parts::Picture(rect, "Icon", "Map/Icons/BonusLevel", CENTRE, {0.0f, 8.0f}, {140.0f, 140.0f});
    auto* button = rect->gameObject()->AddComponent<BonusButton>();
    // Centred 8 below the button's lower edge. At 210 wide against 170 it sticks out by 20 on each
    // side.
    engine::RectTransform* timer = UiBuilder::Rect("Timer", rect, {0.5f, 0.0f}, CENTRE, {0.0f, -8.0f}, {210.0f, 60.0f});
    // Neither the plate nor the text on it takes taps, so they do not block the button where they
    // overlap it.
    UiBuilder::AddImage(timer->gameObject(), "UI/Counter", WHITE, true)->SetRaycastTarget(false);
    engine::RectTransform* label = UiBuilder::Stretch("Text", timer, {8.0f, 4.0f}, {8.0f, 4.0f});
    engine::Text* t = UiBuilder::AddText(label->gameObject(), "", UiBuilder::NUMBER_FONT, 34, WHITE,
                                         engine::TextAnchor::MiddleCenter, 3.0f);
    // Lets a long countdown or a translated "Ready" shrink from 34 down to 20 to stay inside the
    // plate.
    t->SetBestFit(true, 20, 34);
    t->SetRaycastTarget(false);
    // Goes on the same object as the Text made above. BonusButton leaves its ticks without effect
    // until this field is set.
    button->timerText = label->gameObject()->AddComponent<UnicodeManualText>();
    return button;
}
