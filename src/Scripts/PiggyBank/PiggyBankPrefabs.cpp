/*
 * Builds the gold bank's four screens and its map button in code, and hands the parts to the
 * components that drive them. The screen builders work as prefab factories: Register passes their
 * addresses to Resources, and each returns a finished screen under the given parent. Texts left
 * empty here are reached later through the component's fields. BuildMapButton is called directly
 * and registers the prefabs before it builds. The tap handlers written here and the pulse hold a
 * Ref and test it before use, since both run after the builder has returned.
 */
#include "Scripts/PiggyBank/PiggyBankPrefabs.h"

#include "Scripts/Home/PopupPanels.h"
#include "Scripts/PiggyBank/GoldPiggyBankButton.h"
#include "Scripts/PiggyBank/GoldPiggyBankDoubleUp.h"
#include "Scripts/PiggyBank/GoldPiggyBankUI.h"
#include "Scripts/PiggyBank/OfferScreenParts.h"
#include "Scripts/PiggyBank/PiggyBankEventUI.h"
#include "Scripts/PiggyBank/PiggyBreakAnimation.h"
#include "Scripts/RewardScreenParts.h"
#include "ZorvLib/Lib/Helper/UiBuilder.h"
#include "ZorvLib/Lib/Localization/TableText.h"
#include "ZorvLib/Lib/Localization/ZorvText.h"
#include "ZorvLib/Lib/Tween/PlaneTweener.h"
#include "ZorvLib/Lib/UI/Buttons/ZorvButtonInteractable.h"
#include "ZorvLib/Lib/UI/Buttons/ZorvEscapeButton.h"
#include "ZorvLib/Lib/UI/Widgets/ProgressBar_Controller.h"
#include "engine/components/Tween.h"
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

/// A piggy-bank screen's frame, under the bank's title.
template <class T>
ScreenFrame<T> Screen(engine::Transform* parent, const char* name, Vec2 size) {
    return RewardScreenParts::Screen<T>({.parent = parent, .name = name, .size = size, .titleRow = "ID_PIGGY"});
}

/// A slow pulse that draws the eye (the tutorial's pointer, the full bank).
void Pulse(GameObject* go, float scale) {
    // Each round starts again from scale 1, so whatever the scale was before, a round runs from 1
    // to `scale` and back and no error builds up over many rounds.
    go->transform()->SetLocalScale({1.0f, 1.0f, 1.0f});
    // The two callbacks fire after half a second each, and the object may have been destroyed by
    // then; a raw pointer captured here would dangle.
    engine::Ref<GameObject> ref = go;
    engine::Tween::Scale(go, {scale, scale, 1.0f}, 0.5f).Ease(engine::Ease::SineInOut).Unscaled().OnComplete([ref, scale] {
        if (!ref) return;
        engine::Tween::Scale(ref.get(), {1.0f, 1.0f, 1.0f}, 0.5f).Ease(engine::Ease::SineInOut).Unscaled().OnComplete(
            [ref, scale] {
                // The next round is started from the end of this one, so the pulse goes on while
                // the object lives: 0.5 s up and 0.5 s down, one second a round.
                if (ref) Pulse(ref.get(), scale);
            });
    });
}

/// A pointing hand that bobs towards what it points at.
GameObject* Pointer(engine::Transform* parent, Vec2 anchor, Vec2 position, float size) {
    engine::Image* hand = Parts::Picture(parent, "Pointer", "PiggyBank/Hand", anchor, position, {size, size});
    Pulse(hand->gameObject(), 1.15f);
    return hand->gameObject();
}

GameObject* BuildBankScreen(engine::Transform* parent) {
    const auto screen = Screen<GoldPiggyBankUI>(parent, GoldPiggyBankUI::PREFAB_NAME, {920.0f, 1240.0f});
    engine::Transform* w = screen.window->transform();
    GoldPiggyBankUI* ui = screen.ui;
    ui->tweenMe = screen.tweener;
    engine::Ref<GoldPiggyBankUI> ref = ui;

    ui->closeButton = screen.CloseButton(RewardScreenParts::Call(ui, &GoldPiggyBankUI::ClosePopUp))->gameObject();

    Parts::Picture(w, "Glow", "Effects/Rays", CENTRE, {0.0f, 250.0f}, {620.0f, 620.0f})->SetColor({1, 1, 1, 0.55f});
    Parts::Picture(w, "Bank", "PiggyBank/Bank", CENTRE, {0.0f, 240.0f}, {480.0f, 480.0f});
    engine::Image* badge = Parts::Picture(w, "Badge", "Icons/Coin", CENTRE, {255.0f, 390.0f}, {190.0f, 190.0f});
    ui->badgeCoinCountTxt = Parts::Label(badge->transform(), "Count", "", UiBuilder::NUMBER_FONT, 40, WHITE, CENTRE,
                                         {0.0f, -4.0f}, {170.0f, 120.0f}, 4.0f);

    engine::Text* barText = nullptr;
    // Bar hands its text back through `barText`, so the pointer is good only after this call and
    // is copied into the screen afterwards.
    ui->progressBarController = Parts::Bar(w, "Progress", CENTRE, {0.0f, -40.0f}, {700.0f, 84.0f}, &barText);
    ui->progressBarTxt = barText;
    ui->messageTxt = Parts::Label(w, "Message", "", UiBuilder::BODY_FONT, 46, PopupPanels::BodyInk(), CENTRE,
                                  {0.0f, -190.0f}, {780.0f, 190.0f}, 0.0f);

    // No text row is passed, because this button carries two lines of its own: the label 28 above
    // its centre and the price 30 below.
    auto* play = Parts::TextButton(w, "BreakButton", "UI/Buttons/Green", {0.5f, 0.0f}, {0.0f, 190.0f},
                                   {560.0f, 170.0f}, nullptr, [ref] {
                                       if (ref) ref->BreakPiggy();
                                   });
    Parts::RowLabel(play->transform(), "Label", "ID_PIGGY_BREAK", UiBuilder::TITLE_FONT, 52, WHITE, CENTRE,
                    {0.0f, 28.0f}, {480.0f, 70.0f}, 5.0f);
    ui->priceTxt = Parts::Label(play->transform(), "Price", "", UiBuilder::NUMBER_FONT, 44, WHITE, CENTRE,
                                {0.0f, -30.0f}, {480.0f, 60.0f}, 4.0f);
    ui->playbtn = play->gameObject();

    // Takes the same anchor, offset and size as the break button, so the two cover each other and
    // a change to one button's place has to be made to the other too. It has no tap handler.
    auto* locked = Parts::TextButton(w, "LockedButton", "UI/Buttons/Grey", {0.5f, 0.0f}, {0.0f, 190.0f},
                                     {560.0f, 170.0f}, nullptr, nullptr);
    Parts::Picture(locked->transform(), "Lock", "Icons/Lock", CENTRE, {-170.0f, 4.0f}, {100.0f, 100.0f});
    Parts::RowLabel(locked->transform(), "Label", "ID_PIGGY_BREAK", UiBuilder::TITLE_FONT, 56, WHITE, CENTRE,
                    {40.0f, 6.0f}, {340.0f, 110.0f}, 5.0f);
    ui->btnLocked = locked->gameObject();

    auto* notNow = Parts::TextButton(w, "NotNowButton", "UI/Buttons/Red", {0.5f, 0.0f}, {0.0f, 50.0f},
                                     {380.0f, 110.0f}, "ID_NOT_NOW", [ref] {
                                         if (ref) ref->ClosePopUp();
                                     });
    ui->notNow = notNow->gameObject();
    notNow->gameObject()->SetActive(false);

    GameObject* tutorial = UiBuilder::Stretch("TutorialOverlay", w)->gameObject();
    Pointer(tutorial->transform(), {0.5f, 0.0f}, {250.0f, 120.0f}, 170.0f);
    ui->tutorialOverlay = tutorial;
    tutorial->SetActive(false);
    return screen.Sleep();
}

GameObject* BuildBreakScreen(engine::Transform* parent) {
    GameObject* root = PopupPanels::Root(PiggyBreakAnimation::PREFAB_NAME, parent);
    // The break takes the whole screen; nothing under it answers a tap.
    GameObject* stage = UiBuilder::Rect("Stage", root->transform(), CENTRE, CENTRE, {0.0f, 80.0f}, {700.0f, 700.0f})
                            ->gameObject();
    auto* screen = root->AddComponent<PiggyBreakAnimation>();
    screen->tweener = PopupPanels::Tweener(root, stage);
    Parts::Picture(stage->transform(), "Rays", "Effects/Rays", CENTRE, {0.0f, 0.0f}, {760.0f, 760.0f})
        ->SetColor({1, 1, 1, 0.7f});
    // A plain rect and no picture: PiggyBreakAnimation::Play scales this object, and both bank
    // pictures are its children, so they jolt and grow as one.
    engine::RectTransform* bank = UiBuilder::Rect("Bank", stage->transform(), CENTRE, CENTRE, {}, {560.0f, 560.0f});
    screen->skeletonGraphic = bank;
    // Whole and broken share one place and size, so Play can swap them by switching one on and the
    // other off without a shift; the whole one is on at the start.
    screen->wholeBank = Parts::Picture(bank, "Whole", "PiggyBank/Bank", CENTRE, {}, {560.0f, 560.0f})->gameObject();
    screen->brokenBank = Parts::Picture(bank, "Broken", "PiggyBank/Broken", CENTRE, {}, {560.0f, 560.0f})->gameObject();
    screen->brokenBank->SetActive(false);
    // An empty marker: only its position counts, 60 above the stage's centre, and nothing is drawn
    // at it.
    screen->positionReference = UiBuilder::Rect("GemsFrom", stage->transform(), CENTRE, CENTRE, {0.0f, 60.0f},
                                                {10.0f, 10.0f});
    root->SetActive(false);
    return root;
}

// No component of its own is added to this screen: its texts are fixed rows and its close button
// is given no callback, so nothing has to be filled in after the build.
GameObject* BuildInfoScreen(engine::Transform* parent) {
    const PopupFrame popup = RewardScreenParts::Popup(
        {.parent = parent, .name = PiggyBankPrefabs::INFO_POPUP, .size = {900.0f, 980.0f}, .titleRow = "ID_PIGGY"});
    popup.CloseButton();
    engine::Transform* w = popup.window->transform();
    Parts::Picture(w, "Bank", "PiggyBank/Bank", CENTRE, {0.0f, 190.0f}, {360.0f, 360.0f});
    const char* lines[] = {"ID_NOTIFICATION_MESSAGE_COIN_BONANZA", "ID_PIGGY_FILL_HALF", "ID_PIGGY_COLLECT_COINS"};
    for (int i = 0; i < 3; ++i) {
        // Rows lie 120 apart from -60 down: i = 0, 1, 2 gives y = -60, -180, -300. The text line
        // uses the same formula and must change with it, or bullet and text drift apart.
        Parts::Picture(w, "Bullet" + std::to_string(i), "Icons/Coin", CENTRE, {-350.0f, -60.0f - i * 120.0f},
                       {80.0f, 80.0f});
        Parts::RowLabel(w, "Line" + std::to_string(i), lines[i], UiBuilder::BODY_FONT, 42, PopupPanels::BodyInk(),
                        CENTRE, {40.0f, -60.0f - i * 120.0f}, {660.0f, 110.0f}, 0.0f);
    }
    return popup.Sleep();
}

GameObject* BuildDoubleUp(engine::Transform* parent) {
    const auto frame = Screen<GoldPiggyBankDoubleUp>(parent, PiggyBankPrefabs::DOUBLE_UP, {900.0f, 1000.0f});
    engine::Transform* w = frame.window->transform();
    GoldPiggyBankDoubleUp* screen = frame.ui;
    screen->planeTweener = frame.tweener;
    engine::Ref<GoldPiggyBankDoubleUp> ref = screen;
    screen->closeButton = frame.CloseButton(RewardScreenParts::Call(screen, &GoldPiggyBankDoubleUp::Close));
    Parts::Picture(w, "Gem", "Icons/Gem", CENTRE, {0.0f, 220.0f}, {260.0f, 260.0f});
    Parts::Label(w, "Double", "x2", UiBuilder::TITLE_FONT, 110, Color::FromBytes(0xff, 0xd8, 0x4a), CENTRE,
                 {170.0f, 150.0f}, {220.0f, 140.0f}, 7.0f);
    engine::RectTransform* meter = UiBuilder::Rect("Meter", w, CENTRE, CENTRE, {0.0f, -20.0f}, {720.0f, 90.0f});
    UiBuilder::AddImage(meter->gameObject(), "UI/ProgressBar/Back", WHITE, true)->SetRaycastTarget(false);
    // A child of the meter, so its position counts from the bar's middle, where it starts; with a
    // bar 720 wide the ends lie at -360 and 360.
    engine::RectTransform* needle = UiBuilder::Rect("Needle", meter, CENTRE, CENTRE, {}, {70.0f, 130.0f});
    UiBuilder::AddImage(needle->gameObject(), "Icons/Star", WHITE, false)->SetRaycastTarget(false);
    screen->movingIndicator = needle;
    auto* claim = Parts::TextButton(w, "ClaimButton", "UI/Buttons/Green", {0.5f, 0.0f}, {0.0f, 300.0f},
                                    {560.0f, 160.0f}, "ID_CLAIM", [ref] {
                                        if (ref) ref->Claim();
                                    });
    Parts::Picture(claim->transform(), "Video", "Icons/Video", CENTRE, {-200.0f, 6.0f}, {90.0f, 90.0f});
    screen->claimButton = claim;
    screen->notNowButton = Parts::TextButton(w, "NotNowButton", "UI/Buttons/Red", {0.5f, 0.0f}, {0.0f, 120.0f},
                                             {380.0f, 110.0f}, "ID_NOT_NOW", [ref] {
                                                 if (ref) ref->NotNow();
                                             });
    return frame.Sleep();
}

}  // namespace

void PiggyBankPrefabs::Register() {
    // The bank screen's prefab stands for all four: it is registered along with the others below,
    // so when it is there the rest are too. A prefab registered above this line would be
    // registered again on every call.
    if (engine::Resources::HasPrefab(GoldPiggyBankUI::PREFAB_NAME)) return;
    engine::Resources::RegisterPrefab(GoldPiggyBankUI::PREFAB_NAME, &BuildBankScreen);
    engine::Resources::RegisterPrefab(PiggyBreakAnimation::PREFAB_NAME, &BuildBreakScreen);
    engine::Resources::RegisterPrefab(INFO_POPUP, &BuildInfoScreen);
    engine::Resources::RegisterPrefab(DOUBLE_UP, &BuildDoubleUp);
}

GoldPiggyBankButton* PiggyBankPrefabs::BuildMapButton(engine::Transform* canvas) {
    Register();
    // Anchored to the canvas's top left corner, 52 in and 340 down. The holder is 230 high and the
    // button takes the top 170, which leaves 60 for the bar at its foot.
    engine::RectTransform* holder =
        UiBuilder::Rect("PiggyBank", canvas, {0.0f, 1.0f}, {0.0f, 1.0f}, {52.0f, -340.0f}, {170.0f, 230.0f});
    engine::RectTransform* rect = UiBuilder::Rect("PiggyBankButton", holder, {0.5f, 1.0f}, {0.5f, 1.0f}, {},
                                                  {170.0f, 170.0f});
    UiBuilder::AddButton(rect->gameObject(), "UI/Buttons/RoundOrange");
    auto* button = rect->gameObject()->AddComponent<GoldPiggyBankButton>();
    // The root is the holder and not the button itself, so hiding it also takes the hint and the
    // progress bar away.
    button->root = holder->gameObject();
    button->emptyPiggyBank =
        Parts::Picture(rect, "Empty", "PiggyBank/Bank", CENTRE, {0.0f, 6.0f}, {140.0f, 140.0f})->gameObject();
    GameObject* full = Parts::Picture(rect, "Full", "PiggyBank/Full", CENTRE, {0.0f, 6.0f}, {150.0f, 150.0f})->gameObject();
    // Only the picture pulses, so the tappable button keeps its size; at 1.08 the picture reaches
    // 150 * 1.08 = 162, still inside the button's 170.
    Pulse(full, 1.08f);
    full->SetActive(false);
    button->fullPiggyBank = full;
    engine::RectTransform* timer =
        UiBuilder::Rect("Timer", rect, {0.5f, 0.0f}, CENTRE, {0.0f, -6.0f}, {200.0f, 60.0f});
    UiBuilder::AddImage(timer->gameObject(), "UI/Counter", WHITE, true)->SetRaycastTarget(false);
    button->timerTxt = Parts::Label(timer, "Text", "", UiBuilder::NUMBER_FONT, 34, WHITE, CENTRE, {}, {180.0f, 50.0f},
                                    3.0f);
    timer->gameObject()->SetActive(false);
    button->timerRootObj = timer->gameObject();
    // The hand lies on its side and points at the button from the right.
    GameObject* hintHolder = UiBuilder::Rect("Hint", holder, {1.0f, 1.0f}, CENTRE, {70.0f, -85.0f}, {130.0f, 130.0f})
                                 ->gameObject();
    hintHolder->transform()->SetLocalRotation(90.0f);
    // The turn is on the holder and the pulse on the hand inside it, so the two effects work on
    // separate transforms.
    Pointer(hintHolder->transform(), CENTRE, {}, 130.0f);
    GameObject* hint = hintHolder;
    hint->SetActive(false);
    button->tutorialObj = hint;

    // The bank's progress under the button; a tap tells how the bank works.
    engine::Text* barText = nullptr;
    ProgressBar_Controller* bar =
        Parts::Bar(holder, "Progress", {0.5f, 0.0f}, {0.0f, -14.0f}, {170.0f, 44.0f}, &barText);
    auto* widget = bar->gameObject()->AddComponent<PiggyBankEventUI>();
    widget->progressBar = bar;
    widget->progressBarTxt = barText;
    // Bar has to put an Image on the object it returns: the result is used without a test in the
    // next two lines.
    engine::Image* back = bar->gameObject()->GetComponent<engine::Image>();
    back->SetRaycastTarget(true);
    bar->gameObject()->AddComponent<engine::Button>()->SetTargetGraphic(back);
    auto* info = bar->gameObject()->AddComponent<Zorv::ZorvButtonInteractable>();
    engine::Ref<PiggyBankEventUI> widgetRef = widget;
    info->AddOnClick([widgetRef] {
        if (widgetRef) widgetRef->ShowPiggyBankInfoUI();
    });
    return button;
}
