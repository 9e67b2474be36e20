/*
 * Builds the wheel screen's object tree in code and registers the builder under the prefab's name.
 * Build makes the popup frame, lets BuildWheel add the wheel with its pointer, power bar and hint,
 * then adds the purchase panel, the footer and the sound source. The SpinWheelUI component comes
 * last, because it is handed references to the parts made before it. Showing and hiding those
 * parts at run time is left to that component and to the wheel.
 */
#include "Scripts/SpinWheelUIPrefab.h"

#include "Scripts/Audio/AudioClipNames.h"
#include "Scripts/Home/PopupPanels.h"
#include "Scripts/Music/AudioSourceOutput.h"
#include "Scripts/RewardScreenParts.h"
#include "Scripts/SpinWheelUI.h"
#include "ZorvLib/Lib/Helper/UiBuilder.h"
#include "ZorvLib/Lib/Helper/ZorvAudioSource.h"
#include "ZorvLib/Lib/Localization/ZorvText.h"
#include "ZorvLib/Lib/Tween/PlaneTweener.h"
#include "ZorvLib/Lib/UI/Buttons/ZorvButtonInteractable.h"
#include "ZorvLib/Lib/UI/Buttons/ZorvEscapeButton.h"
#include "ZorvLuckyWheel/LuckyWheelPress.h"
#include "engine/core/GameObject.h"
#include "engine/scene/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vec2;
using Parts = RewardScreenParts;
using namespace ScreenConstants;

constexpr Vec2 WINDOW{960.0f, 1500.0f};
constexpr float WHEEL = 760.0f;
// Heights are measured down from the window's top. The wheel's centre at -610 with a radius of 380
// puts its lower edge at -990, and the power bar, 64 high around -1050, begins at -1018, just
// below it.
constexpr float WHEEL_Y = -610.0f;
/// The pointer hangs from a point above the wheel's top and reaches into the rim.
constexpr Vec2 POINTER{104.0f, 140.0f};
constexpr float POINTER_ABOVE = 96.0f;
constexpr float BAR_Y = -1050.0f;
constexpr float HINT_Y = -1140.0f;
constexpr float BUY_Y = -1280.0f;
constexpr float FOOTER_Y = -1410.0f;

// Gives an object the pop-in shared by the hint, the purchase panel, the footer and the close
// button. BackOut overshoots the full size slightly before it settles.
TweenMe* ScaleTween(GameObject* go) {
    auto* tween = go->AddComponent<TweenMe>();
    tween->showEffect = TweenMe::ShowEffect::Scale0to1;
    tween->showTime = 0.25f;
    tween->closeTime = 0.2f;
    tween->enableTweenType = engine::Ease::BackOut;
    return tween;
}

// Splits the wheel into a fixed holder, which carries the LuckyWheel component, and a child
// picture that does the turning. The pointer hangs on the holder and not on the picture, so it
// stays still while the wheel spins.
Zorv::LuckyWheel* BuildWheel(GameObject* window) {
    Parts::Picture(window->transform(), "Rays", "Effects/Rays", TOP, {0.0f, WHEEL_Y}, {WHEEL + 180.0f, WHEEL + 180.0f})
        ->SetColor({1.0f, 0.95f, 0.7f, 0.55f});
    engine::RectTransform* holder = UiBuilder::Rect("Wheel", window->transform(), TOP, Parts::CENTRE,
                                                    {0.0f, WHEEL_Y}, {WHEEL, WHEEL});
    auto* wheel = holder->gameObject()->AddComponent<Zorv::LuckyWheel>();
    wheel->EnableKick = true;

    engine::RectTransform* turning = UiBuilder::Stretch("WheelImage", holder);
    engine::Image* picture = UiBuilder::AddImage(turning->gameObject(), "UI/Wheel/Wheel", Color::white(), false);
    picture->SetPreserveAspect(true);
    // The press component sits on the picture and needs this link to pass the touch on to the
    // wheel.
    turning->gameObject()->AddComponent<Zorv::LuckyWheelPress>()->wheel = wheel;
    wheel->wheelImage = turning;

    // The pivot lies at nine tenths of the height, so 126 of the pointer's 140 units hang below
    // it. Placed 96 above the wheel's top, the tip ends 30 units inside the rim.
    engine::RectTransform* pointer = UiBuilder::Rect("Pointer", holder, TOP, {0.5f, 0.9f}, {0.0f, POINTER_ABOVE},
                                                     POINTER);
    wheel->arrow = UiBuilder::AddImage(pointer->gameObject(), "UI/Wheel/Pointer", Color::white(), false);
    // The pointer overlaps the wheel and would otherwise take touches meant for it.
    wheel->arrow->SetRaycastTarget(false);

    // The hold power, under the wheel while the finger is down.
    engine::RectTransform* bar = UiBuilder::Rect("PowerBar", window->transform(), TOP, Parts::CENTRE, {0.0f, BAR_Y},
                                                 {640.0f, 64.0f});
    UiBuilder::AddImage(bar->gameObject(), "UI/ProgressBar/Back", Color::white(), false)->SetRaycastTarget(false);
    engine::RectTransform* fill = UiBuilder::Stretch("Fill", bar, {10.0f, 10.0f}, {10.0f, 10.0f});
    engine::Image* fillImage = UiBuilder::AddImage(fill->gameObject(), "UI/ProgressBar/Fill", Color::white(), false);
    fillImage->SetRaycastTarget(false);
    // A filled image shows only the part given by its fill amount: 0.5 draws the left or right
    // half. It starts at 0, an empty bar.
    fillImage->SetType(engine::ImageType::Filled);
    fillImage->SetFillMethod(engine::FillMethod::Horizontal);
    fillImage->SetFillAmount(0.0f);
    wheel->tapPowerBar = fillImage;

    // "Spin now": shown while the wheel is armed.
    engine::RectTransform* hint = UiBuilder::Rect("CanSpinHint", window->transform(), TOP, Parts::CENTRE,
                                                  {0.0f, HINT_Y}, {600.0f, 130.0f});
    UiBuilder::AddImage(hint->gameObject(), "UI/Panels/Ribbon", Color::white(), true)->SetRaycastTarget(false);
    Parts::RowLabel(hint, "Label", "ID_SPIN_NOW", UiBuilder::TITLE_FONT, 58, Color::white(), Parts::CENTRE,
                    {0.0f, 8.0f}, {440.0f, 80.0f}, 5.0f);
    wheel->canSpinHint = ScaleTween(hint->gameObject());
    return wheel;
}

}  // namespace

// Stores only the builder's address; nothing is built until the prefab is requested, so this has
// to run before the first request by name.
void SpinWheelUIPrefab::Register() { engine::Resources::RegisterPrefab(NAME, &Build); }

GameObject* SpinWheelUIPrefab::Build(engine::Transform* parent) {
    const PopupFrame popup = Parts::Popup(
        {.parent = parent, .name = NAME, .size = WINDOW, .titleRow = "ID_MAGIC_WHEEL", .wake = PopupWake::AtOpening});
    GameObject* root = popup.root;
    GameObject* window = popup.window;

    Zorv::LuckyWheel* wheel = BuildWheel(window);

    // The button sits inside a panel of its own, and the tween is on the panel. SpinWheelUI
    // switches the panel's object on and off, which takes the label, gem and price along.
    GameObject* buyPanel = UiBuilder::Rect("BuySpin", window->transform(), TOP, Parts::CENTRE, {0.0f, BUY_Y},
                                           {560.0f, 160.0f})->gameObject();
    GameObject* buy = Parts::ButtonObject(buyPanel->transform(), "Button", "UI/Buttons/Green", Parts::CENTRE,
                                          {0.0f, 0.0f}, {560.0f, 160.0f});
    Parts::RowLabel(buy->transform(), "Label", "ID_BUY", UiBuilder::TITLE_FONT, 64, Color::white(), {0.0f, 0.5f},
                    {150.0f, 8.0f}, {240.0f, 100.0f}, 5.0f);
    // The gem and the price are placed from the right edge and the label from the left: on the 560
    // wide button their centres fall at 360, 470 and 150.
    Parts::Picture(buy->transform(), "Gem", "Icons/Gem", {1.0f, 0.5f}, {-200.0f, 6.0f}, {96.0f, 96.0f});
    ZorvText* price = Parts::Label(buy->transform(), "Price", UiBuilder::NUMBER_FONT, 64, Color::white(),
                                   {1.0f, 0.5f}, {-90.0f, 6.0f}, {130.0f, 100.0f}, 5.0f);
    TweenMe* buyTween = ScaleTween(buyPanel);

    GameObject* footer = UiBuilder::Rect("Footer", window->transform(), TOP, Parts::CENTRE, {0.0f, FOOTER_Y},
                                         {820.0f, 90.0f})->gameObject();
    UiBuilder::AddImage(footer, "UI/Panels/Inner", Color::white(), true)->SetRaycastTarget(false);
    ZorvText* countdown = Parts::Label(footer->transform(), "NextFreeSpin", UiBuilder::BODY_FONT, 44,
                                       PopupPanels::BodyInk(), Parts::CENTRE, {0.0f, 0.0f}, {780.0f, 80.0f}, 0.0f);
    TweenMe* footerTween = ScaleTween(footer);
    // Starts inactive because ZorvUpdate plays the opening tween only when it finds the footer
    // inactive.
    footer->SetActive(false);

    Zorv::ZorvEscapeButton* close = popup.CloseButton();
    // The returned tween is not kept: SpinWheelUI looks it up on the close button's object in
    // Awake.
    ScaleTween(close->gameObject());

    auto* output = root->AddComponent<AudioSourceOutput>();
    auto* sound = root->AddComponent<ZorvAudioSource>();
    sound->binding = ZorvAudioSource::SettingBinding::SOUND;
    sound->SetSource(output);

    auto* ui = root->AddComponent<SpinWheelUI>();
    // Awake subscribes to the wheel's events and finds the close button's tween through these
    // fields, so they must be filled before it runs.
    ui->wheel = wheel;
    ui->buySpinButton = buyTween;
    ui->buySpinPrice = price;
    ui->nextFreeSpinText = countdown;
    ui->footer = footerTween;
    ui->closeBtn = close->GetComponent<engine::Button>();
    ui->sound = sound;
    ui->tickClip = engine::AudioSource::LoadClip(AudioClipNames::ResourcePath("wheelTick"));
    ui->winClip = engine::AudioSource::LoadClip(AudioClipNames::ResourcePath("wheelWin"));
    engine::Ref<SpinWheelUI> screen(ui);
    // The click handler holds a checked reference, so a click after the screen is gone does
    // nothing.
    buy->AddComponent<Zorv::ZorvButtonInteractable>()->AddOnClick([screen] {
        if (screen) screen->BuySpinClicked();
    });
    return root;
}
