// The game scene's menus: pause (resume, restart, quit, sound and music), the win menu with its stars, the
// continue menu with its offers and the lose menu, on their own canvas above the heads-up display.
#include "Scenes/GameScene.h"

#include "Localization/Localization.h"
#include "Orbline/Scripts/Gameplay/Figures/CharacterCryingFace.h"
#include "Orbline/Scripts/Gameplay/Scene/ContinueMenuView.h"
#include "Orbline/Scripts/Gameplay/Scene/GameSceneController.h"
#include "Orbline/Scripts/Gameplay/Scene/LoseMenuView.h"
#include "Orbline/Scripts/Gameplay/Scene/MovingQueue.h"
#include "Orbline/Scripts/Gameplay/Scene/WinMenuView.h"
#include "Scenes/GameSceneParts.h"
#include "Scenes/SocialScreens.h"
#include "Scripts/Special/StarParticle.h"
#include "Scripts/Special/WinMenuUI.h"
#include "ZorvLib/Lib/Localization/ZorvText.h"
#include "engine/components/Rigidbody2D.h"
#include "Scripts/AppConfig.h"
#include "ZorvLib/Core/ZorvSetting.h"
#include "ZorvLib/Lib/Helper/StopTime.h"
#include "ZorvLib/Lib/Helper/UiBuilder.h"
#include "ZorvLib/Lib/Localization/TableText.h"
#include "ZorvLib/Lib/Tween/PlaneTweener.h"
#include "ZorvLib/Lib/UI/Buttons/ZorvButtonInteractable.h"
#include "ZorvLib/Lib/UI/Buttons/ZorvEscapeButton.h"
#include "ZorvSocial/DravikLb/ShowDravikLeaderboard.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace {

using engine::Color;
using engine::GameObject;
using engine::TextAnchor;
using engine::Vec2;

// Rect takes the anchor on the parent first and the pivot of the new element second. TOP with
// CENTER therefore hangs an element's middle from the parent's top edge, and the negative y values
// that follow move it down into the window.
constexpr Vec2 CENTER{0.5f, 0.5f};
constexpr Vec2 TOP{0.5f, 1.0f};
constexpr int PANELS_ORDER = 50;
// The win menu's falling stars: lanes across the screen; UI units are pixels, so gravity pulls much harder.
constexpr int STAR_LANES = 9;
constexpr float STAR_GRAVITY_SCALE = 110.0f;
/// The win menu's share button, beside the score.
constexpr Vec2 WIN_SHARE_POSITION{-300.0f, -70.0f};
constexpr float WIN_SHARE_SIZE = 124.0f;

// What MakeMenu hands back to the code that fills the menu in. The root is what gets shown and
// hidden, the window is the part that scales, and content goes under the window so that it pops in
// together with it.
struct Menu {
    GameObject* root = nullptr;
    GameObject* window = nullptr;
    PlaneTweener* tweener = nullptr;
};

/// A menu: the dimmed backdrop that keeps touches off the level, the window with its ribbon title (a row of
/// the text table), popping in and out by scale on real time.
Menu MakeMenu(const std::string& name, engine::Transform* parent, Vec2 size, const char* titleRow,
              const char* panelSprite = "UI/Panels/Panel") {
    Menu m;
    // The root stretches over the parent, so the backdrop added to it covers the canvas and not
    // just the area of the window.
    m.root = UiBuilder::Stretch(name, parent)->gameObject();
    // The backdrop's raycast target is left as it is, while decorative images in the menus have
    // theirs switched off. That is how it catches touches that miss the window, so don't switch it
    // off here.
    UiBuilder::AddImage(m.root, "", Color{0.05f, 0.03f, 0.12f, 0.62f}, false);
    m.window = UiBuilder::Rect("Window", m.root->transform(), CENTER, CENTER, {0.0f, 30.0f}, size)->gameObject();
    UiBuilder::AddImage(m.window, panelSprite, Color::white(), true)->SetPixelsPerUnitMultiplier(1.0f);
    // The ribbon is 60 wider than the window and centred on it, so it sticks out 30 on each side:
    // a window of 860 gets a ribbon of 920. With its middle 6 below the top edge and a height of
    // 180, 84 of it stands above the window.
    GameObject* ribbon = UiBuilder::Rect("Ribbon", m.window->transform(), TOP, CENTER, {0.0f, -6.0f},
                                         {size.x + 60.0f, 180.0f})->gameObject();
    UiBuilder::AddImage(ribbon, "UI/Panels/Ribbon", Color::white(), true)->SetPixelsPerUnitMultiplier(1.0f);
    // The insets keep the title on the flat middle of the ribbon: a ribbon of 920 by 180 leaves
    // 620 by 76 for the text.
    GameObject* title = UiBuilder::Stretch("Title", ribbon->transform(), {150.0f, 48.0f}, {150.0f, 56.0f})->gameObject();
    engine::Text* t = UiBuilder::AddText(title, "", UiBuilder::TITLE_FONT, 66, Color::white(), TextAnchor::MiddleCenter, 5);
    // Best fit together with no wrapping keeps a long translation on one line: the text shrinks
    // from 66 down to 30 instead of breaking into a second line that has no room.
    t->SetBestFit(true, 30, 66);
    t->SetWordWrap(false);
    // Without a row the title stays empty and has no TableText, so that other code can set the
    // text itself. The lose menu uses this and passes its title to LoseMenuView.
    if (titleRow != nullptr) title->AddComponent<TableText>(titleRow);
    // The tweener sits on the root but moves the window, so the backdrop keeps its full size while
    // the window grows and shrinks.
    m.tweener = m.root->AddComponent<PlaneTweener>();
    m.tweener->tweenObject = m.window;
    m.tweener->showEffect = TweenMe::ShowEffect::Scale0to1;
    // BackOut runs slightly past full size before settling, and BackIn swells a little before
    // shrinking, which gives the pop at both ends.
    m.tweener->enableTweenType = engine::Ease::BackOut;
    m.tweener->disableTweenType = engine::Ease::BackIn;
    m.tweener->showTime = 0.35f;
    m.tweener->closeTime = 0.25f;
    // The root is not hidden here. The caller first adds its views and buttons and then calls
    // SetActive(false) on it.
    return m;
}

// Centred text in one call. The returned pointer matters when a view has to change the text later;
// fixed captions ignore it. An outline of 0 is passed for the dark body text, larger ones for the
// light titles and scores.
engine::Text* Label(GameObject* go, const std::string& text, const char* font, int size, Color colour,
                    float outline) {
    return UiBuilder::AddText(go, text, font, size, colour, TextAnchor::MiddleCenter, outline);
}

/// A wide button with a label (a row of the text table when `row` is given) and an optional icon at its left.
engine::Button* WideButton(engine::Transform* parent, const std::string& name, const char* sprite, Vec2 position,
                           Vec2 size, const char* row, const char* icon = nullptr, engine::Text** label = nullptr) {
    // No click action is attached here. The caller either wraps the result in OnTap or gives it to
    // a menu view.
    GameObject* go = UiBuilder::Rect(name, parent, CENTER, CENTER, position, size)->gameObject();
    engine::Button* button = UiBuilder::AddButton(go, sprite);
    // The icon is a square of 80% of the button's height, and the label's left inset grows by the
    // same amount. At a height of 160 the icon is 128 and the label starts at 158; without an icon
    // the room is 0 and the label starts at 30.
    const float iconRoom = icon != nullptr ? size.y * 0.8f : 0.0f;
    if (icon != nullptr) {
        GameObject* i = UiBuilder::Rect("Icon", go->transform(), {0.0f, 0.5f}, {0.0f, 0.5f}, {34.0f, 6.0f},
                                        {iconRoom, iconRoom})->gameObject();
        engine::Image* image = UiBuilder::AddImage(i, icon, Color::white(), false);
        image->SetPreserveAspect(true);
        // The icon lies on top of the button, so it must not be what a tap hits.
        image->SetRaycastTarget(false);
    }
    GameObject* textGo = UiBuilder::Stretch("Label", go->transform(), {30.0f + iconRoom, 16.0f}, {30.0f, 26.0f})
                             ->gameObject();
    engine::Text* t = Label(textGo, "", UiBuilder::TITLE_FONT, 60, Color::white(), 5.0f);
    t->SetBestFit(true, 26, 60);
    t->SetWordWrap(false);
    // With no row the label stays empty and no TableText is there to write into it. The price
    // buttons rely on this, because their text is set through the pointer returned in `label`.
    if (row != nullptr) textGo->AddComponent<TableText>(row);
    // Written on each call that asks for it, so a caller's variable that starts as null is set
    // once the button exists.
    if (label != nullptr) *label = t;
    return button;
}

/// The tap guard on a button (no double reaction to a quick second tap) and its action; with `backKey` the
/// button also answers the back key while it is the newest one shown.
void OnTap(engine::Button* button, std::function<void()> action, bool backKey = false) {
    // ZorvEscapeButton is a kind of ZorvButtonInteractable, so the lines below set up either one
    // through the same pointer. The choice has to be made here, since the back key is handled by
    // the component's type and not by a flag.
    Zorv::ZorvButtonInteractable* guard =
        backKey ? button->gameObject()->AddComponent<Zorv::ZorvEscapeButton>()
                : button->gameObject()->AddComponent<Zorv::ZorvButtonInteractable>();
    guard->time = 0.6f;
    // AnswersBackKey passes no action, which arrives as an empty std::function. Adding that as a
    // listener would throw as soon as the button was pressed, hence the test.
    if (action) guard->AddOnClick(std::move(action));
}

/// The back key presses `button` (its own click listeners act) while it is the newest one shown.
void AnswersBackKey(engine::Button* button) { OnTap(button, nullptr, true); }

// The cross sits on the window's top right corner: its middle is 34 inside both edges and it is
// 124 wide, so it reaches 28 past them. It comes back without a guard or an action; the callers
// store it in their view and then pass it to AnswersBackKey.
engine::Button* CloseButton(engine::Transform* window) {
    GameObject* go = UiBuilder::Rect("CloseButton", window, {1.0f, 1.0f}, CENTER, {-34.0f, -34.0f},
                                     {124.0f, 124.0f})->gameObject();
    engine::Button* button = UiBuilder::AddButton(go, "UI/Buttons/RoundRed");
    GameObject* cross = UiBuilder::Stretch("Cross", go->transform(), {28.0f, 28.0f}, {28.0f, 28.0f})->gameObject();
    UiBuilder::AddImage(cross, "Icons/Close", Color::white(), false)->SetRaycastTarget(false);
    return button;
}

/// A round toggle of the player's sound or music setting.
void SettingToggle(engine::Transform* parent, Vec2 position, bool music) {
    // The `music` flag picks the object's name, the pictures and the setting that is flipped, so
    // the two toggles share the rest of the code.
    GameObject* go = UiBuilder::Rect(music ? "MusicToggle" : "SoundToggle", parent, CENTER, CENTER, position,
                                     {150.0f, 150.0f})->gameObject();
    engine::Button* button = UiBuilder::AddButton(go, "UI/Buttons/RoundBlue");
    GameObject* iconGo = UiBuilder::Stretch("Icon", go->transform(), {34.0f, 34.0f}, {34.0f, 34.0f})->gameObject();
    engine::Image* icon = UiBuilder::AddImage(iconGo, music ? "Icons/Music" : "Icons/Sound", Color::white(), false);
    icon->SetRaycastTarget(false);
    icon->SetPreserveAspect(true);
    // The refresh lambda lives on in the button's listener long after this function returns. It
    // holds a Ref that it can test, not the raw pointer, in case the icon is gone by then.
    engine::Ref<engine::Image> iconRef = icon;
    auto refresh = [iconRef, music] {
        // Without user settings the icon keeps the "on" picture it was created with.
        if (!iconRef || !Zorv::ZorvSetting::HasUserSetting()) return;
        const auto* s = Zorv::ZorvSetting::Instance()->userSetting();
        const bool on = music ? s->musicOn : s->soundOn;
        iconRef->SetSprite(music ? (on ? "Icons/Music" : "Icons/MusicOff") : (on ? "Icons/Sound" : "Icons/SoundOff"));
    };
    // Draws the stored state once at build time, as the icon starts with the "on" picture whatever
    // the setting is. Later redraws come from taps.
    refresh();
    // A tap flips the stored value first and refreshes second, because refresh reads the value
    // back from the settings: soundOn going from true to false ends with "Icons/SoundOff".
    OnTap(button, [refresh, music] {
        if (!Zorv::ZorvSetting::HasUserSetting()) return;
        auto* s = Zorv::ZorvSetting::Instance()->userSetting();
        if (music) {
            s->musicOn = !s->musicOn;
        } else {
            s->soundOn = !s->soundOn;
        }
        refresh();
    });
}

}  // namespace

// Expects parts.sceneController to be set already, since the pause buttons copy it here and do
// nothing when it is null. Each menu is built, wired and hidden in turn, then stored in `parts` so
// that later steps of the builder can connect it.
void GameScene::BuildPanels(Parts& parts) {
    engine::Canvas* canvas = UiBuilder::CreateCanvas("GamePanels", engine::Canvas::DEFAULT_LAYER, PANELS_ORDER);
    parts.panelsRoot = canvas->transform();
    // `parts` lives only while the scene is being built, but the button actions run during play.
    // They capture this Ref by value and test it on each tap, and must not capture `parts`.
    engine::Ref<GameSceneController> scene = parts.sceneController;

    // Pause: play and game time stop while it is open.
    Menu pause = MakeMenu("PauseMenu", canvas->transform(), {860.0f, 880.0f}, "ID_PAUSE");
    pause.root->AddComponent<StopTime>();
    engine::Transform* pw = pause.window->transform();
    // The closing `true` makes Resume the button that the back key presses in this menu. Restart
    // and Quit go without it, so the back key cannot abandon a level. The three buttons are 160
    // high and 180 apart, which leaves gaps of 20.
    OnTap(WideButton(pw, "Resume", "UI/Buttons/Green", {0.0f, 70.0f}, {600.0f, 160.0f}, "ID_RESUME", "Icons/Play"),
          [scene] {
              if (scene) scene->PauseGame();
          },
          true);
    OnTap(WideButton(pw, "Restart", "UI/Buttons/Orange", {0.0f, -110.0f}, {600.0f, 160.0f}, "ID_RESTART", "Icons/Restart"),
          [scene] {
              if (scene) scene->QuitAndRestartGameUsingLife();
          });
    OnTap(WideButton(pw, "Quit", "UI/Buttons/Red", {0.0f, -290.0f}, {600.0f, 160.0f}, "ID_QUIT", "Icons/Home"),
          [scene] {
              if (scene) scene->QuitAndGoHome();
          });
    SettingToggle(pw, {-110.0f, 245.0f}, false);
    SettingToggle(pw, {110.0f, 245.0f}, true);
    pause.root->SetActive(false);
    // The pause menu has no view class, so its bare root is stored, while the other three menus
    // are stored as their views.
    parts.pauseMenu = pause.root;

    // Win: the stars fly into their places, the score and the best score, next level and home.
    Menu win = MakeMenu("WinMenu", canvas->transform(), {900.0f, 1040.0f}, "ID_LEVEL_COMPLETED");
    // The view goes on the root, and the code below fills in its fields as the widgets are made. A
    // widget the view drives has to be assigned here, as creating it under the window does not
    // connect it.
    auto* winView = win.root->AddComponent<WinMenuView>();
    winView->tweener = win.tweener;
    engine::Transform* ww = win.window->transform();
    // Made before the star places so that the glow stays behind them.
    GameObject* rays = UiBuilder::Rect("Rays", ww, TOP, CENTER, {0.0f, -330.0f}, {640.0f, 640.0f})->gameObject();
    UiBuilder::AddImage(rays, "Effects/Rays", Color{1.0f, 0.95f, 0.7f, 0.55f}, false)->SetRaycastTarget(false);
    // Gives x = -230, 0 and 230 from left to right. The middle star is larger (220 against 180)
    // and sits 50 higher, which forms an arch under the ribbon.
    for (int i = 0; i < 3; ++i) {
        const float x = (static_cast<float>(i) - 1.0f) * 230.0f;
        const float y = i == 1 ? -290.0f : -340.0f;
        const float size = i == 1 ? 220.0f : 180.0f;
        GameObject* place = UiBuilder::Rect("StarPlace" + std::to_string(i), ww, TOP, CENTER, {x, y}, {size, size})
                                ->gameObject();
        UiBuilder::AddImage(place, "Icons/StarEmpty", Color{1, 1, 1, 0.9f}, false)->SetRaycastTarget(false);
        // The full star fills its place and starts hidden, while the empty star beneath stays
        // visible. A star that isn't earned therefore still shows its outline.
        GameObject* star = UiBuilder::Stretch("Star", place->transform())->gameObject();
        UiBuilder::AddImage(star, "Icons/Star", Color::white(), false)->SetRaycastTarget(false);
        // The index runs from left to right, so StarDisplay[0] is the left star. The MovingQueue
        // is stored before the star is hidden, which gives the view a handle to an inactive
        // object.
        winView->StarDisplay[static_cast<size_t>(i)] = star->AddComponent<MovingQueue>();
        star->SetActive(false);
    }
    GameObject* scoreCaption = UiBuilder::Rect("ScoreCaption", ww, CENTER, CENTER, {0.0f, 10.0f}, {600.0f, 70.0f})
                                   ->gameObject();
    Label(scoreCaption, "", UiBuilder::BODY_FONT, 46, UiBuilder::Ink(), 0.0f);
    scoreCaption->AddComponent<TableText>("ID_SCORE");
    GameObject* score = UiBuilder::Rect("Score", ww, CENTER, CENTER, {0.0f, -70.0f}, {700.0f, 110.0f})->gameObject();
    winView->txtWinScore = Label(score, "0", "ComicNeue-Bold", 96, Color::FromBytes(0xFF, 0xD8, 0x4A), 7.0f);
    GameObject* best = UiBuilder::Rect("HighScore", ww, CENTER, CENTER, {0.0f, -160.0f}, {700.0f, 60.0f})->gameObject();
    winView->txtWinHighScore = Label(best, "", UiBuilder::BODY_FONT, 38, UiBuilder::Ink(), 0.0f);
    // No action is attached to Next or Home here; the view receives both buttons.
    winView->nextButton = WideButton(ww, "Next", "UI/Buttons/Green", {90.0f, -330.0f}, {520.0f, 160.0f}, "ID_NEXT",
                                     "Icons/Play");
    GameObject* home = UiBuilder::Rect("Home", ww, CENTER, CENTER, {-280.0f, -330.0f}, {150.0f, 150.0f})->gameObject();
    winView->homeButton = UiBuilder::AddButton(home, "UI/Buttons/RoundBlue");
    // On this menu the back key means Home, not Next, so pressing it never starts another level.
    AnswersBackKey(winView->homeButton.get());
    GameObject* homeIcon = UiBuilder::Stretch("Icon", home->transform(), {34.0f, 34.0f}, {34.0f, 34.0f})->gameObject();
    UiBuilder::AddImage(homeIcon, "Icons/Home", Color::white(), false)->SetRaycastTarget(false);
    // Stands on the score's row (y = -70), at the right, with the share button at the left of the
    // same row. It starts hidden and is handed to the view.
    GameObject* life = UiBuilder::Rect("LifeIcon", ww, CENTER, CENTER, {310.0f, -70.0f}, {110.0f, 110.0f})->gameObject();
    UiBuilder::AddImage(life, "Icons/Life", Color::white(), false)->SetRaycastTarget(false);
    life->SetActive(false);
    winView->lifeIcon = life;
    // The piggy bank's line (shown when the piggy bank added coins for this level).
    auto* piggyLine = win.root->AddComponent<WinMenuUI>();
    // WinMenuUI sits on the menu's root and not on this line, so hiding the line does not switch
    // off the component that has to show it.
    GameObject* piggy = UiBuilder::Rect("PiggyLine", ww, CENTER, CENTER, {0.0f, -225.0f}, {420.0f, 70.0f})->gameObject();
    GameObject* piggyIcon = UiBuilder::Rect("Icon", piggy->transform(), {0.0f, 0.5f}, {0.0f, 0.5f}, {0.0f, 0.0f},
                                            {70.0f, 70.0f})->gameObject();
    UiBuilder::AddImage(piggyIcon, "Icons/PiggyBank", Color::white(), false)->SetRaycastTarget(false);
    // The left inset of 90 clears the icon, which is 70 wide, and leaves a gap of 20.
    GameObject* piggyCount = UiBuilder::Stretch("Count", piggy->transform(), {90.0f, 0.0f}, {0.0f, 0.0f})->gameObject();
    Label(piggyCount, "", UiBuilder::BODY_FONT, 44, UiBuilder::Ink(), 0.0f);
    piggyLine->piggyBankUI = piggy;
    piggyLine->piggyCountTxt = piggyCount->AddComponent<ZorvText>();
    piggy->SetActive(false);
    // Share the win: the screen as it is, zoomed into the share panel, then out with the sharing text.
    SocialScreens::BuildShareButton(ww, CENTER, WIN_SHARE_POSITION, WIN_SHARE_SIZE, true);
    // A shower of little stars over the window.
    GameObject* shower = UiBuilder::Rect("StarShower", win.root->transform(), TOP, CENTER, {0.0f, -80.0f},
                                         {10.0f, 10.0f})->gameObject();
    for (int i = 0; i < STAR_LANES; ++i) {
        // Centres the lanes on the window: for i = 0 to 8 this is (i - 4) * 120, so x runs from
        // -480 to 480.
        const float x = (static_cast<float>(i) - (STAR_LANES - 1) / 2.0f) * 120.0f;
        // Lanes start at different heights, so that the stars fall out of step.
        const float y = -static_cast<float>((i * 373) % 900);
        // The multiplier scatters the heights without a random source: the first lanes get y = 0,
        // -373, -746 and then -219, as 1119 wraps round at 900. The nine offsets all differ and
        // are the same on every run.
        GameObject* lane = UiBuilder::Rect("Lane" + std::to_string(i), shower->transform(), CENTER, CENTER, {x, y},
                                           {10.0f, 10.0f})->gameObject();
        // The star is a child of its lane, so the lane stays put as its origin while the body
        // moves the star. It starts 250 above that origin.
        GameObject* star = UiBuilder::Rect("Star", lane->transform(), CENTER, CENTER, {0.0f, 250.0f}, {30.0f, 30.0f})
                               ->gameObject();
        // The stars fall in front of the window, so they must let taps through to the buttons
        // behind them.
        UiBuilder::AddImage(star, "Effects/Particles/Star", Color{1.0f, 1.0f, 1.0f, 0.85f}, false)->SetRaycastTarget(false);
        auto* body = star->AddComponent<engine::Rigidbody2D>();
        body->SetGravityScale(STAR_GRAVITY_SCALE);
        body->SetFreezeRotation(true);
        star->AddComponent<StarParticle>();
    }
    win.root->SetActive(false);
    SocialScreens::BuildSharePanel(canvas->transform());
    // With friends to rank against, their best scores of this level follow the win a second later. Added to the
    // hidden menu, so that building the scene opens nothing.
    auto* ranks = win.root->AddComponent<ShowDravikLeaderboard>();
    // The component joins a root that is already inactive, so the call that hides the win menu has
    // to stay ahead of it.
    ranks->showOnlyIfFBConnected = true;
    ranks->addDelay = ShowDravikLeaderboard::DELAY_SECONDS;
    parts.winMenu = winView;

    // Continue: more shots for gems, a video or the offered pack; the cross gives up.
    Menu cont = MakeMenu("ContinueMenu", canvas->transform(), {900.0f, 1120.0f}, "ID_CONTINUE_TITLE");
    auto* contView = cont.root->AddComponent<ContinueMenuView>();
    contView->tweener = cont.tweener;
    engine::Transform* cw = cont.window->transform();
    GameObject* bubble = UiBuilder::Rect("Bubble", cw, CENTER, CENTER, {0.0f, 270.0f}, {230.0f, 230.0f})->gameObject();
    UiBuilder::AddImage(bubble, "Bubbles/Blue", Color::white(), false)->SetRaycastTarget(false);
    GameObject* more = UiBuilder::Stretch("More", bubble->transform())->gameObject();
    // The number is taken from AppConfig::CONTINUE_BALLS, so the badge follows that constant: a
    // value of 5 would read "+5".
    Label(more, "+" + std::to_string(AppConfig::CONTINUE_BALLS), UiBuilder::TITLE_FONT, 110, Color::white(), 9.0f);
    GameObject* desc = UiBuilder::Rect("Description", cw, CENTER, CENTER, {0.0f, 70.0f}, {760.0f, 150.0f})->gameObject();
    contView->descriptionText = Label(desc, "", UiBuilder::BODY_FONT, 46, UiBuilder::Ink(), 0.0f);
    contView->descriptionText->SetWordWrap(true);
    engine::Text* price = nullptr;
    // No row is passed because the label carries a price. The text comes back through `price` and
    // is handed to the view.
    contView->gemsButton = WideButton(cw, "Gems", "UI/Buttons/Green", {0.0f, -100.0f}, {620.0f, 160.0f}, nullptr,
                                      "Icons/Gem", &price);
    contView->priceText = price;
    // Relies on WideButton naming its picture "Icon" and on an icon being passed above. Without
    // both there is no such child to find.
    contView->gemsIcon = contView->gemsButton->transform()->Find("Icon")->gameObject()->GetComponent<engine::Image>();
    engine::Text* videoLabel = nullptr;
    contView->videoButton = WideButton(cw, "Video", "UI/Buttons/Blue", {0.0f, -270.0f}, {620.0f, 150.0f}, "ID_SHOW_AD",
                                       "Icons/Video", &videoLabel);
    // The view gets the TableText and not the Text, so it works with the row of the table. The
    // component exists because "ID_SHOW_AD" was passed; with a null row it would be missing.
    contView->videoLabel = videoLabel->GetComponent<TableText>();
    engine::Text* packPrice = nullptr;
    contView->packButton = WideButton(cw, "Pack", "UI/Buttons/Orange", {0.0f, -425.0f}, {620.0f, 140.0f}, nullptr,
                                      "Boosters/Icons/PlusBalls", &packPrice);
    contView->packPriceText = packPrice;
    contView->closeButton = CloseButton(cw);
    AnswersBackKey(contView->closeButton.get());
    cont.root->SetActive(false);
    parts.continueMenu = contView;

    // Lose: the score, a retry for a life (or with the help pack), and home.
    Menu lose = MakeMenu("LoseMenu", canvas->transform(), {900.0f, 980.0f}, nullptr);
    auto* loseView = lose.root->AddComponent<LoseMenuView>();
    loseView->tweener = lose.tweener;
    loseView->group = lose.root->AddComponent<engine::CanvasGroup>();
    engine::Transform* lw = lose.window->transform();
    // The path has to match the names "Ribbon" and "Title" given in MakeMenu; rename them in both
    // places together. The menu was made without a title row, so the view is free to set this
    // text.
    loseView->titleText = lose.window->transform()->Find("Ribbon/Title")->gameObject()->GetComponent<engine::Text>();
    GameObject* sad = UiBuilder::Rect("Sad", lw, TOP, CENTER, {0.0f, -290.0f}, {230.0f, 230.0f})->gameObject();
    UiBuilder::AddImage(sad, "Icons/CharactersCrying/Fox", Color::white(), false)->SetRaycastTarget(false);
    // The character the level picked cries here, not always the fox.
    sad->AddComponent<CharacterCryingFace>();
    // The message has no table row and starts empty. Wrapping is on because it can take more than
    // one line, unlike the button labels.
    GameObject* message = UiBuilder::Rect("Message", lw, CENTER, CENTER, {0.0f, 20.0f}, {760.0f, 140.0f})->gameObject();
    loseView->messageText = Label(message, "", UiBuilder::BODY_FONT, 44, UiBuilder::Ink(), 0.0f);
    loseView->messageText->SetWordWrap(true);
    GameObject* loseScore = UiBuilder::Rect("Score", lw, CENTER, CENTER, {0.0f, -90.0f}, {600.0f, 90.0f})->gameObject();
    loseView->txtLoseLevelScore = Label(loseScore, "0", "ComicNeue-Bold", 80, Color::FromBytes(0xFF, 0xD8, 0x4A), 6.0f);
    loseView->retryButton = WideButton(lw, "Retry", "UI/Buttons/Green", {0.0f, -240.0f}, {600.0f, 160.0f}, "ID_RETRY",
                                       "Icons/Life");
    engine::Text* helpPrice = nullptr;
    // Like the gem and pack buttons, this one has no row, and its price label goes to the view. At
    // y = -400 and 140 high, its top is at -330, 10 below the bottom of Retry.
    loseView->helpButton = WideButton(lw, "RetryHelp", "UI/Buttons/Orange", {0.0f, -400.0f}, {600.0f, 140.0f}, nullptr,
                                      "Boosters/Icons/Bomb", &helpPrice);
    loseView->helpPriceText = helpPrice;
    loseView->closeButton = CloseButton(lw);
    AnswersBackKey(loseView->closeButton.get());
    lose.root->SetActive(false);
    parts.loseMenu = loseView;
}
