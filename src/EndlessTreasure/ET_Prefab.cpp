/*
 * Assembles the event screen and the map button in code and wires the created objects into the
 * components that drive them. BuildScreen makes the window, the timer, four anchor points and
 * three boxes; BuildBox makes one box with its chest list and its two alternative buttons. Picture
 * and Caption are the shared helpers for images and labels. The chest pictures, reward counts and
 * prices are only placeholders until ET_Box::SetData binds a tier. Register files BuildScreen
 * under the screen's resource name.
 */
#include "EndlessTreasure/ET_Prefab.h"

#include <algorithm>
#include <array>
#include <string>

#include "EndlessTreasure/ET_Box.h"
#include "EndlessTreasure/ET_Box_ChestUI.h"
#include "EndlessTreasure/ET_UI.h"
#include "EndlessTreasure/EndlessTreasureBtn.h"
#include "EndlessTreasure/EndlessTreasureManager.h"
#include "Scripts/Home/PopupPanels.h"
#include "ZorvLib/Lib/Helper/UiBuilder.h"
#include "ZorvLib/Lib/Localization/TableText.h"
#include "ZorvLib/Lib/Localization/UnicodeManualText.h"
#include "ZorvLib/Lib/Localization/ZorvText.h"
#include "ZorvLib/Lib/Tween/PlaneTweener.h"
#include "ZorvLib/Lib/UI/Buttons/ZorvButtonInteractable.h"
#include "ZorvLib/Lib/UI/Buttons/ZorvEscapeButton.h"
#include "engine/core/GameObject.h"
#include "engine/scene/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace EndlessTreasure {

namespace {

using engine::Vec2;
constexpr Vec2 CENTRE{0.5f, 0.5f};
const engine::Color WHITE = engine::Color::white();
const engine::Color GOLD = engine::Color::FromBytes(0xff, 0xd8, 0x4a);
// Three boxes at a step of 338 span 2 * 338 + 318 = 994, which fits the window's 1040 with 23 to
// spare on each side; neighbours are 20 apart. Change these sizes together.
constexpr Vec2 WINDOW{1040.0f, 1240.0f};
constexpr Vec2 BOX{318.0f, 820.0f};
constexpr float BOX_GAP = 338.0f;
constexpr float BOX_Y = -70.0f;

engine::Image* Picture(engine::Transform* parent, const std::string& name, const std::string& sprite, Vec2 position,
                       Vec2 size, bool sliced = false) {
    engine::RectTransform* rect = UiBuilder::Rect(name, parent, CENTRE, CENTRE, position, size);
    engine::Image* image = UiBuilder::AddImage(rect->gameObject(), sprite, WHITE, sliced);
    // A sliced image must stretch freely to fill its rect, while a plain picture keeps its
    // proportions inside it.
    image->SetPreserveAspect(!sliced);
    // Pictures are decoration, some of them laid over buttons, so they must not catch the taps
    // meant for what is beneath.
    image->SetRaycastTarget(false);
    return image;
}

template <class Label = ZorvText, class... LabelArgs>
Label* Caption(engine::Transform* parent, const std::string& name, const std::string& text, const char* font, int size,
               engine::Color colour, Vec2 position, Vec2 box, float outline, LabelArgs&&... labelArgs) {
    engine::RectTransform* rect = UiBuilder::Rect(name, parent, CENTRE, CENTRE, position, box);
    engine::Text* label =
        UiBuilder::AddText(rect->gameObject(), text, font, size, colour, engine::TextAnchor::MiddleCenter, outline);
    // The text may shrink to half its size but not below the readable minimum: size 50 can go down
    // to 25, or to READABLE_TEXT_SIZE if that is larger.
    label->SetBestFit(true, std::max(size / 2, UiBuilder::READABLE_TEXT_SIZE), size);
    // The label component joins the text on the same object; the extra arguments go to it, such as
    // the text id of a TableText.
    return rect->gameObject()->AddComponent<Label>(std::forward<LabelArgs>(labelArgs)...);
}

ET_Box* BuildBox(engine::Transform* parent, const std::string& name, Vec2 position) {
    engine::RectTransform* rect = UiBuilder::Rect(name, parent, CENTRE, CENTRE, position, BOX);
    engine::GameObject* go = rect->gameObject();
    auto* box = go->AddComponent<ET_Box>();
    box->outerBg = "UI/Panels/Inner";
    box->giftBg = "Effects/Glow";
    // One picture for each BgId 0..2 of the tier table, in that order.
    box->giftIcons = {"EndlessTreasure/Chest0", "EndlessTreasure/Chest1", "EndlessTreasure/Chest2"};
    box->paidRewardOuterBg = "UI/Panels/PanelBlue";
    box->paidRewardGiftBg = "Effects/Rays";
    box->paidRewardGiftIcon = "EndlessTreasure/PaidChest";
    box->OuterBg = UiBuilder::AddImage(go, box->outerBg, WHITE, true);
    box->GiftBg = Picture(rect, "GiftBg", box->giftBg, {0.0f, 250.0f}, {300.0f, 300.0f});
    box->GiftIcon = Picture(rect, "GiftIcon", box->giftIcons[0], {0.0f, 250.0f}, {210.0f, 210.0f});

    // Two rows of two rewards under the chest; the flights start at the slots.
    engine::RectTransform* list = UiBuilder::Rect("Chest", rect, CENTRE, CENTRE, {0.0f, -40.0f}, {300.0f, 280.0f});
    auto* chest = list->gameObject()->AddComponent<ET_Box_ChestUI>();
    for (int row = 0; row < 2; ++row) {
        // Row 0 lies at y = 70 and row 1 at y = -70; within a row the slots lie at x = -72 and x =
        // 72.
        engine::RectTransform* line = UiBuilder::Rect("Row" + std::to_string(row), list, CENTRE, CENTRE,
                                                      {0.0f, 70.0f - 140.0f * static_cast<float>(row)}, {300.0f, 130.0f});
        chest->rows.emplace_back(line->gameObject());
        for (int col = 0; col < 2; ++col) {
            engine::RectTransform* slot =
                UiBuilder::Rect("Reward" + std::to_string(col), line, CENTRE, CENTRE,
                                {-72.0f + 144.0f * static_cast<float>(col), 0.0f}, {140.0f, 130.0f});
            engine::Image* icon = Picture(slot, "Icon", "", {0.0f, 14.0f}, {96.0f, 96.0f});
            auto* count = Caption(slot, "Count", "", UiBuilder::NUMBER_FONT, 40, WHITE, {0.0f, -44.0f},
                                  {140.0f, 52.0f}, 4.0f);
            // These lists must grow together, because ET_Box_ChestUI uses one index for all three.
            // That index is row * 2 + col, so the left slot of the second row is 2.
            chest->infoObjRewards.emplace_back(slot->gameObject());
            chest->infoObjRewardsTxt.emplace_back(count);
            chest->infoObjRewardsIcon.emplace_back(icon);
            // The flight starts at the icon, which sits 14 above the slot's centre.
            box->claimedRewardPositions.emplace_back(icon->transform());
        }
    }
    // Slots in table order: first row left, right, then the second row.
    box->chestPanel = chest;

    // The locked look: a grey button with a padlock and the caption.
    engine::RectTransform* locked = UiBuilder::Rect("LockedBtn", rect, CENTRE, CENTRE, {0.0f, -300.0f}, {270.0f, 120.0f});
    UiBuilder::AddImage(locked->gameObject(), "UI/Buttons/Grey", WHITE, true)->SetRaycastTarget(false);
    box->lockedBtn = locked->gameObject();
    box->lockedIcon = Picture(rect, "LockedIcon", "Icons/Lock", {0.0f, 360.0f}, {90.0f, 90.0f})->gameObject();
    // The caption is a child of the locked button, so it shows only while both are active; SetData
    // switches them together.
    auto* lockedCaption = Caption<TableText>(locked, "LockedTxt", "", UiBuilder::TITLE_FONT, 46, WHITE, {0.0f, 4.0f},
                                             {230.0f, 90.0f}, 4.0f, std::string("ID_CLAIM"));
    box->lockedTxt = lockedCaption->gameObject();

    // Same place and size as the locked button: SetData shows one of the two and hides the other.
    engine::RectTransform* claim = UiBuilder::Rect("UnlockedBtn", rect, CENTRE, CENTRE, {0.0f, -300.0f}, {270.0f, 120.0f});
    UiBuilder::AddButton(claim->gameObject(), "UI/Buttons/Green");
    auto* claimButton = claim->gameObject()->AddComponent<Zorv::ZorvButtonInteractable>();
    engine::Ref<ET_Box> ref(box);
    claimButton->AddOnClick([ref] {
        if (ref) ref->OnClaimBtnClick();
    });
    box->priceTxt = Caption(claim, "Price", "", UiBuilder::TITLE_FONT, 46, WHITE, {0.0f, 4.0f}, {240.0f, 90.0f}, 4.0f);
    box->unlockedBtn = claim->gameObject();
    return box;
}

}  // namespace

engine::GameObject* ET_Prefab::BuildScreen(engine::Transform* parent) {
    engine::GameObject* root = PopupPanels::Root("EndlessTreasureUI", parent);
    engine::GameObject* window = PopupPanels::Window(root, WINDOW, "ID_TREASURE");
    auto* ui = root->AddComponent<ET_UI>();
    ui->tweener = PopupPanels::Tweener(root, window);
    engine::Transform* panel = window->transform();

    Picture(panel, "TimerIcon", "Icons/BonusTimer", {-150.0f, 470.0f}, {80.0f, 80.0f});
    ui->timerText = Caption(panel, "Timer", "", UiBuilder::NUMBER_FONT, 50, PopupPanels::BodyInk(), {40.0f, 470.0f},
                            {320.0f, 70.0f}, 0.0f);

    const std::array<const char*, 4> anchors = {"Pos1", "Pos2", "Pos3", "Pos4"};
    std::array<engine::Transform*, 4> pos{};
    for (size_t i = 0; i < anchors.size(); ++i) {
        // The anchors fall at x = -338, 0, 338 and 676: three visible places and one a step
        // further right for a claimed box.
        pos[i] = UiBuilder::Rect(anchors[i], panel, CENTRE, CENTRE,
                                 {BOX_GAP * (static_cast<float>(i) - 1.0f), BOX_Y}, {10.0f, 10.0f});
    }
    ui->pos1 = pos[0];
    ui->pos2 = pos[1];
    ui->pos3 = pos[2];
    ui->pos4 = pos[3];
    // The boxes slide within the window; what lies beyond its right edge waits hidden.
    ui->currentTierBox = BuildBox(panel, "Box1", {-BOX_GAP, BOX_Y});
    // The boxes start on the positions of Pos1 to Pos3; ET_UI::Show shifts them to the right
    // before it slides them in.
    ui->lockedTierBox1 = BuildBox(panel, "Box2", {0.0f, BOX_Y});
    ui->lockedTierBox2 = BuildBox(panel, "Box3", {BOX_GAP, BOX_Y});

    Zorv::ZorvEscapeButton* close = PopupPanels::CloseButton(window);
    engine::Ref<ET_UI> screen(ui);
    // Closing goes through ET_UI::Close, which plays the closing tween and tells the manager;
    // hiding the root directly would skip both.
    close->AddOnClick([screen] {
        if (screen) screen->Close();
    });
    root->SetActive(false);
    return root;
}

void ET_Prefab::Register() {
    engine::Resources::RegisterPrefab(EndlessTreasureManager::SCREEN_RESOURCE, &ET_Prefab::BuildScreen);
}

EndlessTreasureBtn* ET_Prefab::BuildButton(engine::Transform* parent) {
    // Anchored at {1, 1} instead of the centre, so the offset of -130, -420 is counted from that
    // corner of the parent.
    engine::RectTransform* rect =
        UiBuilder::Rect("EndlessTreasureBtn", parent, {1.0f, 1.0f}, CENTRE, {-130.0f, -420.0f}, {170.0f, 170.0f});
    UiBuilder::AddButton(rect->gameObject(), "UI/Buttons/RoundOrange");
    Picture(rect, "Icon", "EndlessTreasure/MapButton", {0.0f, 10.0f}, {150.0f, 150.0f});
    engine::Image* pill = Picture(rect, "TimerBg", "UI/Counter", {0.0f, -80.0f}, {200.0f, 60.0f}, true);
    auto* timer = Caption<UnicodeManualText>(pill->transform(), "Timer", "", UiBuilder::NUMBER_FONT, 32, WHITE,
                                             {0.0f, 0.0f}, {180.0f, 52.0f}, 3.0f);
    auto* button = rect->gameObject()->AddComponent<EndlessTreasureBtn>();
    button->timerText = timer;
    rect->gameObject()->SetActive(false);
    return button;
}

}  // namespace EndlessTreasure
