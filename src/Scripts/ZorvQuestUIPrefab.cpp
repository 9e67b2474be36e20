/*
 * Assembles the quest screen in code, widget by widget, instead of loading a stored layout.
 * Register hands the builder to the resource registry under NAME; Build then makes the popup
 * frame, puts a ZorvQuestUI on its root and fills that component's references with the rows,
 * reward, button and countdown it creates under the window. The component can only drive what is
 * assigned here, so a widget it uses must be both created and stored in its field. Sprites and
 * colours set here are the state before the component writes its own content.
 */
#include "Scripts/ZorvQuestUIPrefab.h"

#include <string>

#include "Scripts/Home/PopupPanels.h"
#include "Scripts/RewardScreenParts.h"
#include "ZorvLib/Lib/Helper/UiBuilder.h"
#include "ZorvLib/Lib/Localization/ZorvText.h"
#include "ZorvLib/Lib/Quest/ZorvQuestTaskUI.h"
#include "ZorvLib/Lib/Quest/ZorvQuestUI.h"
#include "ZorvLib/Lib/Tween/PlaneTweener.h"
#include "ZorvLib/Lib/UI/Buttons/ZorvButtonInteractable.h"
#include "ZorvLib/Lib/UI/Buttons/ZorvEscapeButton.h"
#include "engine/core/GameObject.h"
#include "engine/scene/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vec2;
using Parts = RewardScreenParts;
using namespace ScreenConstants;

// The layout is in canvas units, with y measured from the window's top edge and so negative
// downwards. Rows 210 high at a pitch of 230 leave gaps of 20; changing ROWS or the pitch means
// moving the reward and footer too.
constexpr Vec2 WINDOW{960.0f, 1360.0f};
constexpr Vec2 ROW{860.0f, 210.0f};
constexpr float FIRST_ROW_Y = -380.0f;
constexpr float ROW_PITCH = 230.0f;
constexpr float REWARD_Y = -1090.0f;
constexpr float FOOTER_Y = -1270.0f;
constexpr float BAR_WIDTH = 520.0f;

// Builds one task row and returns its component with the icon, mission, fill and count already
// assigned. Indexes 0, 1 and 2 land at y = -380, -610 and -840.
ZorvQuestTaskUI* TaskRow(GameObject* window, int index) {
    engine::RectTransform* rect = UiBuilder::Rect("Task" + std::to_string(index), window->transform(), TOP,
                                                  Parts::CENTRE, {0.0f, FIRST_ROW_Y - ROW_PITCH * index}, ROW);
    // The panel is only a backdrop, so it is kept from catching taps.
    UiBuilder::AddImage(rect->gameObject(), "UI/Panels/Inner", Color::white(), true)->SetRaycastTarget(false);
    auto* row = rect->gameObject()->AddComponent<ZorvQuestTaskUI>();
    row->bubble1 = "Bubbles/Yellow";
    row->bubble2 = "Bubbles/Pink";
    row->bubble3 = "Bubbles/Green";
    row->icon = Parts::Picture(rect, "Icon", "Bubbles/Yellow", {0.0f, 0.5f}, {115.0f, 0.0f},
                               {ZorvQuestTaskUI::LARGE_ICON, ZorvQuestTaskUI::LARGE_ICON});
    row->mission = Parts::Label(rect, "Mission", UiBuilder::BODY_FONT, 44, PopupPanels::BodyInk(), {0.0f, 0.5f},
                                {220.0f + BAR_WIDTH / 2.0f, 45.0f}, {BAR_WIDTH + 60.0f, 80.0f}, 0.0f,
                                engine::TextAnchor::MiddleLeft);
    // Centred on x = 220 + 520 / 2 = 480, the bar runs from 220 to 740 in the 860-wide row and
    // leaves the left end to the icon.
    engine::RectTransform* bar = UiBuilder::Rect("Bar", rect, {0.0f, 0.5f}, Parts::CENTRE,
                                                 {220.0f + BAR_WIDTH / 2.0f, -45.0f}, {BAR_WIDTH, 64.0f});
    UiBuilder::AddImage(bar->gameObject(), "UI/ProgressBar/Back", Color::white(), false)->SetRaycastTarget(false);
    engine::RectTransform* fill = UiBuilder::Stretch("Fill", bar, {10.0f, 10.0f}, {10.0f, 10.0f});
    row->fill = UiBuilder::AddImage(fill->gameObject(), "UI/ProgressBar/Fill", Color::white(), false);
    row->fill->SetRaycastTarget(false);
    // A filled image shows a horizontal share of its sprite, so progress can be drawn without
    // resizing the rectangle.
    row->fill->SetType(engine::ImageType::Filled);
    row->fill->SetFillMethod(engine::FillMethod::Horizontal);
    row->progress = Parts::Label(bar, "Progress", UiBuilder::NUMBER_FONT, 36, Color::white(), Parts::CENTRE,
                                 {0.0f, 2.0f}, {BAR_WIDTH - 40.0f, 56.0f}, 4.0f);
    return row;
}

}  // namespace

// Only the function's address is handed over; no screen is made until the prefab is asked for.
void ZorvQuestUIPrefab::Register() { engine::Resources::RegisterPrefab(NAME, &Build); }

GameObject* ZorvQuestUIPrefab::Build(engine::Transform* parent) {
    const PopupFrame popup = Parts::Popup(
        {.parent = parent, .name = NAME, .size = WINDOW, .titleRow = "ID_QUEST", .wake = PopupWake::AtOpening});
    GameObject* root = popup.root;
    GameObject* window = popup.window;
    Parts::RowLabel(window->transform(), "Help", "ID_QUEST_HELP_DESC", UiBuilder::BODY_FONT, 40,
                    PopupPanels::BodyInk(), TOP, {0.0f, -220.0f}, {820.0f, 90.0f}, 0.0f);

    // The component sits on the root, while the widgets it refers to hang under the window.
    auto* ui = root->AddComponent<ZorvQuestUI>();
    // Appended in building order, so taskList[i] is the object "Task" + i, counted from the top.
    for (int i = 0; i < ROWS; ++i) ui->taskList.emplace_back(TaskRow(window, i));

    // The reward, and the button that collects it.
    engine::RectTransform* reward = UiBuilder::Rect("Reward", window->transform(), TOP, Parts::CENTRE,
                                                    {-250.0f, REWARD_Y}, {220.0f, 220.0f});
    Parts::Picture(reward, "Glow", "Effects/Glow", Parts::CENTRE, {0.0f, 0.0f}, {260.0f, 260.0f});
    ui->rewardIcon = Parts::Picture(reward, "Icon", "Icons/Gift", Parts::CENTRE, {0.0f, 6.0f}, {170.0f, 170.0f});
    ui->rewardQuantity = Parts::Label(reward, "Quantity", UiBuilder::NUMBER_FONT, 56, Color::white(),
                                      {0.5f, 0.0f}, {40.0f, 20.0f}, {200.0f, 80.0f}, 5.0f);
    // Shares REWARD_Y with the reward picture, whose anchor position is 400 units further left
    // (-250 against 150).
    GameObject* collect = Parts::ButtonObject(window->transform(), "RewardButton", "UI/Buttons/Green", TOP,
                                              {150.0f, REWARD_Y}, {460.0f, 170.0f});
    ui->collectWinText = Parts::Label(collect->transform(), "Label", UiBuilder::TITLE_FONT, 64, Color::white(),
                                      Parts::CENTRE, {0.0f, 8.0f}, {380.0f, 110.0f}, 5.0f);
    // The next statement uses this pointer unchecked, so the object from ButtonObject must carry
    // an engine Button.
    ui->rewardButton = collect->GetComponent<engine::Button>();
    // Bound straight to the engine button: the toolkit's tap guard would make it pressable again after its
    // guard time, and the screen alone decides when the reward can be taken.
    ui->rewardButton->onClick.Add(ui, [screen = engine::Ref<ZorvQuestUI>(ui)] {
        // The captured Ref is tested at each tap, so a click that comes when the screen is gone
        // does nothing.
        if (screen) screen->ClaimReward();
    });

    GameObject* footer = UiBuilder::Rect("Footer", window->transform(), TOP, Parts::CENTRE, {0.0f, FOOTER_Y},
                                         {820.0f, 90.0f})->gameObject();
    UiBuilder::AddImage(footer, "UI/Panels/Inner", Color::white(), true)->SetRaycastTarget(false);
    ui->footerText = Parts::Label(footer->transform(), "Countdown", UiBuilder::BODY_FONT, 44, PopupPanels::BodyInk(),
                                  Parts::CENTRE, {0.0f, 0.0f}, {780.0f, 80.0f}, 0.0f);

    popup.CloseButton();
    return root;
}
