/*
 * Builds the free-rewards window and its collect card in code. Build makes a sleeping host, adds
 * the popup, one button per entry of ROWS, and the card column, then hands the references and row
 * spacing to SocialRewardsUI and wakes the host. Register files BuildCard under the CARD name, and
 * it must have run before SocialRewardsUI::RewardUser asks for a card by that name.
 */
#include "Scripts/SocialRewardsScreen.h"

#include <string>

#include "Scripts/CollectReward.h"
#include "Scripts/Home/PopupPanels.h"
#include "Scripts/RewardScreenParts.h"
#include "Scripts/SocialRewardActionButton.h"
#include "Scripts/SocialRewardsUI.h"
#include "ZorvLib/Lib/Helper/UiBuilder.h"
#include "ZorvLib/Lib/Tween/PlaneTweener.h"
#include "ZorvLib/Lib/UI/Buttons/ZorvEscapeButton.h"
#include "engine/core/GameObject.h"
#include "engine/scene/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vec2;
using Parts = RewardScreenParts;
using RewardAction = Zorv::ZorvSocialRewarder::RewardAction;
using namespace ScreenConstants;

// Positions below are measured from the top of the window, so a more negative y lies further down.
constexpr Vec2 WINDOW{960.0f, 1240.0f};
constexpr Vec2 ROW{820.0f, 150.0f};
constexpr float FIRST_ROW_Y = -330.0f;
// A row is 150 high, so this pitch leaves 25 units free between neighbours.
constexpr float ROW_PITCH = 175.0f;
// Only a starting place: SocialRewardsUI::Arrange moves the column to follow the last shown row at
// each Show.
constexpr float CARDS_Y = -1020.0f;

// The row field is the text id of the label and also ends the object's name, as in
// "Action-ID_CONNECT"; plate is the picture of the button itself.
struct ActionRow {
    RewardAction action;
    const char* icon;
    const char* row;
    const char* plate;
};

// The order here is the order of the rows from the top. Build loops over the table's size, so a
// new entry gets its button without other changes, but it needs amounts in
// SocialRewardActionButton, or its reward is 0 and it stays hidden.
constexpr ActionRow ROWS[] = {
    {RewardAction::FB_LOGIN, "Icons/Friends", "ID_CONNECT", "UI/Buttons/Blue"},
    {RewardAction::FB_INVITE, "Icons/Friends", "ID_SOCIAL_REWARD_FB_INVITE", "UI/Buttons/Blue"},
    {RewardAction::FB_POST, "Icons/Share", "ID_SOCIAL_REWARD_FB_POST", "UI/Buttons/Blue"},
    {RewardAction::WATCH_VIDEO, "Icons/Video", "ID_SOCIAL_REWARD_VIDEO", "UI/Buttons/Green"},
};

// The y falls by one pitch per index: row 0 stands at -330, row 1 at -505, row 3 at -330 - 3 * 175
// = -855.
void ActionButton(GameObject* window, int index, const ActionRow& row) {
    GameObject* go = Parts::ButtonObject(window->transform(), std::string("Action-") + row.row, row.plate, TOP,
                                         {0.0f, FIRST_ROW_Y - ROW_PITCH * index}, ROW);
    Parts::Picture(go->transform(), "Icon", row.icon, {0.0f, 0.5f}, {85.0f, 6.0f}, {100.0f, 100.0f});
    Parts::RowLabel(go->transform(), "Label", row.row, UiBuilder::TITLE_FONT, 48, Color::white(), {0.0f, 0.5f},
                    {370.0f, 6.0f}, {400.0f, 100.0f}, 4.0f);
    auto* button = go->AddComponent<SocialRewardActionButton>();
    // Set while the host is still inactive, so the button's Awake sees its real action and not the
    // WATCH_VIDEO default.
    button->action = row.action;
    // The gem is a placeholder; InitLife and InitGems put in the picture that fits the reward.
    button->rewardImg = Parts::Picture(go->transform(), "RewardIcon", "Icons/Gem", {1.0f, 0.5f}, {-70.0f, 6.0f},
                                       {90.0f, 90.0f});
    button->rewardQuantity = Parts::Label(go->transform(), "RewardQuantity", UiBuilder::NUMBER_FONT, 50, GOLD,
                                          {1.0f, 0.5f}, {-175.0f, 6.0f}, {120.0f, 90.0f}, 4.0f);
}

}  // namespace

void SocialRewardsScreen::Register() { engine::Resources::RegisterPrefab(CARD, &BuildCard); }

GameObject* SocialRewardsScreen::BuildCard(engine::Transform* parent) {
    engine::RectTransform* rect = UiBuilder::Rect(CARD, parent, TOP, {0.5f, 1.0f}, {0.0f, 0.0f}, {620.0f, 150.0f});
    GameObject* go = rect->gameObject();
    // Switched off before its components are added, so the card does not come alive half built.
    go->SetActive(false);
    UiBuilder::AddButton(go, "UI/Buttons/Orange");
    auto* card = go->AddComponent<CollectReward>();
    card->icon = Parts::Picture(rect, "Icon", "Icons/Gem", {0.0f, 0.5f}, {85.0f, 6.0f}, {100.0f, 100.0f});
    engine::RectTransform* count = UiBuilder::Rect("Quantity", rect, {0.0f, 0.5f}, Parts::CENTRE, {200.0f, 6.0f},
                                                   {120.0f, 90.0f});
    // Left empty here, since the amount is known only when RewardUser passes a reward to
    // CollectReward::Show.
    card->quantity = UiBuilder::AddText(count->gameObject(), "", UiBuilder::NUMBER_FONT, 56, Color::white(),
                                        engine::TextAnchor::MiddleCenter, 4.0f);
    Parts::RowLabel(rect, "Label", "ID_COLLECT", UiBuilder::TITLE_FONT, 56, Color::white(), {1.0f, 0.5f},
                    {-170.0f, 6.0f}, {300.0f, 100.0f}, 4.0f);
    return go;
}

GameObject* SocialRewardsScreen::Build(engine::Transform* parent) {
    GameObject* host = UiBuilder::Stretch("SocialRewardsUI", parent)->gameObject();
    host->SetActive(false);
    // Asleep with its host, which shows it.
    const PopupFrame popup = Parts::Popup(
        {.parent = host->transform(), .name = "SocialRewardsPanel", .size = WINDOW, .titleRow = "ID_EARN_REWARDS"});
    GameObject* window = popup.window;
    for (int i = 0; i < static_cast<int>(std::size(ROWS)); ++i) ActionButton(window, i, ROWS[i]);
    Parts::RowLabel(window->transform(), "Daily", "ID_FREE_REWARDS_DAILY", UiBuilder::BODY_FONT, 42,
                    PopupPanels::BodyInk(), TOP, {0.0f, -210.0f}, {820.0f, 70.0f}, 0.0f);
    // The pivot is at the top edge, so the column's y is where the first card begins and further
    // cards go down from it.
    engine::Transform* cards = UiBuilder::Rect("Cards", window->transform(), TOP, {0.5f, 1.0f}, {0.0f, CARDS_Y},
                                               {620.0f, 400.0f});
    popup.CloseButton();
    auto* ui = host->AddComponent<SocialRewardsUI>();
    ui->myTweener = popup.tweener;
    ui->parent = cards;
    // Arrange recomputes every row from these two values, so they must match the constants that
    // placed the buttons, or the rows would jump at the first Show.
    ui->rowTop = FIRST_ROW_Y;
    ui->rowPitch = ROW_PITCH;
    // Last on purpose: SocialRewardsUI::Awake hides the panel through myTweener and collects the
    // buttons, and both have to exist by then.
    host->SetActive(true);
    return host;
}
