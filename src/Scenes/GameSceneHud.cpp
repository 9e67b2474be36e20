// The game scene's heads-up display: the top panel with the level, the score and its star bar, the birds and the
// shots, the dragon bar, the ready-go banner, the combo, win and game-over banners, the bottom bar with the pause
// button, the tutorials' place and the new-bubble card, the plus-balls flight and the floating score texts.
#include "Scenes/GameScene.h"

#include "Localization/Localization.h"
#include "Orbline/Scripts/Gameplay/Scene/BonusBubbleEffect.h"
#include "Orbline/Scripts/Gameplay/Scene/GameHud.h"
#include "Orbline/Scripts/Gameplay/Scene/GameSceneController.h"
#include "Orbline/Scripts/Gameplay/Scene/NewBallHelper.h"
#include "Orbline/Scripts/Gameplay/Scene/TextEffects.h"
#include "Scenes/GameSceneParts.h"
#include "Scenes/SocialWidgets.h"
#include "Scripts/Art/FigureNames.h"
#include "Scripts/ScoreText/ScoreTextEffect.h"
#include "ZorvLib/Lib/Helper/UiBuilder.h"
#include "ZorvLib/Lib/Localization/TableText.h"
#include "ZorvLib/Lib/UI/Buttons/ZorvEscapeButton.h"
#include "engine/components/UIMoveInOut.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace {

using engine::Color;
using engine::TextAnchor;
using engine::Vec2;

constexpr const char* COUNT_FONT = "ComicNeue-Bold";
constexpr float COLUMN_WIDTH = 1080.0f;
constexpr float ART_HEIGHT = 300.0f;
// The left end of the flags' track, measured from the art's left edge; the bar's picture begins 12
// units before it.
constexpr float BAR_LEFT = 78.0f;
constexpr float BAR_Y = -118.0f;
// The level, the score and the birds share this height, so they move as one row. Like BAR_Y it
// counts down from the art's top edge.
constexpr float ROW_Y = -222.0f;
constexpr float FRIEND_X = 752.0f;

Color Gold() { return Color::FromBytes(0xFF, 0xD8, 0x4A); }
Color DeepBlue() { return Color::FromBytes(0x0B, 0x3A, 0x8E); }

// With the default pivot the position is the centre of the rect. The star bar and its flags pass
// {0, 0.5} instead, which makes x their left edge, so a change of width extends them to the right
// only.
engine::RectTransform* TopLeft(const std::string& name, engine::Transform* parent, Vec2 position, Vec2 size,
                               Vec2 pivot = {0.5f, 0.5f}) {
    return UiBuilder::Rect(name, parent, {0.0f, 1.0f}, pivot, position, size);
}

engine::Image* Picture(engine::RectTransform* rt, std::string_view sprite) {
    engine::Image* image = UiBuilder::AddImage(rt->gameObject(), sprite, Color::white(), false);
    image->SetRaycastTarget(false);
    image->SetPreserveAspect(true);
    return image;
}

/// A banner that moves in from below, growing and fading in.
engine::UIMoveInOut* MoveInOut(engine::GameObject* go, Vec2 hiddenOffset) {
    auto* m = go->AddComponent<engine::UIMoveInOut>();
    // Taken by reference, so the values below land in the component itself; a copy would leave it
    // with its defaults.
    engine::MoveInOutSettings& s = m->settings();
    s.hiddenOffset = hiddenOffset;
    s.hiddenScale = 0.3f;
    s.fade = true;
    s.moveInTime = 1.2f;
    s.moveOutTime = 1.0f;
    return m;
}

engine::Text* Label(engine::RectTransform* rt, const std::string& text, const char* font, int size, Color colour,
                    float outline, Color outlineColour = UiBuilder::Ink()) {
    // The text is added with a zero in the last place and the outline is set afterwards, because
    // only SetOutline takes a colour. An outline of zero leaves the label bare.
    engine::Text* t = UiBuilder::AddText(rt->gameObject(), text, font, size, colour, TextAnchor::MiddleCenter, 0.0f);
    if (outline > 0.0f) t->SetOutline(outline, outlineColour);
    return t;
}

/// A label showing a row of the text table (in the player's language, refreshed when it changes).
engine::Text* RowLabel(engine::RectTransform* rt, const char* row, const char* font, int size, Color colour,
                       float outline) {
    // Starts empty, since the TableText added next supplies the words from the row. Text written
    // here would not be the player's language.
    engine::Text* t = Label(rt, "", font, size, colour, outline);
    rt->gameObject()->AddComponent<TableText>(row);
    return t;
}

}  // namespace

// Creation order is drawing order among siblings, so moving a block also changes what covers what.
// The method reads parts.sceneController, which must be set before the call, and leaves in parts
// the pieces that other builders use.
void GameScene::BuildHud(Parts& parts) {
    engine::Canvas* canvas = UiBuilder::CreateCanvas("GameCanvas", engine::Canvas::DEFAULT_LAYER, 0);
    engine::Transform* canvasRoot = canvas->transform();
    // One 1080-wide column over the field, as tall as the screen.
    auto* column = engine::RectTransform::Of(engine::GameObject::Create<engine::RectTransform>("Column", canvasRoot));
    // Both horizontal anchors sit at the centre, so the width is exactly COLUMN_WIDTH on any
    // screen. The vertical ones span the canvas, where a size delta of zero means full height.
    column->SetAnchors({0.5f, 0.0f}, {0.5f, 1.0f});
    column->SetSizeDelta({COLUMN_WIDTH, 0.0f});
    column->SetAnchoredPosition({0.0f, 0.0f});
    parts.hudRoot = column;
    // The component sits on the column, which stays active, so it keeps working while the panel,
    // the bars and the banners under it are hidden.
    auto* hud = column->gameObject()->AddComponent<GameHud>();
    parts.hud = hud;

    // The top panel: its art hangs from the panel's lower edge, a filler covers the rest up to the screen's top.
    auto* panel = engine::RectTransform::Of(engine::GameObject::Create<engine::RectTransform>("TopPanel", column));
    panel->SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
    panel->SetPivot({0.5f, 1.0f});
    panel->SetSizeDelta({0.0f, 250.0f});
    panel->SetAnchoredPosition({0.0f, 0.0f});
    hud->topPanel = panel;
    // A group on the panel lets its whole content be faded or blocked as one, without touching
    // each label.
    hud->topPanelGroup = panel->gameObject()->AddComponent<engine::CanvasGroup>();
    auto* filler = engine::RectTransform::Of(engine::GameObject::Create<engine::RectTransform>("Filler", panel));
    filler->SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
    filler->SetPivot({0.5f, 1.0f});
    // The height is zero here, so the filler covers nothing until it is given a size through
    // hud->topFiller.
    filler->SetSizeDelta({0.0f, 0.0f});
    filler->SetAnchoredPosition({0.0f, 0.0f});
    UiBuilder::AddImage(filler->gameObject(), "", Color::FromBytes(0xB4, 0xA2, 0xFF), false)->SetRaycastTarget(false);
    hud->topFiller = filler;
    auto* art = engine::RectTransform::Of(engine::GameObject::Create<engine::RectTransform>("Art", panel));
    art->SetAnchors({0.0f, 0.0f}, {1.0f, 0.0f});
    art->SetPivot({0.5f, 0.0f});
    art->SetSizeDelta({0.0f, ART_HEIGHT});
    // Measured from the lower edge, so a taller panel moves the art with it and never stretches
    // it. The share below that edge is the part of the picture that hangs over the field.
    art->SetAnchoredPosition({0.0f, ART_HEIGHT * GameHud::PANEL_EDGE_SHARE - ART_HEIGHT});
    engine::Image* artImage = UiBuilder::AddImage(art->gameObject(), "Game/HUD/TopPanel", Color::white(), false);
    artImage->SetRaycastTarget(true);  // taps on the panel are not aims
    hud->topPanelArt = art;

    // The star bar: its back, its fill, the three flags along it at their thresholds.
    engine::RectTransform* bar = TopLeft("ScoreBar", art, {BAR_LEFT - 12.0f, BAR_Y}, {GameHud::BAR_WIDTH + 44.0f, 62.0f},
                                         {0.0f, 0.5f});
    UiBuilder::AddImage(bar->gameObject(), "Game/HUD/ScoreBar", Color::white(), false)->SetRaycastTarget(false);
    engine::RectTransform* fill = UiBuilder::Stretch("Fill", bar);
    engine::Image* fillImage = UiBuilder::AddImage(fill->gameObject(), "Game/HUD/ScoreBarFill", Color::white(), false);
    fillImage->SetRaycastTarget(false);
    fillImage->SetType(engine::ImageType::Filled);
    fillImage->SetFillMethod(engine::FillMethod::Horizontal);
    fillImage->SetFillAmount(0.0f);
    hud->progressFill = fillImage;
    // The track is exactly BAR_WIDTH long and starts at BAR_LEFT, so a flag's x on it is simply
    // its threshold's share of the bar. At half the bar, x is BAR_WIDTH / 2.
    engine::RectTransform* flags = TopLeft("Flags", art, {BAR_LEFT, BAR_Y}, {GameHud::BAR_WIDTH, 10.0f}, {0.0f, 0.5f});
    for (int i = 0; i < 3; ++i) {
        // All three flags start at x 0, on top of each other, and are reached through
        // hud->starFlags to be spread out. The pivot at 0.22 of 92 sets the track about 20 units
        // above the flag's foot, so the pole stands on the bar.
        engine::RectTransform* flag = UiBuilder::Rect("Flag" + std::to_string(i), flags, {0.0f, 0.5f}, {0.5f, 0.22f},
                                                      {0.0f, 0.0f}, {66.0f, 92.0f});
        hud->starFlags[static_cast<size_t>(i)] = Picture(flag, "Game/HUD/StarFlagEmpty");
    }

    engine::RectTransform* level = TopLeft("Level", art, {150.0f, ROW_Y}, {270.0f, 60.0f});
    hud->levelText = Label(level, "", COUNT_FONT, 40, Color::FromBytes(0xFF, 0xEE, 0xB8), 4.0f);
    engine::RectTransform* score = TopLeft("Score", art, {400.0f, ROW_Y}, {300.0f, 70.0f});
    hud->scoreText = Label(score, "0", COUNT_FONT, 54, Color::white(), 5.0f);
    engine::RectTransform* x2 = TopLeft("DoubleScore", art, {565.0f, ROW_Y + 6.0f}, {110.0f, 70.0f});
    Label(x2, "x2", UiBuilder::TITLE_FONT, 50, Gold(), 5.0f);
    // The badge is switched off after its label is made; the HUD holds the whole object, so
    // showing it needs no further setup.
    x2->gameObject()->SetActive(false);
    hud->multiplierBadge = x2->gameObject();
    engine::RectTransform* birdIcon = TopLeft("BirdIcon", art, {668.0f, ROW_Y}, {66.0f, 66.0f});
    // The icon starts with the default look from FigureNames, the shared constant, so its sprite
    // name is not spelled out a second time here.
    hud->birdsIcon = Picture(birdIcon, "Icons/BabyBirds/" + std::string(FigureNames::DEFAULT_IN_BUBBLE_LOOK));
    engine::RectTransform* birds = TopLeft("Birds", art, {752.0f, ROW_Y}, {110.0f, 60.0f});
    hud->birdsText = Label(birds, "0/1", COUNT_FONT, 42, Color::white(), 4.0f);

    // The shots left, in the big bubble at the right.
    engine::RectTransform* counter = TopLeft("ShotCounter", art, {900.0f, -126.0f}, {190.0f, 190.0f});
    Picture(counter, "Game/HUD/ShotCounter");
    engine::RectTransform* shots = UiBuilder::Stretch("Shots", counter, {10.0f, 18.0f}, {10.0f, 18.0f});
    hud->shotsText = Label(shots, "0", "Comfortaa-Bold", 84, Color::white(), 6.0f, DeepBlue());
    hud->shotCounter = counter->gameObject();
    // The HUD keeps the object, for switching it on and off, while parts keeps the rect, for
    // builders that need its place.
    parts.shotCounter = counter;
    // Hung by its top centre 10 units below the counter. The small size does not matter, as this
    // is only a root for texts placed under it.
    engine::RectTransform* sub = UiBuilder::Rect("SubTexts", counter, {0.5f, 0.0f}, {0.5f, 1.0f}, {0.0f, -10.0f},
                                                 {10.0f, 10.0f});
    hud->subTextRoot = sub;
    // The next friend whose best score on this level is still ahead, between the star bar and the shots.
    SocialWidgets::BuildFriendToBeat(art, {FRIEND_X, BAR_Y + 4.0f}, parts.sceneController);
    // The panel begins hidden, its references already stored in hud. The dragon bar below is a
    // child of the column, not of the panel, so the two are shown independently.
    panel->gameObject()->SetActive(false);

    // The dragon's health on dragon levels, on the panel's lower rim: below it would cover the board's top row.
    engine::RectTransform* dragon = UiBuilder::Rect("DragonBar", column, {0.5f, 1.0f}, {0.5f, 1.0f}, {0.0f, -236.0f},
                                                    {520.0f, 26.0f});
    UiBuilder::AddImage(dragon->gameObject(), "UI/ProgressBar/Back", Color::white(), true)->SetRaycastTarget(false);
    engine::RectTransform* dragonFill = UiBuilder::Stretch("Fill", dragon, {4.0f, 4.0f}, {4.0f, 4.0f});
    engine::Image* dragonImage = UiBuilder::AddImage(dragonFill->gameObject(), "UI/ProgressBar/Fill",
                                                     Color::FromBytes(0xFF, 0x66, 0x55), false);
    dragonImage->SetType(engine::ImageType::Filled);
    dragonImage->SetFillMethod(engine::FillMethod::Horizontal);
    dragonImage->SetRaycastTarget(false);
    hud->dragonBarFill = dragonImage;
    hud->dragonBar = dragon->gameObject();
    dragon->gameObject()->SetActive(false);

    // The ready-go banner.
    engine::RectTransform* ready = UiBuilder::Rect("ReadyGo", column, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, 160.0f},
                                                   {960.0f, 280.0f});
    hud->readyGoText = Label(ready, "", UiBuilder::TITLE_FONT, 170, Gold(), 12.0f);
    ready->gameObject()->SetActive(false);

    // The banners of TextEffects.
    engine::GameObject* effectsGo = engine::GameObject::Create<engine::RectTransform>("TextEffects", column);
    auto* effects = effectsGo->AddComponent<TextEffects>();
    parts.textEffects = effects;
    engine::RectTransform* combo = UiBuilder::Rect("Combo", column, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, 300.0f},
                                                   {900.0f, 300.0f});
    // The banner rests at y 300 and its hidden place is 260 lower, at 40. The praise and the count
    // are its children, so both lines travel, grow and fade together.
    MoveInOut(combo->gameObject(), {0.0f, -260.0f});
    engine::RectTransform* praise = UiBuilder::Rect("Praise", combo, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, 40.0f},
                                                    {900.0f, 170.0f});
    effects->comboText = Label(praise, "", UiBuilder::TITLE_FONT, 140, Gold(), 11.0f);
    engine::RectTransform* count = UiBuilder::Rect("Count", combo, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, -90.0f},
                                                   {400.0f, 110.0f});
    Label(count, "", UiBuilder::TITLE_FONT, 80, Color::white(), 8.0f);
    effects->comboCountText = count->GetComponent<engine::Text>();
    combo->gameObject()->SetActive(false);
    effects->combo = combo->gameObject();
    engine::RectTransform* win = UiBuilder::Rect("WinText", column, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, 200.0f},
                                                 {980.0f, 420.0f});
    MoveInOut(win->gameObject(), {0.0f, -400.0f});
    // The words come from the text table and differ in length by language, so they wrap inside the
    // 980-wide box instead of running past it.
    RowLabel(win, "ID_WIN_TEXT", UiBuilder::TITLE_FONT, 104, Gold(), 11.0f)->SetWordWrap(true);
    win->gameObject()->SetActive(false);
    effects->win = win->gameObject();
    engine::RectTransform* over = UiBuilder::Rect("GameOverText", column, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, 200.0f},
                                                  {980.0f, 420.0f});
    MoveInOut(over->gameObject(), {0.0f, -400.0f});
    RowLabel(over, "ID_FAIL_TEXT", UiBuilder::TITLE_FONT, 96, Color::FromBytes(0xFF, 0x8A, 0x6E), 11.0f)
        ->SetWordWrap(true);
    over->gameObject()->SetActive(false);
    effects->gameOver = over->gameObject();

    // The bottom bar: the pause button in the corner beside the queue.
    auto* bottom = engine::RectTransform::Of(engine::GameObject::Create<engine::RectTransform>("BottomBar", column));
    bottom->SetAnchors({0.0f, 0.0f}, {1.0f, 0.0f});
    bottom->SetPivot({0.5f, 0.0f});
    bottom->SetSizeDelta({0.0f, 200.0f});
    bottom->SetAnchoredPosition({0.0f, 0.0f});
    // One CanvasGroup goes to both hud and parts. BuildBoosters later hangs the toggle and the
    // drawer under it, so whatever the HUD does to the bar covers them as well as the pause
    // button.
    parts.bottomBar = bottom->gameObject()->AddComponent<engine::CanvasGroup>();
    hud->bottomBar = parts.bottomBar;
    // The corner offset of 26 and the size of 124 are repeated as MARGIN and BUTTON in the booster
    // builder, which stacks its toggle right above this button.
    engine::RectTransform* pause = UiBuilder::Rect("PauseButton", bottom, {0.0f, 0.0f}, {0.0f, 0.0f}, {26.0f, 26.0f},
                                                   {124.0f, 124.0f});
    parts.pauseButton = UiBuilder::AddButton(pause->gameObject(), "UI/Buttons/RoundPurple");
    engine::RectTransform* pauseIcon = UiBuilder::Stretch("Icon", pause, {30.0f, 30.0f}, {30.0f, 30.0f});
    Picture(pauseIcon, "Icons/Pause");
    // The back key pauses too.
    auto* guard = pause->gameObject()->AddComponent<Zorv::ZorvEscapeButton>();
    guard->time = 0.4f;
    GameSceneController* scene = parts.sceneController;
    // The handler keeps an engine::Ref instead of the plain pointer and tests it on each press, so
    // a press with no controller left does nothing.
    guard->AddOnClick([scene = engine::Ref<GameSceneController>(scene)] {
        if (scene) scene->PauseGame();
    });

    // The tutorials' place and the new-bubble card, over everything of the level.
    engine::GameObject* helperGo = engine::GameObject::Create<engine::RectTransform>("NewBallHelper", canvasRoot);
    auto* helperRect = engine::RectTransform::Of(helperGo);
    helperRect->SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    helperRect->SetOffsets({0.0f, 0.0f}, {0.0f, 0.0f});
    auto* helper = helperGo->AddComponent<NewBallHelper>();
    parts.newBallHelper = helper;
    engine::RectTransform* tutorials = UiBuilder::Stretch("Tutorials", helperRect);
    helper->tutorialParent = tutorials->gameObject();
    // The card is built after the tutorials' root under the same parent, which puts it above any
    // tutorial shown there.
    BuildCard(parts, helperRect);

    // The plus-balls flight and the floating score texts.
    engine::RectTransform* flight = UiBuilder::Stretch("PlusBallsFlight", canvasRoot);
    parts.bonus = flight->gameObject()->AddComponent<BonusBubbleEffect>();
    engine::RectTransform* texts = UiBuilder::Stretch("ScoreTexts", canvasRoot);
    auto* scoreTexts = texts->gameObject()->AddComponent<ScoreTextEffect>();
    parts.scoreTexts = scoreTexts;
    // The template is a function, not a hidden object: each call makes a fresh label under the
    // parent it is given and returns its ScoreText. It captures nothing, so it stays valid after
    // this method returns and parts is gone.
    scoreTexts->scoreTextTemplate = [](engine::Transform* parent) -> ScoreText* {
        engine::RectTransform* rt = UiBuilder::Rect("ScoreText", parent, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, 0.0f},
                                                    {360.0f, 110.0f});
        engine::Text* t = Label(rt, "", UiBuilder::TITLE_FONT, 66, Color::white(), 6.0f);
        auto* text = rt->gameObject()->AddComponent<ScoreText>();
        // The component works on the label through this pointer, so txt has to be set before the
        // object is handed out.
        text->txt = t;
        text->visibleDuration = 1.1f;
        text->changeColor = true;
        text->useRandomColor = true;
        return text;
    };
    // In contrast to the small texts, the big one is a single object made once and kept hidden. It
    // stays up for 1.6 instead of 1.1, and a second use goes through the same label.
    engine::RectTransform* mega = UiBuilder::Rect("MegaScoreText", texts, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, 0.0f},
                                                  {700.0f, 220.0f});
    engine::Text* megaText = Label(mega, "", UiBuilder::TITLE_FONT, 84, Gold(), 8.0f);
    auto* megaScore = mega->gameObject()->AddComponent<ScoreText>();
    megaScore->txt = megaText;
    megaScore->visibleDuration = 1.6f;
    mega->gameObject()->SetActive(false);
    scoreTexts->megaScoreTxt = megaScore;

    // These calls come last because they read what was stored above: the bonus panel needs hudRoot
    // and hud->topPanel, the boosters need bottomBar and hudRoot. The booster dialog is built
    // after the bonus panel in the same column and so lies over it.
    BuildBonusPanel(parts);
    BuildBoosters(parts);
    BuildMusic();
}
