/*
 * Puts the home scene together from code: first the prefabs and the managers that outlive the
 * scene, then the popup canvas, then the home canvas with its counters, sign-in area and play
 * area. The helpers build one piece each and return what the caller must still wire up. HomeCanvas
 * is the hub: it receives the two menu groups and answers the Play and connect buttons. Other
 * buttons get a component of their own, except settings, whose click opens the panel that
 * PopupCanvas made.
 */
#include "Scenes/HomeScene.h"

#include <string>

#include "Scenes/GameSceneWarmUp.h"
#include "Scenes/ShopScreens.h"
#include "Marrowby/Starter/AchievementsButton.h"
#include "Marrowby/Starter/LeaderboardButton.h"
#include "Scenes/SignInScreen.h"
#include "Scenes/RecordingScreens.h"
#include "Scenes/SocialScreens.h"
#include "Scenes/SocialWidgets.h"
#include "Scripts/Help/HelpPanelPrefab.h"
#include "Scripts/Help/HelpScreenUI.h"
#include "Scripts/Help/HelpScreenUIButton.h"
#include "Scripts/Home/HomeCanvas.h"
#include "Scripts/Language/CurrentLanguage.h"
#include "Scripts/LifeTimer.h"
#include "Scripts/Language/LanguagePanelPrefab.h"
#include "Scripts/Language/LanguagePopup.h"
#include "Scripts/Language/LanguageUIButton.h"
#include "Scripts/Music/BgMusicManager.h"
#include "Scripts/Settings/SettingsPanelPrefab.h"
#include "Scripts/Shop/BuyDiamondButton.h"
#include "Scripts/Shop/BuyLifeButton.h"
#include "Scripts/Shop/GemCounter.h"
#include "Scripts/TesterTool/DebugTools.h"
#include "ZorvLib/Lib/Helper/QuitGame.h"
#include "ZorvLib/Lib/Helper/UiBuilder.h"
#include "ZorvLib/Lib/Localization/TableText.h"
#include "ZorvLib/Lib/Localization/UnicodeManualText.h"
#include "ZorvLib/Lib/Localization/ZorvText.h"
#include "ZorvLib/Lib/Tween/PlaneTweener.h"
#include "ZorvLib/Lib/UI/Buttons/ZorvButtonInteractable.h"
#include "ZorvLib/Lib/UI/Canvas/SetCanvasSetting.h"
#include "ZorvLib/Lib/UI/DragDrop/Dialogs/ZorvDialog.h"
#include "ZorvLib/Lib/UI/DragDrop/Dialogs/ZorvDialogPrefabs.h"
#include "ZorvLib/Lib/UI/Motion/RotatePendulum.h"
#include "ZorvLib/Lib/UI/Motion/RotatingBackground.h"
#include "ZorvSocial/UIHelper/LoginStateSwitch.h"
#include "ZorvSocial/UIHelper/MyPhotoButton.h"
#include "engine/components/Tween.h"
#include "engine/core/GameObject.h"
#include "engine/scene/Resources.h"
#include "engine/ui/AspectRatioFitter.h"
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

// These three serve as anchors and as pivots. Anchor BOTTOM with pivot TOP, for instance, hangs a
// child from its parent's lower edge.
constexpr Vec2 CENTER{0.5f, 0.5f};
constexpr Vec2 TOP{0.5f, 1.0f};
constexpr Vec2 BOTTOM{0.5f, 0.0f};

// The layout of the 1080 x 1920 reference canvas, as the art's mock-up has it.
constexpr float BACKGROUND_ASPECT = 540.0f / 960.0f;
// Measured from the top edge to the logo's centre, so the logo covers 240 to 700 units down. The
// life timer above it ends at 230 and the sign-in area below starts at 740.
constexpr Vec2 LOGO_POSITION{0.0f, -470.0f};
constexpr Vec2 LOGO_SIZE{1000.0f, 460.0f};
constexpr Vec2 RAYS_POSITION{0.0f, -140.0f};
constexpr float RAYS_SIZE = 480.0f;
constexpr Vec2 BUBBLE_POSITION{0.0f, -120.0f};
constexpr float BUBBLE_SIZE = 200.0f;
// Measured from the bottom edge to the button's centre: Play covers 392 to 620 units up, clear of
// the round buttons, which end at 332.
constexpr Vec2 PLAY_POSITION{0.0f, 506.0f};
constexpr Vec2 PLAY_SIZE{560.0f, 228.0f};
// With a size of 192 the round buttons cover 140 to 332 units up. Their captions, 70 high around
// 92, end at 127, just below them.
constexpr float ROUND_BUTTON_Y = 236.0f;
// The captions are 300 wide, so this pitch keeps neighbours apart by 4 units. A smaller pitch
// needs narrower captions.
constexpr float ROUND_BUTTON_PITCH = 304.0f;
constexpr float ROUND_BUTTON_SIZE = 192.0f;
constexpr float ROUND_ICON_SIZE = 112.0f;
constexpr float CAPTION_Y = 92.0f;
constexpr float LOGIN_BUTTON_Y = 0.0f;
constexpr float LOGIN_BUTTON_PITCH = 270.0f;
constexpr float LOGIN_BUTTON_SIZE = 120.0f;
constexpr float LOGIN_ICON_SIZE = 72.0f;
// Narrower than the pitch, so that long captions shrink rather than run into each other.
constexpr float LOGIN_CAPTION_WIDTH = 250.0f;
constexpr Vec2 COUNTER_SIZE{400.0f, 128.0f};
// Given as distances into the screen. Counter flips the signs to suit the corner.
constexpr Vec2 COUNTER_MARGIN{40.0f, 48.0f};
constexpr Vec2 LIFE_TIMER_SIZE{300.0f, 60.0f};
constexpr Vec2 TESTER_BUTTON_SIZE{120.0f, 120.0f};
constexpr const char* LIFE_ICON = "Icons/Life";
constexpr const char* INFINITE_LIFE_ICON = "Icons/InfiniteLife";

// The dark green outline of the white Play label.
Color PlayInk() { return Color::FromBytes(19, 90, 12); }

// Adds a picture that keeps its proportions and ignores taps, so an icon on a button doesn't take
// the tap meant for the button.
engine::Image* Picture(GameObject* go, const char* sprite) {
    engine::Image* image = UiBuilder::AddImage(go, sprite, Color::white(), false);
    image->SetPreserveAspect(true);
    image->SetRaycastTarget(false);
    return image;
}

void Background(engine::Transform* canvas) {
    GameObject* go = UiBuilder::Rect("Background", canvas, CENTER, CENTER, {0.0f, 0.0f}, {1080.0f, 1920.0f})
                         ->gameObject();
    UiBuilder::AddImage(go, "Home/Background", Color::white(), false)->SetRaycastTarget(false);
    // Taller or wider screens see more sky or grass, never a squashed picture.
    auto* fitter = go->AddComponent<engine::AspectRatioFitter>();
    // The ratio is set before the mode that uses it. On a canvas of 1080 x 2400 the picture grows
    // to 1350 x 2400, and 135 units fall off each side.
    fitter->SetAspectRatio(BACKGROUND_ASPECT);
    fitter->SetAspectMode(engine::AspectMode::EnvelopeParent);
}

/// A counter bar of the top corners: its icon and its count label.
struct CounterBar {
    // The bar's own object carries the button and the shop component, so the whole bar can be
    // tapped.
    engine::RectTransform* bar;
    // Only the life bar uses this: LifeTimer needs the image to switch between the normal and the
    // infinite heart.
    engine::Image* icon;
    engine::Text* label;
};

// Builds the bar without text or behaviour, which GemBar and LifeBar add.
CounterBar Counter(engine::Transform* canvas, bool left, const char* icon) {
    // The same corner is anchor and pivot, so the margin runs from the screen's corner to the
    // bar's. Upwards is positive, hence the left bar sits at (40, -48) and the right one at (-40,
    // -48).
    const Vec2 corner = left ? Vec2{0.0f, 1.0f} : Vec2{1.0f, 1.0f};
    const Vec2 position = left ? Vec2{COUNTER_MARGIN.x, -COUNTER_MARGIN.y} : Vec2{-COUNTER_MARGIN.x, -COUNTER_MARGIN.y};
    auto* bar = UiBuilder::Rect(left ? "Lives" : "Gems", canvas, corner, corner, position, COUNTER_SIZE);
    UiBuilder::AddImage(bar->gameObject(), "UI/Counter", Color::white(), false)->SetRaycastTarget(false);
    engine::Image* picture =
        Picture(UiBuilder::Rect("Icon", bar, {0.0f, 0.5f}, CENTER, {56.0f, 0.0f}, {136.0f, 136.0f})->gameObject(), icon);
    // Shifted right of the middle to leave room for the icon.
    auto* labelRect = UiBuilder::Rect("Count", bar, CENTER, CENTER, {left ? 40.0f : 52.0f, 2.0f}, {260.0f, 100.0f});
    engine::Text* label = UiBuilder::AddText(labelRect->gameObject(), "", UiBuilder::BODY_FONT, 60, Color::white(),
                                             TextAnchor::MiddleCenter, 4);
    return {bar, picture, label};
}

void GemBar(engine::Transform* canvas) {
    const CounterBar gems = Counter(canvas, false, "Icons/Gem");
    // Goes on the label's object, beside the Text that Counter has already added.
    gems.label->gameObject()->AddComponent<GemCounter>();
    // Tapping a counter opens its shop.
    UiBuilder::AddButton(gems.bar->gameObject(), "UI/Counter");
    gems.bar->gameObject()->AddComponent<BuyDiamondButton>();
}

/// The lives, with the countdown to the next life (or "Full") under the bar; its tick brings lives back.
void LifeBar(engine::Transform* canvas) {
    const CounterBar lives = Counter(canvas, true, LIFE_ICON);
    // Hangs from the bar's lower edge, overlapping it by 6 units, and sits 40 to the right like
    // the count above it.
    auto* timerRect = UiBuilder::Rect("Timer", lives.bar, BOTTOM, TOP, {40.0f, 6.0f}, LIFE_TIMER_SIZE);
    UiBuilder::AddText(timerRect->gameObject(), "", UiBuilder::BODY_FONT, 44, Color::white(), TextAnchor::MiddleCenter,
                       4);
    UiBuilder::AddButton(lives.bar->gameObject(), "UI/Counter");
    lives.bar->gameObject()->AddComponent<BuyLifeButton>();
    auto* timer = lives.bar->gameObject()->AddComponent<LifeTimer>();
    // Both text components are added to objects that already hold a Text, and LifeTimer gets the
    // components rather than the plain labels.
    timer->lifeCountText = lives.label->gameObject()->AddComponent<ZorvText>();
    timer->lifeTimerText = timerRect->gameObject()->AddComponent<UnicodeManualText>();
    timer->heartIcon = lives.icon;
    // The same sprite the bar was built with, so the timer can put it back after showing the
    // infinite one.
    timer->normalIcon = LIFE_ICON;
    timer->infiniteIcon = INFINITE_LIFE_ICON;
}

// The rays are made before the bubble so that they lie behind it. Their centres are 20 units
// apart.
void Centrepiece(engine::Transform* canvas) {
    GameObject* logo = UiBuilder::Rect("Logo", canvas, TOP, CENTER, LOGO_POSITION, LOGO_SIZE)->gameObject();
    Picture(logo, "Home/Logo");

    GameObject* rays =
        UiBuilder::Rect("Rays", canvas, CENTER, CENTER, RAYS_POSITION, {RAYS_SIZE, RAYS_SIZE})->gameObject();
    Picture(rays, "Effects/Rays");
    rays->AddComponent<Zorv::RotatingBackground>()->rotationSpeed = 12.0f;

    GameObject* bubble =
        UiBuilder::Rect("MagicBubble", canvas, CENTER, CENTER, BUBBLE_POSITION, {BUBBLE_SIZE, BUBBLE_SIZE})
            ->gameObject();
    Picture(bubble, "Bubbles/Magic");
    auto* sway = bubble->AddComponent<RotatePendulum>();
    sway->rotationSpeed = 8.0f;
    sway->maxRotation = 8.0f;
    // A slow breath, so the screen reads as alive while the player decides.
    engine::Tween::Scale(bubble, {1.06f, 1.06f, 1.0f}, 1.1f).Ease(engine::Ease::SineInOut).Unscaled().Repeat(-1, true);
}

/// A round button with its icon and a caption under it; answers its object.
GameObject* RoundButton(engine::Transform* area, const std::string& name, float x, const char* sprite,
                        const char* icon) {
    // Anchored to the bottom edge but placed by its centre, so x = 0 is the middle of the row.
    GameObject* go = UiBuilder::Rect(name, area, BOTTOM, CENTER, {x, ROUND_BUTTON_Y},
                                     {ROUND_BUTTON_SIZE, ROUND_BUTTON_SIZE})->gameObject();
    UiBuilder::AddButton(go, sprite);
    Picture(UiBuilder::Rect("Icon", go->transform(), CENTER, CENTER, {0.0f, 2.0f}, {ROUND_ICON_SIZE, ROUND_ICON_SIZE})
                ->gameObject(),
            icon);
    // The button does nothing yet; the caller adds the component or click handler that gives it a
    // purpose.
    return go;
}

// Makes the caption without words and returns its Text, because the source differs: most callers
// add a TableText row, the language button adds CurrentLanguage.
engine::Text* Caption(engine::Transform* area, const std::string& name, float x) {
    auto* rect = UiBuilder::Rect(name, area, BOTTOM, CENTER, {x, CAPTION_Y}, {300.0f, 70.0f});
    engine::Text* text = UiBuilder::AddText(rect->gameObject(), "", UiBuilder::BODY_FONT, 44, Color::white(),
                                            TextAnchor::MiddleCenter, 4);
    // With wrapping off, a long translation shrinks from 44 down to 24 on one line instead of
    // breaking into a second.
    text->SetBestFit(true, 24, 44);
    text->SetWordWrap(false);
    return text;
}

/// The caption under a button of the sign-in area.
void LoginCaption(engine::Transform* button, const char* row) {
    auto* rect = UiBuilder::Rect("Caption", button, BOTTOM, TOP, {0.0f, 0.0f}, {LOGIN_CAPTION_WIDTH, 48.0f});
    engine::Text* text = UiBuilder::AddText(rect->gameObject(), "", UiBuilder::BODY_FONT, 32, Color::white(),
                                            TextAnchor::MiddleCenter, 3);
    text->SetBestFit(true, 18, 32);
    text->SetWordWrap(false);
    // Added after the Text on the same object; `row` names the entry of the text table to show.
    rect->gameObject()->AddComponent<TableText>(row);
}

// Small round buttons side by side in the sign-in area, each with its caption below.
GameObject* LoginButton(engine::Transform* area, const std::string& name, float x, const char* sprite, const char* icon,
                        const char* caption) {
    // Placed around the centre of the sign-in area, unlike RoundButton, which measures from the
    // bottom.
    GameObject* go =
        UiBuilder::Rect(name, area, CENTER, CENTER, {x, LOGIN_BUTTON_Y}, {LOGIN_BUTTON_SIZE, LOGIN_BUTTON_SIZE})
            ->gameObject();
    UiBuilder::AddButton(go, sprite);
    Picture(UiBuilder::Rect("Icon", go->transform(), CENTER, CENTER, {0.0f, 2.0f}, {LOGIN_ICON_SIZE, LOGIN_ICON_SIZE})
                ->gameObject(),
            icon);
    // A child of the button, so it moves and hides with it. The connect button relies on this when
    // the photo replaces it.
    LoginCaption(go->transform(), caption);
    return go;
}

void LoginButtons(engine::RectTransform* area, HomeCanvas* home) {
    GameObject* social = LoginButton(area, "SocialLoginButton", -LOGIN_BUTTON_PITCH, "UI/Buttons/RoundBlue",
                                     "Icons/Friends", "ID_CONNECT");
    // The handler keeps a Ref and tests it on each click, so it does nothing if the home canvas
    // has gone.
    engine::Ref<HomeCanvas> homeRef = home;
    social->AddComponent<Zorv::ZorvButtonInteractable>()->AddOnClick([homeRef] {
        if (homeRef) homeRef->ShowFbConnectInfo();
    });
    // Once signed in, the player's own photo takes the connect button's place; a tap asks for what is still
    // missing (the game service, the friends permission).
    MyPhotoButton* photo = SocialWidgets::BuildPhotoButton(area, "MyPhotoButton", CENTER, {-LOGIN_BUTTON_PITCH,
                                                           LOGIN_BUTTON_Y}, LOGIN_BUTTON_SIZE);
    LoginCaption(photo->transform(), "ID_LEVEL");
    // The connect button and the photo share one place, at x = -270, so only one of them should be
    // active. Both fields must be set before Refresh, which applies the current sign-in state at
    // once.
    auto* state = area->gameObject()->AddComponent<LoginStateSwitch>();
    state->loggedOut = social;
    state->loggedIn = photo->gameObject();
    state->Refresh();
    // Made before the leaderboard button, whose component needs a pointer to it.
    GameObject* achievements =
        LoginButton(area, "AchievementsButton", 0.0f, "UI/Buttons/RoundOrange", "Icons/WinnerCrown", "ID_ACHIEVE");
    achievements->AddComponent<AchievementsButton>();
    GameObject* leaderboard = LoginButton(area, "LeaderboardButton", LOGIN_BUTTON_PITCH, "UI/Buttons/RoundPurple",
                                          "Icons/Leaderboard", "ID_LEADER");
    auto* board = leaderboard->AddComponent<LeaderboardButton>();
    board->defaultIcon = "Icons/Leaderboard";
    board->defaultAchievementButton = achievements;
    // Finds the child by the name LoginButton gave it. Renaming it there would leave the board's
    // image unset without any error.
    if (engine::Transform* icon = leaderboard->transform()->Find("Icon")) {
        board->image = icon->gameObject()->GetComponent<engine::Image>();
    }
}

// Carries only the settings panel, because Build writes that click handler itself. The help and
// language buttons have their own components.
struct Popups {
    engine::Ref<GameObject> settings;
};

// Needs the settings and how-to-play prefabs registered beforehand, as both are instantiated by
// name.
Popups PopupCanvas() {
    engine::Canvas* canvas =
        UiBuilder::CreateCanvas("PopupCanvas", engine::Canvas::BLOCKABLE_LAYER, HomeScene::POPUP_CANVAS_ORDER);
    canvas->gameObject()->AddComponent<SetCanvasSetting>();
    Popups popups;
    popups.settings = engine::Resources::Instantiate(SettingsPanelPrefab::NAME, canvas->transform());
    UiBuilder::Stretch("LanguagePopup", canvas->transform())->gameObject()->AddComponent<LanguagePopup>();
    UiBuilder::Stretch("HelpScreen", canvas->transform())->gameObject()->AddComponent<HelpScreenUI>();
    engine::Resources::Instantiate(HelpPanelPrefab::HOW_TO_PLAY, canvas->transform());
    SignInScreen::BuildPanel(canvas->transform());
    SocialScreens::BuildSharePanel(canvas->transform());
    return popups;
}

void PersistentManagers() {
    BgMusicManager::Create();
    // The test keeps a return to this scene from adding a second dialog. It is made without a
    // parent, so it doesn't belong to either canvas.
    if (!ZorvDialog::HasInstance()) engine::Resources::Instantiate(ZorvDialogPrefabs::DIALOG);
    ShopScreens::Ensure();
}

}  // namespace

void HomeScene::RegisterPrefabs() {
    LanguagePanelPrefab::Register();
    HelpPanelPrefab::Register();
    SettingsPanelPrefab::Register();
    // Another scene may have registered the dialogs already, so they are filed only when missing.
    if (!engine::Resources::HasPrefab(ZorvDialogPrefabs::DIALOG)) ZorvDialogPrefabs::Register();
}

void HomeScene::Build() {
    RegisterPrefabs();
    UiBuilder::RegisterArtBorders();
    // Must follow RegisterPrefabs, since the dialog is instantiated from a prefab.
    PersistentManagers();
    // Built before the home canvas because the settings button captures the panel. The popups
    // still show on top: their sort order is 100 against the home canvas's 0.
    const Popups popups = PopupCanvas();

    engine::Canvas* canvas = UiBuilder::CreateCanvas("HomeCanvas", engine::Canvas::DEFAULT_LAYER, 0);
    GameObject* root = canvas->gameObject();
    root->AddComponent<SetCanvasSetting>();
    auto* home = root->AddComponent<HomeCanvas>();
    // The back key on the home screen asks whether to leave the game.
    root->AddComponent<QuitGame>();
    engine::Transform* t = canvas->transform();

    // The background comes first, as later siblings draw over earlier ones.
    Background(t);
    Centrepiece(t);
    LifeBar(t);
    GemBar(t);

    // The sign-in area: the social login, and the game service's achievements and leaderboard.
    auto* login = UiBuilder::Rect("LoginArea", t, TOP, TOP, {0.0f, -740.0f}, {1000.0f, 120.0f});
    // The CanvasGroup lets HomeCanvas treat the whole sign-in area as one; playMenu below does the
    // same for the play area.
    home->loginMenu = login->gameObject()->AddComponent<engine::CanvasGroup>();
    LoginButtons(login, home);
    // The two share buttons take the ends of the 1000-unit area, 430 from its middle, outside the
    // three sign-in buttons, which reach 330.
    SocialScreens::BuildShareButton(login, {1.0f, 0.5f}, {-70.0f, 0.0f}, 120.0f);
    RecordingScreens::BuildRecorderShareButton(login, {0.0f, 0.5f}, {70.0f, 0.0f}, 120.0f);

    // Covers the whole canvas, so the offsets of its children count from the screen's bottom edge.
    auto* area = UiBuilder::Stretch("PlayArea", t);
    home->playMenu = area->gameObject()->AddComponent<engine::CanvasGroup>();

    GameObject* play = UiBuilder::Rect("PlayButton", area, BOTTOM, CENTER, PLAY_POSITION, PLAY_SIZE)->gameObject();
    UiBuilder::AddButton(play, "UI/Buttons/Green");
    GameObject* playLabel =
        UiBuilder::Stretch("Label", play->transform(), {40.0f, 30.0f}, {40.0f, 44.0f})->gameObject();
    engine::Text* playText = UiBuilder::AddText(playLabel, "", "Lobster-Regular", 112, Color::white(),
                                                TextAnchor::MiddleCenter, 0);
    playText->SetOutline(8.0f, PlayInk());
    // Starts at 112 and may shrink to 48, so a long translation of the word stays on one line
    // inside the button.
    playText->SetBestFit(true, 48, 112);
    playText->SetWordWrap(false);
    playLabel->AddComponent<TableText>("ID_PLAY");
    engine::Ref<HomeCanvas> homeRef = home;
    play->AddComponent<Zorv::ZorvButtonInteractable>()->AddOnClick([homeRef] {
        if (homeRef) homeRef->Play();
    });

    GameObject* settings = RoundButton(area, "SettingsButton", -ROUND_BUTTON_PITCH, "UI/Buttons/RoundBlue",
                                       "Icons/Settings");
    engine::Ref<GameObject> settingsPanel = popups.settings;
    settings->AddComponent<Zorv::ZorvButtonInteractable>()->AddOnClick([settingsPanel] {
        if (!settingsPanel) return;
        // The panel is activated before its tweener is asked to show it, so the motion runs on an
        // active object. Without a tweener the panel simply appears.
        settingsPanel->SetActive(true);
        if (auto* tweener = settingsPanel->GetComponent<PlaneTweener>()) tweener->Show();
    });
    Caption(area, "SettingsCaption", -ROUND_BUTTON_PITCH)->gameObject()->AddComponent<TableText>("ID_SETTING");

    RoundButton(area, "HelpButton", 0.0f, "UI/Buttons/RoundOrange", "Icons/Info")->AddComponent<HelpScreenUIButton>();
    Caption(area, "HelpCaption", 0.0f)->gameObject()->AddComponent<TableText>("ID_HELP");

    RoundButton(area, "LanguageButton", ROUND_BUTTON_PITCH, "UI/Buttons/RoundPurple", "Icons/Language")
        ->AddComponent<LanguageUIButton>();
    // Takes CurrentLanguage instead of a fixed table row, unlike the two captions beside it.
    Caption(area, "LanguageCaption", ROUND_BUTTON_PITCH)->gameObject()->AddComponent<CurrentLanguage>();

    // Testers hold the bottom-left corner to switch tester mode.
    DebugTools::AddTesterButton(t, {0.0f, 0.0f}, TESTER_BUTTON_SIZE);
    // A fresh install's Play goes straight into level 1: its sounds and figures are read here.
    GameObject::Create("GameSceneWarmUp")->AddComponent<GameSceneWarmUp>();
    DebugTools::Build();
}
