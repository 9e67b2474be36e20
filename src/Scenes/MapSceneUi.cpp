// The screen of the level map, laid out for the toolkit's 1080 x 1920 reference canvas: the counters at the top,
// the way home under the lives, the map buttons in the bottom corners, and the panels that open over the map
// (each closes on the back key).
#include <functional>
#include <string>

#include "Orbline/Scripts/SceneScript/Map/LevelSelectController.h"
#include "Scenes/BoostDialogScreen.h"
#include "Scenes/GiftScreen.h"
#include "Scenes/MapRewardButtons.h"
#include "Scripts/Ads/VideoGiftSlot.h"
#include "Scenes/MapScene.h"
#include "Scenes/ShopScreens.h"
#include "Scenes/SocialScreens.h"
#include "ZorvSocial/DravikLb/HideDravikLeaderboard.h"
#include "Scripts/BonusLevel/BonusLevelPrefabs.h"
#include "Scripts/GiftUI.h"
#include "Scripts/Home/MenuLevelButton.h"
#include "Scripts/Home/PopupPanels.h"
#include "Scripts/Shop/BuyDiamondButton.h"
#include "Scripts/Shop/BuyLifeButton.h"
#include "Scripts/Shop/GemCounter.h"
#include "Scripts/Map/MapEventButtonHandler.h"
#include "Scripts/PiggyBank/PiggyBankPrefabs.h"
#include "Scripts/Map/TabButton.h"
#include "Scripts/Map/ThemeButton.h"
#include "Scripts/Map/ThemeUI.h"
#include "Scripts/Map/TotalStarButton.h"
#include "Scripts/Map/TotalStarsCounter.h"
#include "Scripts/Map/WhatsNextButton.h"
#include "Scripts/PiggyBank/PiggyBankPrefabs.h"
#include "Scripts/RewardScreenParts.h"
#include "Scripts/UnlockManager.h"
#include "ZorvLib/Lib/Localization/TextStrings.h"
#include "ZorvLib/Lib/UI/DragDrop/Dialogs/ZorvDialog.h"
#include "Scripts/LifeTimer.h"
#include "Scripts/Map/MapThemeStage.h"
#include "Scripts/Map/UnlockUI.h"
#include "ZorvLib/Lib/Helper/UiBuilder.h"
#include "ZorvLib/Lib/Localization/TableText.h"
#include "ZorvLib/Lib/Localization/UnicodeManualText.h"
#include "ZorvLib/Lib/Localization/ZorvText.h"
#include "ZorvLib/Lib/Tween/PlaneTweener.h"
#include "ZorvLib/Core/DisableZorvEscape.h"
#include "ZorvLib/Lib/UI/Buttons/ZorvButtonInteractable.h"
#include "ZorvLib/Lib/UI/Buttons/ZorvEscapeButton.h"
#include "ZorvLib/Lib/UI/Touch/DisableTouchScroller.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace {

using engine::Vec2;
using namespace ScreenConstants;
const engine::Color INK = UiBuilder::Ink();
// The home button hangs by its top left corner, 52 units in and 160 down. The lives counter above
// it ends at 40 + 96 = 136, but the counter's 132-unit icon reaches down to 154, so just 6 units
// stay free. A smaller HOME_TOP would bring the button into the icon.
constexpr float HOME_MARGIN = 52.0f;
constexpr float HOME_TOP = 160.0f;
constexpr float HOME_SIZE = 150.0f;
constexpr float HOME_ICON = 88.0f;

// The position runs from the anchor to the pivot. With the default pivot it names the middle of
// the box; with {0, 1}, as the lives counter and the home button use, it names the top left
// corner.
engine::RectTransform* Box(const std::string& name, engine::Transform* parent, Vec2 anchor, Vec2 position, Vec2 size,
                           Vec2 pivot = CENTRE) {
    // UiBuilder::Rect takes the pivot before the position, while this helper takes it last so that
    // it can have a default. Both are Vec2, so swapped arguments would still compile and put the
    // box in the wrong place.
    return UiBuilder::Rect(name, parent, anchor, pivot, position, size);
}

engine::Image* Picture(engine::Transform* parent, const std::string& name, const char* sprite, Vec2 anchor,
                       Vec2 position, Vec2 size, bool sliced = false) {
    engine::RectTransform* rect = Box(name, parent, anchor, position, size);
    engine::Image* image = UiBuilder::AddImage(rect->gameObject(), sprite, WHITE, sliced);
    // A sliced picture has to stretch to the size it is given, so keeping its proportions would
    // leave a ribbon short of its box. An icon keeps its proportions and fits inside the box
    // instead.
    image->SetPreserveAspect(!sliced);
    // Icons and ribbons lie on top of buttons and panels. As raycast targets they would take the
    // tap meant for the button beneath them.
    image->SetRaycastTarget(false);
    return image;
}

// The label component goes on the same object as the engine Text, and the component is what comes
// back. A caller that needs the Text itself fetches it with GetComponent, as the level number and
// the best score do. Label must be constructible without arguments.
template <class Label = ZorvText>
Label* Caption(engine::Transform* parent, const std::string& name, const std::string& text, const char* font,
               int size, engine::Color colour, Vec2 anchor, Vec2 position, Vec2 box, float outline,
               engine::TextAnchor align = engine::TextAnchor::MiddleCenter) {
    engine::RectTransform* rect = Box(name, parent, anchor, position, box);
    engine::Text* label = UiBuilder::AddText(rect->gameObject(), text, font, size, colour, align, outline);
    // Long text shrinks to fit, but not below half the size: 52 allows 26 to 52. The division is
    // in whole numbers, so an odd size rounds down.
    label->SetBestFit(true, size / 2, size);
    return rect->gameObject()->AddComponent<Label>();
}

// The counterpart of Caption for text named by a row of the localization table. The row goes to
// TableText's constructor, which Caption has no way to pass on, so the Text itself starts out
// empty.
TableText* RowCaption(engine::Transform* parent, const std::string& name, const char* row, const char* font, int size,
                      engine::Color colour, Vec2 anchor, Vec2 position, Vec2 box, float outline) {
    engine::RectTransform* rect = Box(name, parent, anchor, position, box);
    engine::Text* label = UiBuilder::AddText(rect->gameObject(), "", font, size, colour,
                                             engine::TextAnchor::MiddleCenter, outline);
    label->SetBestFit(true, size / 2, size);
    return rect->gameObject()->AddComponent<TableText>(row);
}

/// A tappable picture with the tap guard; `onTap` runs after the guard.
template <class TButton = Zorv::ZorvButtonInteractable>
TButton* TapButton(engine::Transform* parent, const std::string& name, const char* sprite, Vec2 anchor,
                   Vec2 position, Vec2 size, std::function<void()> onTap, Vec2 pivot = CENTRE) {
    engine::RectTransform* rect = Box(name, parent, anchor, position, size, pivot);
    UiBuilder::AddButton(rect->gameObject(), sprite);
    auto* button = rect->gameObject()->AddComponent<TButton>();
    // Buttons that rely on their own class for the tap pass nullptr, as home, themes and total
    // stars do. An empty function must not be attached, because calling it would throw
    // std::bad_function_call.
    if (onTap) button->AddOnClick(std::move(onTap));
    return button;
}

/// A popup: a dimmed backdrop over the whole screen (it swallows taps), and the panel scaling in on top of it.
PlaneTweener* Popup(engine::Transform* parent, const std::string& name, Vec2 panelSize, engine::Transform** panelOut) {
    engine::GameObject* root = PopupPanels::Root(name, parent);
    // Over the map a drag on the backdrop must not scroll the map beneath.
    root->AddComponent<DisableTouchScroller>();
    // The panel's middle stands 40 units above the middle of the backdrop. Its transform goes back
    // through panelOut, for the caller to fill.
    engine::RectTransform* panel = Box("Panel", root->transform(), CENTRE, {0.0f, 40.0f}, panelSize);
    UiBuilder::AddImage(panel->gameObject(), "UI/Panels/Panel", WHITE, true);
    PlaneTweener* tweener = PopupPanels::Tweener(root, panel->gameObject());
    *panelOut = panel;
    // The popup is handed back switched off, before the caller has put anything in its panel, so a
    // half-built dialog does not show over the map.
    root->SetActive(false);
    return tweener;
}

}  // namespace

// Children made later are drawn over earlier ones, so the order of the calls below is the
// stacking: counters and buttons first, then the dialogs, then the gifts, and the tap blocker
// last. A new panel belongs before that blocker, or it would stay tappable while Play runs. The
// controller is written to without a check and must not be null.
void MapScene::BuildScreen(LevelSelectController* controller) {
    engine::Canvas* canvas = UiBuilder::CreateCanvas("MapUI", engine::Canvas::DEFAULT_LAYER, 0);
    engine::Transform* root = canvas->transform();

    // Counters: lives at the top left, gems at the top right.
    engine::RectTransform* lives = Box("Lives", root, {0.0f, 1.0f}, {60.0f, -40.0f}, {300.0f, 96.0f}, {0.0f, 1.0f});
    UiBuilder::AddImage(lives->gameObject(), "UI/Counter", WHITE, true);
    // The icon is larger than the 96-unit counter: it hangs over by 18 units above and below. Its
    // middle lies 10 units inside the left edge, so it sticks out 56 units to the left. With the
    // counter 60 units from the screen's edge, 4 units remain; a bigger icon or a smaller offset
    // would soon be cut off.
    engine::Image* lifeIcon = Picture(lives, "Icon", "Icons/Life", {0.0f, 0.5f}, {10.0f, 0.0f}, {132.0f, 132.0f});
    auto* lifeCount = Caption(lives, "Count", "", UiBuilder::NUMBER_FONT, 52, WHITE, {0.5f, 0.5f}, {40.0f, 2.0f},
                              {190.0f, 90.0f}, 4.0f);
    // The countdown to the next life hangs under the counter; the widget's tick is what brings lives back.
    auto* lifeTimerText = Caption<UnicodeManualText>(lives, "Timer", "", UiBuilder::BODY_FONT, 40, WHITE,
                                                     {0.5f, 0.0f}, {40.0f, -30.0f}, {240.0f, 56.0f}, 4.0f);
    // The count and the countdown were made with empty text. LifeTimer gets both of them and the
    // heart here, so the three must exist before this point.
    auto* lifeTimer = lives->gameObject()->AddComponent<LifeTimer>();
    lifeTimer->lifeCountText = lifeCount;
    lifeTimer->lifeTimerText = lifeTimerText;
    lifeTimer->heartIcon = lifeIcon;
    lifeTimer->normalIcon = "Icons/Life";
    lifeTimer->infiniteIcon = "Icons/InfiniteLife";
    // The mirror image of the lives: anchor and pivot are both the top right corner, and a
    // negative x moves inwards, so the right edge stands 60 units from the screen's edge. With the
    // pivot left at {0, 1} the 300-unit counter would lie off the screen.
    engine::RectTransform* gems = Box("Gems", root, {1.0f, 1.0f}, {-60.0f, -40.0f}, {300.0f, 96.0f}, {1.0f, 1.0f});
    UiBuilder::AddImage(gems->gameObject(), "UI/Counter", WHITE, true);
    engine::Image* gemIcon = Picture(gems, "Icon", "Icons/Gem", {0.0f, 0.5f}, {10.0f, 0.0f}, {132.0f, 132.0f});
    // GemCounter is itself the label component, so no pointer to it is kept here, unlike the life
    // count, which LifeTimer has to be given.
    Caption<GemCounter>(gems, "Count", "0", UiBuilder::NUMBER_FONT, 52, WHITE, {0.5f, 0.5f}, {40.0f, 2.0f},
                        {190.0f, 90.0f}, 4.0f);
    // Tapping a counter opens its shop.
    UiBuilder::AddButton(gems->gameObject(), "UI/Counter");
    gems->gameObject()->AddComponent<BuyDiamondButton>();
    UiBuilder::AddButton(lives->gameObject(), "UI/Counter");
    lives->gameObject()->AddComponent<BuyLifeButton>();

    // The way home, under the lives; with no panel open the back key presses it.
    auto* home = TapButton<MenuLevelButton>(root, "HomeButton", "UI/Buttons/RoundBlue", {0.0f, 1.0f},
                                            {HOME_MARGIN, -HOME_TOP}, {HOME_SIZE, HOME_SIZE}, nullptr, {0.0f, 1.0f});
    Picture(home->transform(), "Icon", "Icons/Home", CENTRE, {0.0f, 2.0f}, {HOME_ICON, HOME_ICON});

    BuildButtons(controller, root);
    BuildPlayDialog(controller, root);
    BuildPanels(root);
    BuildThemes(root);
    BuildPopups(root);
    // The share panel, for shares started on the map (the tester tools' photo share among them).
    SocialScreens::BuildSharePanel(root);

    // The life that Play spends flies from the play button to the lives counter.
    controller->lifeSpawnerIconParent = root->gameObject();
    // The flight ends on the heart and not on the middle of the counter, which lies 140 units
    // further right.
    controller->lifeIconDestination = engine::RectTransform::Of(lifeIcon);

    // Pre-level boosters none of which is held open their buy panel over the map.
    BoostDialogScreen::Build(root);

    MapRewardButtons::RaiseScreens(root);
    // Gifts won on the map fly to these counters; what the last run left in the air comes back first.
    GiftUI* gifts = GiftScreen::Build(root, gemIcon->transform(), lifeIcon->transform());
    gifts->presentPendingOnStart = true;

    // Blocks every tap while Play runs; topmost.
    engine::RectTransform* layover = UiBuilder::Stretch("PlayButtonLayover", root);
    // The clear colour keeps the layover invisible. It still takes taps, because its raycast
    // target is not turned off as Picture does for icons; with no image there would be nothing for
    // a tap to hit.
    UiBuilder::AddImage(layover->gameObject(), "", engine::Color::clear(), false);
    // While Play runs the back key is swallowed too: the level is already on its way.
    layover->gameObject()->AddComponent<Zorv::DisableZorvEscape>();
    // It starts switched off, or it would block the map from the first frame. The controller turns
    // it on through the pointer it gets next.
    layover->gameObject()->SetActive(false);
    controller->PlayButtonLayover = layover->gameObject();
}

// The dialog is built once, with no level in it. The number, the three full stars, the best score
// and the flying life become fields of the controller; "001" and "0" are fillers that stand until
// it writes the values of a level. Renaming or moving a widget is harmless, but dropping one
// leaves a field of the controller unset.
void MapScene::BuildPlayDialog(LevelSelectController* controller, engine::Transform* canvas) {
    engine::Transform* panel = nullptr;
    PlaneTweener* dialog = Popup(canvas, "PlayMenu", {900.0f, 1120.0f}, &panel);
    controller->PlayMenuUI = dialog;
    // The friends' ranks would cover the dialog: they make way when it opens.
    dialog->gameObject()->AddComponent<HideDravikLeaderboard>();
    // The Play and Close handlers hold this Ref and test it before each use, so a tap that comes
    // after the controller is gone does nothing. A plain pointer would dangle there.
    engine::Ref<LevelSelectController> map(controller);

    // The ribbon is 980 units wide on a 900-unit panel, so it folds 40 units over either side. Its
    // middle lies 10 units below the top edge, so it also rises 105 units above the panel.
    engine::Image* ribbon = Picture(panel, "Ribbon", "UI/Panels/Ribbon", {0.5f, 1.0f}, {0.0f, -10.0f},
                                    {980.0f, 230.0f}, true);
    RowCaption(ribbon->transform(), "Title", "ID_LEVEL", UiBuilder::TITLE_FONT, 64, WHITE, CENTRE, {0.0f, 18.0f},
               {600.0f, 110.0f}, 5.0f);
    auto* number = Caption(panel, "LevelNumber", "001", UiBuilder::TITLE_FONT, 120, GOLD, {0.5f, 1.0f},
                           {0.0f, -290.0f}, {600.0f, 150.0f}, 7.0f);
    // The controller works on the engine Text, while Caption returned the ZorvText that sits on
    // the same object. The best score is fetched in the same way.
    controller->LevelText = number->GetComponent<engine::Text>();

    for (int i = 0; i < 3; ++i) {
        // The stars 0, 1 and 2 stand at x = -190, 0 and 190. Heights count down from the panel's
        // top edge, so the middle star at -440 stands 30 units above its neighbours at -470, and
        // it is 30 units larger.
        const float x = (static_cast<float>(i) - 1.0f) * 190.0f;
        const float y = i == 1 ? -440.0f : -470.0f;
        const float size = i == 1 ? 190.0f : 160.0f;
        engine::Image* empty = Picture(panel, "Star" + std::to_string(i), "Icons/StarEmpty", {0.5f, 1.0f}, {x, y},
                                       {size, size});
        engine::Image* full = Picture(empty->transform(), "Full", "Icons/Star", CENTRE, {0.0f, 0.0f}, {size, size});
        // The full star covers an empty one of the same size. The controller gets just the full
        // one: switching it off lets the empty star show through. Index 0 is the left star, and
        // HighestStars needs room for three.
        controller->HighestStars[static_cast<size_t>(i)] = full->gameObject();
    }

    // The boosters to pick for the level, between the stars and the best score.
    engine::RectTransform* boosters = Box("Boosters", panel, {0.5f, 0.0f}, {0.0f, 480.0f}, {760.0f, 160.0f});
    const BoostType picks[] = {BoostType::Arrow, BoostType::DoubleScore, BoostType::ThreeBubbles, BoostType::PlusBalls};
    for (int i = 0; i < 4; ++i) {
        // Subtracting 1.5 centres four buttons: x = -277.5, -92.5, 92.5 and 277.5. At 150 units
        // wide they stand 35 apart, and the outer edges at 352.5 stay inside the 760-unit row.
        // Another booster needs both the loop's limit and the 1.5 changed.
        BoostDialogScreen::Button(boosters, picks[i], CENTRE, {(static_cast<float>(i) - 1.5f) * 185.0f, 0.0f}, 150.0f);
    }

    RowCaption(panel, "BestLabel", "ID_BEST", UiBuilder::BODY_FONT, 46, INK, {0.5f, 0.0f}, {-150.0f, 330.0f},
               {260.0f, 70.0f}, 0.0f);
    auto* best = Caption(panel, "BestScore", "0", UiBuilder::NUMBER_FONT, 52, INK, {0.5f, 0.0f}, {110.0f, 330.0f},
                         {320.0f, 70.0f}, 0.0f);
    controller->highScoreText = best->GetComponent<engine::Text>();

    auto* play = TapButton(panel, "PlayButton", "UI/Buttons/Green", {0.5f, 0.0f}, {0.0f, 160.0f}, {560.0f, 200.0f},
                           [map] {
                               if (map) map->PlayGame();
                           });
    RowCaption(play->transform(), "Label", "ID_PLAY", UiBuilder::TITLE_FONT, 84, WHITE, CENTRE, {0.0f, 6.0f},
               {440.0f, 140.0f}, 6.0f);
    // ZorvEscapeButton answers the back key as well as a tap, so both ways out run
    // ClosePlayDialog. With the plain button class the back key would not close the dialog.
    auto* close = TapButton<Zorv::ZorvEscapeButton>(panel, "CloseButton", "UI/Buttons/RoundRed", {1.0f, 1.0f},
                                                    {-30.0f, -20.0f}, {140.0f, 140.0f}, [map] {
                                                        if (map) map->ClosePlayDialog();
                                                    });
    Picture(close->transform(), "Icon", "Icons/Close", CENTRE, {0.0f, 0.0f}, {80.0f, 80.0f});

    // The life icon that flies when Play spends a life starts over the play button.
    engine::Image* life = Picture(panel, "LifeSpawnerIcon", "Icons/Life", {0.5f, 0.0f}, {0.0f, 160.0f},
                                  {130.0f, 130.0f});
    // The icon has the same anchor and position as the play button, so the flight starts from the
    // button's middle. It is made after the button and would cover the label if it were not hidden
    // here.
    life->gameObject()->SetActive(false);
    controller->lifeSpawnerIcon = engine::RectTransform::Of(life);
}

void MapScene::BuildPanels(engine::Transform* canvas) {
    // The unlock announcement.
    {
        // Popup switches off its own root, which is a child of this host. UnlockUI sits on the
        // host and so stays active while the panel is hidden; on the popup itself it would go to
        // sleep together with it.
        engine::GameObject* host = UiBuilder::Stretch("UnlockUI", canvas)->gameObject();
        auto* unlock = host->AddComponent<UnlockUI>();
        engine::Transform* panel = nullptr;
        PlaneTweener* tweener = Popup(host->transform(), "UnlockPanel", {900.0f, 1000.0f}, &panel);
        unlock->myTweener = tweener;
        engine::Image* ribbon = Picture(panel, "Ribbon", "UI/Panels/Ribbon", {0.5f, 1.0f}, {0.0f, -10.0f},
                                        {980.0f, 230.0f}, true);
        unlock->titleText = RowCaption(ribbon->transform(), "Title", "ID_UNLOCKED", UiBuilder::TITLE_FONT, 64, WHITE,
                                       CENTRE, {0.0f, 18.0f}, {660.0f, 110.0f}, 5.0f);
        engine::Image* figure = Picture(panel, "Figure", "", CENTRE, {0.0f, 80.0f}, {460.0f, 460.0f});
        // The stage sits on the panel and not on the figure, so hiding the figure on the next
        // lines does not switch off the component that holds it.
        auto* stage = panel->gameObject()->AddComponent<MapThemeStage>();
        stage->figure = figure;
        figure->gameObject()->SetActive(false);
        unlock->stage = stage;
        // The booster's icon shares the middle {0, 80} with the figure, so the two would overlap
        // if both were shown. Both start hidden, and UnlockUI reaches them by separate pointers.
        engine::Image* boost = Picture(panel, "BoostIcon", "", CENTRE, {0.0f, 80.0f}, {300.0f, 300.0f});
        boost->gameObject()->SetActive(false);
        unlock->boostItem = boost;
        unlock->descriptionText = Caption(panel, "Description", "", UiBuilder::BODY_FONT, 50, INK, {0.5f, 0.0f},
                                          {0.0f, 280.0f}, {760.0f, 150.0f}, 0.0f);
        engine::Ref<UnlockUI> ui(unlock);
        auto* ok = TapButton<Zorv::ZorvEscapeButton>(panel, "OkButton", "UI/Buttons/Green", {0.5f, 0.0f},
                                                     {0.0f, 120.0f}, {420.0f, 170.0f}, [ui] {
                                                         if (ui) ui->Close();
                                                     });
        RowCaption(ok->transform(), "Label", "ID_OK", UiBuilder::TITLE_FONT, 70, WHITE, CENTRE, {0.0f, 6.0f},
                   {300.0f, 120.0f}, 5.0f);
    }
}

void MapScene::BuildButtons(LevelSelectController* controller, engine::Transform* canvas) {
    // The rows of event buttons that other features fill; this map places none of its own there.
    canvas->gameObject()->AddComponent<MapEventButtonHandler>();
    PiggyBankPrefabs::BuildMapButton(canvas);
    BonusLevelPrefabs::BuildMapButton(canvas);
    PiggyBankPrefabs::BuildMapButton(canvas);

    // Tapping it shows the all-levels-completed dialog, once every level is open.
    auto* comingSoon = TapButton(canvas, "ComingSoonButton", "", CENTRE, {0.0f, 0.0f}, {10.0f, 10.0f}, [] {
        // The dialog needs a highest unlocked level of at least 20000: at 19999 the tap still ends
        // here. HasInstance comes first, so a missing UnlockManager ends the tap before Instance
        // is used.
        if (!UnlockManager::HasInstance() || UnlockManager::Instance()->MaxLevelUnlocked() <= 19999) return;
        if (!ZorvDialog::HasInstance()) return;
        using Row = Localization::rowIds;
        ZorvDialog::Instance()->Show(TextStrings::Get(Row::ID_ALL_LEVELS_COMPLETED), TextStrings::Get(Row::ID_THANK_YOU),
                                     {}, true, nullptr, nullptr, true);
    });
    // The button starts as a 10 x 10 spot that neither shows nor takes a tap from the map. The
    // controller and the WhatsNextButton below both keep a pointer to it, so it has to be made
    // before them.
    comingSoon->GetComponent<engine::Image>()->SetColor(engine::Color::clear());
    comingSoon->GetComponent<engine::Image>()->SetRaycastTarget(false);
    controller->comingSoonButton = comingSoon;

    // Bottom left: the themes screen, and what the next levels bring above it.
    auto* themes = TapButton<ThemeButton>(canvas, "ThemeButton", "UI/Buttons/RoundPurple", {0.0f, 0.0f},
                                          {40.0f, 40.0f}, {180.0f, 180.0f}, nullptr, {0.0f, 0.0f});
    Picture(themes->transform(), "Icon", "Icons/Characters/Fox", CENTRE, {0.0f, 4.0f}, {130.0f, 130.0f});
    // The button is narrower than the themes button below it, so it starts at x = 52 instead of
    // 40: 52 + 78 and 40 + 90 both put the middle at 130. Its lower edge at 250 leaves 30 units
    // above the themes button, which ends at 220.
    auto* next = TapButton<WhatsNextButton>(canvas, "WhatsNextButton", "UI/Buttons/RoundOrange", {0.0f, 0.0f},
                                            {52.0f, 250.0f}, {156.0f, 156.0f}, nullptr, {0.0f, 0.0f});
    next->icon = Picture(next->transform(), "Icon", "Icons/Star", CENTRE, {0.0f, 6.0f}, {104.0f, 104.0f});
    next->comingSoon = comingSoon;
    engine::Image* nextTag = Picture(next->transform(), "Tag", "UI/Panels/Ribbon", {0.5f, 0.0f}, {0.0f, 4.0f},
                                     {190.0f, 62.0f}, true);
    RowCaption(nextTag->transform(), "Label", "ID_NEXT", UiBuilder::TITLE_FONT, 34, WHITE, CENTRE, {0.0f, 4.0f},
               {150.0f, 50.0f}, 3.0f);

    // Bottom right: the stars earned, and what they mean in words.
    auto* stars = TapButton<TotalStarButton>(canvas, "TotalStarButton", "UI/Buttons/RoundGreen", {1.0f, 0.0f},
                                             {-40.0f, 40.0f}, {180.0f, 180.0f}, nullptr, {1.0f, 0.0f});
    Picture(stars->transform(), "Icon", "Icons/Star", CENTRE, {0.0f, 16.0f}, {120.0f, 120.0f});
    // The pill is wider than its button and its middle hangs 6 units below the button's lower
    // edge, so it reaches 38 units under it. The button stands 40 units above the screen's bottom,
    // which leaves 2; any lower and the count would be cut.
    engine::Image* pill = Picture(stars->transform(), "Counter", "UI/Counter", {0.5f, 0.0f}, {0.0f, -6.0f},
                                  {200.0f, 64.0f}, true);
    stars->counter = Caption<TotalStarsCounter>(pill->transform(), "Count", "0/3", UiBuilder::NUMBER_FONT, 36, WHITE,
                                                CENTRE, {0.0f, 0.0f}, {180.0f, 56.0f}, 3.0f);

    MapRewardButtons::SpinWheel(canvas);
    MapRewardButtons::Quest(canvas);
    MapRewardButtons::LocalGift(canvas);
    MapRewardButtons::StreakVideo(canvas);
    MapRewardButtons::FreeRewards(canvas);
    MapRewardButtons::CrossPromo(canvas);
    MapRewardButtons::RateDialog(canvas);
    VideoGiftSlot::BuildMapButton(canvas);
    ShopScreens::MapButtons(canvas);
    SocialScreens::BuildFriendsButton(canvas, {1.0f, 0.0f}, {-130.0f, 330.0f});
}

// One set of widgets serves every theme. This method makes them empty or hidden and hands them to
// ThemeUI, which holds the pointers for showing one item at a time. ThemeUI sits on the host,
// outside the popup's root, so that it stays active while the panel is closed.
void MapScene::BuildThemes(engine::Transform* canvas) {
    engine::GameObject* host = UiBuilder::Stretch("ThemeUI", canvas)->gameObject();
    engine::Transform* panel = nullptr;
    PlaneTweener* plane = Popup(host->transform(), "ThemePanel", {960.0f, 1240.0f}, &panel);
    auto* ui = host->AddComponent<ThemeUI>();
    ui->themePlane = plane;
    ui->MapSceneOnly = true;
    ui->characterLockedIcon = {"Icons/CharactersLocked/Bear",  "Icons/CharactersLocked/Cat",
                               "Icons/CharactersLocked/Fox",   "Icons/CharactersLocked/Rabbit",
                               "Icons/CharactersLocked/Squirrel", "Icons/CharactersLocked/Raccoon"};
    engine::Ref<ThemeUI> screen(ui);

    engine::Image* ribbon = Picture(panel, "Ribbon", "UI/Panels/Ribbon", {0.5f, 1.0f}, {0.0f, -10.0f},
                                    {1000.0f, 230.0f}, true);
    auto* title = Caption(ribbon->transform(), "TabTitle", "", UiBuilder::TITLE_FONT, 64, WHITE, CENTRE,
                          {0.0f, 18.0f}, {640.0f, 110.0f}, 5.0f);
    ui->tabText = title->GetComponent<engine::Text>();

    // The four tabs stand on the panel's top edge.
    const std::pair<ThemeBrowser::TabType, const char*> tabs[] = {
        {ThemeBrowser::TabType::CHARACTER, "Icons/Characters/Fox"},
        {ThemeBrowser::TabType::BABY_BIRD, "Icons/BabyBirds/BirdyPink"},
        {ThemeBrowser::TabType::DRAGON, "Icons/Dragons/DragonRed"},
        {ThemeBrowser::TabType::ANIMALS, "Icons/Animals/AniBlueBird"}};
    // Anchor and pivot are both at the bottom centre, so the row stands 20 units above the panel's
    // lower edge and grows upwards. The tabs are placed by their lower edge too, which keeps their
    // feet in line if one is made taller.
    engine::RectTransform* tabRow = Box("Tabs", panel, {0.5f, 0.0f}, {0.0f, 20.0f}, {900.0f, 170.0f}, {0.5f, 0.0f});
    // The tabs stand at x = -322.5, -107.5, 107.5 and 322.5. At 175 units wide they leave gaps of
    // 40, and the outer edges at 410 fit the 900-unit row. A fifth tab at this pitch would reach
    // 517.5 and stick out of the panel.
    for (int i = 0; i < 4; ++i) {
        const auto [type, icon] = tabs[i];
        auto* tab = TapButton<TabButton>(tabRow, std::string("Tab") + ThemeBrowser::TabName(type), "UI/Tabs/Unselected",
                                         {0.5f, 0.0f}, {(static_cast<float>(i) - 1.5f) * 215.0f, 0.0f},
                                         {175.0f, 130.0f}, nullptr, {0.5f, 0.0f});
        // The kind comes from the same pair as the icon, so the picture on a tab cannot drift from
        // what it selects. ThemeUI is handed over as a plain pointer.
        tab->me = type;
        tab->manager = ui;
        tab->sizeScale = 1.0f;
        Picture(tab->transform(), "Icon", icon, CENTRE, {0.0f, 6.0f}, {96.0f, 96.0f});
    }

    engine::Image* figure = Picture(panel, "Figure", "", CENTRE, {0.0f, 110.0f}, {560.0f, 560.0f});
    figure->gameObject()->SetActive(false);
    auto* stage = panel->gameObject()->AddComponent<MapThemeStage>();
    stage->figure = figure;
    ui->stage = stage;
    // This stands on the same spot as the figure, 40 units smaller, and takes its place for a
    // locked item. Both start hidden, since neither has a picture yet.
    engine::Image* silhouette = Picture(panel, "Locked", "", CENTRE, {0.0f, 110.0f}, {520.0f, 520.0f});
    silhouette->gameObject()->SetActive(false);
    ui->lockedImg = silhouette;
    ui->nameText = Caption(panel, "Name", "", UiBuilder::TITLE_FONT, 72, INK, CENTRE, {0.0f, -230.0f},
                           {700.0f, 110.0f}, 0.0f);

    // The lock line, the Select button and the Selected mark share one place under the name, at y
    // = -350, -360 and -360, and start switched off. ThemeUI gets a pointer to each; showing two
    // at once would lay one over the other.
    engine::RectTransform* lock = Box("Lock", panel, CENTRE, {0.0f, -350.0f}, {600.0f, 110.0f});
    Picture(lock, "Icon", "Icons/Lock", {0.0f, 0.5f}, {70.0f, 0.0f}, {96.0f, 96.0f});
    ui->lockDesc = Caption(lock, "Text", "", UiBuilder::BODY_FONT, 54, INK, CENTRE, {50.0f, 0.0f}, {420.0f, 90.0f},
                           0.0f);
    lock->gameObject()->SetActive(false);
    ui->lockObj = lock->gameObject();

    auto* select = TapButton(panel, "SelectButton", "UI/Buttons/Green", CENTRE, {0.0f, -360.0f}, {420.0f, 150.0f},
                             [screen] {
                                 if (screen) screen->SelectClicked();
                             });
    RowCaption(select->transform(), "Label", "ID_SELECT", UiBuilder::TITLE_FONT, 64, WHITE, CENTRE, {0.0f, 6.0f},
               {320.0f, 110.0f}, 5.0f);
    select->gameObject()->SetActive(false);
    ui->selectObj = select->gameObject();
    engine::RectTransform* selected = Box("Selected", panel, CENTRE, {0.0f, -360.0f}, {520.0f, 120.0f});
    Picture(selected, "Check", "Icons/Check", {0.0f, 0.5f}, {70.0f, 0.0f}, {100.0f, 100.0f});
    RowCaption(selected, "Label", "ID_SELECTED", UiBuilder::TITLE_FONT, 60, engine::Color::FromBytes(0x2a, 0x9a, 0x3a),
               CENTRE, {50.0f, 0.0f}, {360.0f, 100.0f}, 0.0f);
    selected->gameObject()->SetActive(false);
    ui->selectedObj = selected->gameObject();

    // Both arrows are level with the figure at y = 110. This one covers 25 to 155 units from the
    // panel's left edge, and the 560-unit figure begins at 200, so 45 units stay free between
    // them.
    auto* prev = TapButton(panel, "PrevButton", "UI/Buttons/RoundBlue", {0.0f, 0.5f}, {90.0f, 110.0f},
                           {130.0f, 130.0f}, [screen] {
                               if (screen) screen->Prev();
                           });
    Picture(prev->transform(), "Icon", "Icons/Back", CENTRE, {0.0f, 0.0f}, {80.0f, 80.0f});
    auto* nextItem = TapButton(panel, "NextButton", "UI/Buttons/RoundBlue", {1.0f, 0.5f}, {-90.0f, 110.0f},
                               {130.0f, 130.0f}, [screen] {
                                   if (screen) screen->Next();
                               });
    engine::Image* arrow = Picture(nextItem->transform(), "Icon", "Icons/Back", CENTRE, {0.0f, 0.0f}, {80.0f, 80.0f});
    // The forward arrow is the Back picture turned half a circle. The icon is turned and not the
    // button, so the background keeps its shading the right way up.
    arrow->transform()->SetLocalRotation(180.0f);
    // As in the play dialog, the escape button class makes the back key and the tap share one way
    // out, here ThemeUI's Close.
    auto* close = TapButton<Zorv::ZorvEscapeButton>(panel, "CloseButton", "UI/Buttons/RoundRed", {1.0f, 1.0f},
                                                    {-30.0f, -20.0f}, {140.0f, 140.0f}, [screen] {
                                                        if (screen) screen->Close();
                                                    });
    Picture(close->transform(), "Icon", "Icons/Close", CENTRE, {0.0f, 0.0f}, {80.0f, 80.0f});
}
