// The game scene's booster drawer (a toggle above the pause button, the in-level booster buttons in a column that
// opens above it), the bonus level's top panel, and the level's music.
#include "Scenes/GameScene.h"

#include "Orbline/Scripts/Gameplay/Scene/BonusTopPanel.h"
#include "Orbline/Scripts/Gameplay/Scene/GameHud.h"
#include "Orbline/Scripts/Gameplay/Scene/LevelMusic.h"
#include "Scenes/BoostDialogScreen.h"
#include "Scenes/GameSceneParts.h"
#include "Scripts/BoostButton.h"
#include "Scripts/VerticalBoostButton.h"
#include "ZorvLib/Lib/Tween/TweenSize.h"
#include "ZorvLib/Core/ZorvEnum.h"
#include "ZorvLib/Lib/Helper/UiBuilder.h"
#include "ZorvLib/Lib/UI/Buttons/ZorvButtonInteractable.h"
#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace {

using engine::Color;
using engine::TextAnchor;
using engine::Vec2;

constexpr const char* COUNT_FONT = "ComicNeue-Bold";
// The pause button in BuildHud is placed with the literals 26 and 124. MARGIN and BUTTON hold the
// same numbers here, so the toggle lines up with it only while both places change together.
constexpr float BUTTON = 124.0f;
constexpr float MARGIN = 26.0f;
constexpr float DRAWER_PAD = 16.0f;
constexpr float BUTTON_GAP = 20.0f;
// One time feeds both the drawer's size tween and the toggle's own time, which keeps the button
// and the column in step.
constexpr float DRAWER_TIME = 0.2f;
/// The drawer's boosters, from the toggle up.
constexpr BoostType DRAWER_KINDS[] = {BoostType::Bomb, BoostType::Magic, BoostType::Fireball, BoostType::Snake};
// The bonus panel's art at full width (1080 x 300), its lower edge where the level panel's is.
constexpr float ART_HEIGHT = 300.0f;

// The white tint leaves the sprite's own colours. Because the aspect is kept, the rect is a box to
// fit into rather than a shape to stretch to, and touches pass through to whatever lies behind.
engine::Image* Picture(engine::RectTransform* rt, std::string_view sprite) {
    engine::Image* image = UiBuilder::AddImage(rt->gameObject(), sprite, Color::white(), false);
    image->SetRaycastTarget(false);
    image->SetPreserveAspect(true);
    return image;
}

engine::Text* Count(engine::RectTransform* rt, const std::string& text, int size) {
    engine::Text* t = UiBuilder::AddText(rt->gameObject(), text, COUNT_FONT, size, Color::white(),
                                         TextAnchor::MiddleCenter, 5.0f);
    return t;
}

// Position is the centre of the new rect, measured from the parent's top left corner, so y runs
// negative downwards. CoinIcon at {130, -104} with size 96 therefore spans x 82 to 178 and y -56
// to -152.
engine::RectTransform* TopLeft(const std::string& name, engine::Transform* parent, Vec2 position, Vec2 size) {
    return UiBuilder::Rect(name, parent, {0.0f, 1.0f}, {0.5f, 0.5f}, position, size);
}

}  // namespace

void GameScene::BuildBoosters(Parts& parts) {
    // The boosters hang under the bottom bar, so BuildHud has to make that bar first. Without it
    // nothing is built here, the buy panel at the end included.
    if (parts.bottomBar == nullptr) return;
    auto* bottom = engine::RectTransform::Of(parts.bottomBar->gameObject());
    // As a child of the bottom bar, this object falls under the bar's CanvasGroup, so what the
    // group does to the pause button also reaches the toggle and the drawer.
    engine::GameObject* barGo = engine::GameObject::Create<engine::RectTransform>("Boosters", bottom);
    auto* barRect = engine::RectTransform::Of(barGo);
    barRect->SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    barRect->SetOffsets({0.0f, 0.0f}, {0.0f, 0.0f});

    // The drawer: a column of buttons over the toggle, growing upwards, clipped while it grows.
    const int n = static_cast<int>(std::size(DRAWER_KINDS));
    // The pause button ends at 26 + 124 = 150, and 18 more units of gap put the toggle's lower
    // edge at 168.
    const float toggleY = MARGIN + BUTTON + 18.0f;
    // Four buttons give 32 + 496 + 60 = 588: padding at both ends, the buttons, and one gap fewer
    // than there are buttons. Another entry in DRAWER_KINDS lengthens the column by 144.
    const float height = DRAWER_PAD * 2.0f + BUTTON * n + BUTTON_GAP * (n - 1);
    const float width = BUTTON + DRAWER_PAD * 2.0f;
    // The pivot at the bottom centre holds the lower edge still at y 304 while the height changes,
    // so the drawer grows upwards only. Its x of 88 is the middle of the toggle.
    engine::RectTransform* drawer =
        UiBuilder::Rect("Drawer", barRect, {0.0f, 0.0f}, {0.5f, 0.0f},
                        {MARGIN + BUTTON / 2.0f, toggleY + BUTTON + 12.0f}, {width, height});
    engine::Image* back = UiBuilder::AddImage(drawer->gameObject(), "UI/Panels/PanelBlue", Color::white(), true);
    back->SetPixelsPerUnitMultiplier(1.6f);
    back->SetRaycastTarget(true);  // taps on the drawer are not aims
    // The mask takes its shape from the panel image on this same object, so that image has to stay
    // here for the buttons to be clipped.
    drawer->gameObject()->AddComponent<engine::Mask>();
    for (int i = 0; i < n; ++i) {
        // Centres are counted from the drawer's lower edge: 78, 222, 366 and 510. The last button
        // ends at 572, which leaves the 16 units of padding below the full height of 588.
        BoostDialogScreen::Button(drawer, DRAWER_KINDS[i], {0.5f, 0.0f},
                                  {0.0f, DRAWER_PAD + BUTTON / 2.0f + i * (BUTTON + BUTTON_GAP)}, BUTTON);
    }
    auto* size = drawer->gameObject()->AddComponent<TweenSize>();
    size->toTween = TweenSize::ToTween::Height;
    // The tween works in whole units, so 124 * 0.4 = 49.6 is cut to 49. The growth starts from a
    // strip less than half a button high, not from zero.
    size->start = static_cast<int>(BUTTON * 0.4f);
    size->final = static_cast<int>(height);
    size->time = DRAWER_TIME;

    // The toggle, above the pause button.
    engine::RectTransform* toggle = UiBuilder::Rect("BoostToggle", barRect, {0.0f, 0.0f}, {0.0f, 0.0f},
                                                    {MARGIN, toggleY}, {BUTTON, BUTTON});
    UiBuilder::AddButton(toggle->gameObject(), "UI/Buttons/RoundOrange");
    engine::RectTransform* toggleIcon = UiBuilder::Stretch("Icon", toggle, {22.0f, 22.0f}, {22.0f, 22.0f});
    auto* tap = toggle->gameObject()->AddComponent<VerticalBoostButton>();
    tap->time = DRAWER_TIME;
    tap->open = "Boosters/Icons/Magic";
    tap->close = "Icons/Close";
    // The picture is made from tap->open, so that name must be set before this line. It suits the
    // closed drawer the scene starts with.
    tap->icon = Picture(toggleIcon, tap->open);
    tap->myTweener = size;
    // Hidden last, once the tween and the toggle are wired to it, so the level opens with the
    // column shut.
    drawer->gameObject()->SetActive(false);

    // The buy panel and the flights over the whole column.
    if (parts.hudRoot != nullptr) BoostDialogScreen::Build(parts.hudRoot);
}

void GameScene::BuildBonusPanel(Parts& parts) {
    // The holder, the panel and the flights all live under the HUD column, so this must run after
    // BuildHud has set hudRoot.
    if (parts.hudRoot == nullptr) return;
    auto* column = engine::RectTransform::Of(parts.hudRoot->gameObject());
    // The component stays awake on its holder while the panel itself waits hidden for a bonus level.
    engine::RectTransform* holder = UiBuilder::Stretch("BonusHud", column);
    auto* panel = engine::RectTransform::Of(engine::GameObject::Create<engine::RectTransform>("BonusTopPanel", holder));
    panel->SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
    panel->SetPivot({0.5f, 1.0f});
    panel->SetSizeDelta({0.0f, 250.0f});
    panel->SetAnchoredPosition({0.0f, 0.0f});
    auto* bonus = holder->gameObject()->AddComponent<BonusTopPanel>();
    bonus->panel = panel;
    // BuildHud fills hud->topPanel before it calls this method. With no HUD the link stays unset
    // and the panel keeps the height given above.
    if (parts.hud != nullptr) bonus->matchHeightOf = parts.hud->topPanel;
    bonus->flightRoot = column;

    auto* filler = UiBuilder::Stretch("Filler", panel, {0.0f, 120.0f}, {0.0f, 0.0f});
    UiBuilder::AddImage(filler->gameObject(), "", Color::FromBytes(0xFF, 0xC8, 0x80), false)->SetRaycastTarget(false);
    auto* art = engine::RectTransform::Of(engine::GameObject::Create<engine::RectTransform>("Art", panel));
    art->SetAnchors({0.0f, 0.0f}, {1.0f, 0.0f});
    art->SetPivot({0.5f, 0.0f});
    art->SetSizeDelta({0.0f, ART_HEIGHT});
    // The art's pivot is its lower edge, so this offset drops that edge below the panel's by the
    // part of the 300 units that PANEL_EDGE_SHARE leaves over. The level panel uses the same
    // formula, and the two edges match only while both do.
    art->SetAnchoredPosition({0.0f, ART_HEIGHT * GameHud::PANEL_EDGE_SHARE - ART_HEIGHT});
    // Unlike the pictures on it, the art takes touches, so a tap on the panel stops here.
    UiBuilder::AddImage(art->gameObject(), "Game/HUD/BonusTopPanel", Color::white(), false)->SetRaycastTarget(true);

    // The counters in the long box: coins on the left half, the booster on the right.
    engine::RectTransform* coinIcon = TopLeft("CoinIcon", art, {130.0f, -104.0f}, {96.0f, 96.0f});
    // The sprite name comes from the component's own field, so a change of picture is made there
    // and not in this builder.
    Picture(coinIcon, bonus->coinSprite);
    bonus->coinRewardImage = coinIcon;
    engine::RectTransform* coins = TopLeft("Coins", art, {250.0f, -104.0f}, {150.0f, 80.0f});
    bonus->coinCountTxt = Count(coins, "0", 60);
    engine::RectTransform* boosterIcon = TopLeft("BoosterIcon", art, {450.0f, -104.0f}, {96.0f, 96.0f});
    Picture(boosterIcon, bonus->boosterSprite);
    bonus->boosterRewardImage = boosterIcon;
    engine::RectTransform* boosters = TopLeft("Boosters", art, {570.0f, -104.0f}, {150.0f, 80.0f});
    bonus->boosterCountTxt = Count(boosters, "0", 60);

    // The clock in the round window: its picture, the time left, and a bar that drains under the counters.
    engine::RectTransform* clock = TopLeft("TimerIcon", art, {900.0f, -84.0f}, {92.0f, 92.0f});
    Picture(clock, bonus->timeSprite);
    bonus->timerBonusUIImage = clock;
    engine::RectTransform* time = TopLeft("Time", art, {900.0f, -168.0f}, {200.0f, 70.0f});
    // A starting text of a minute and a half; the component gets the label through timerTxt to
    // write the time left.
    bonus->timerTxt = Count(time, "01:30", 52);
    // Centred at 374 and 560 wide, the bar runs from 94 to 654, under both counters and clear of
    // the clock, whose text box starts at 800.
    engine::RectTransform* bar = TopLeft("TimerBar", art, {374.0f, -176.0f}, {560.0f, 30.0f});
    UiBuilder::AddImage(bar->gameObject(), "UI/ProgressBar/Back", Color::white(), true)->SetRaycastTarget(false);
    engine::RectTransform* fill = UiBuilder::Stretch("Fill", bar, {4.0f, 4.0f}, {4.0f, 4.0f});
    engine::Image* fillImage =
        UiBuilder::AddImage(fill->gameObject(), "UI/ProgressBar/Fill", Color::FromBytes(0x7C, 0xE0, 0x4A), false);
    fillImage->SetType(engine::ImageType::Filled);
    fillImage->SetFillMethod(engine::FillMethod::Horizontal);
    // Starts full because this bar shows what is left, whereas the score bar in BuildHud starts
    // empty and fills up.
    fillImage->SetFillAmount(1.0f);
    fillImage->SetRaycastTarget(false);
    bonus->progressBarFill = fillImage;
    // Only the panel is switched off. Hiding the holder instead would put the component to sleep
    // along with it.
    panel->gameObject()->SetActive(false);
}

// The object has no parent, so the music does not depend on any part of the HUD being shown or
// hidden.
void GameScene::BuildMusic() { engine::GameObject::Create("LevelMusic")->AddComponent<LevelMusic>(); }
