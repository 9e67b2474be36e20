/*
 * Builds the whole coin flight in one call and hands back the effect component with its references
 * filled in. The effect sits on a stretched host, and all the visible parts hang under a blocker
 * that is switched off at the end, so the caller gets a finished screen that is not yet showing.
 * Positions are offsets from the centre, and the flight curves are worked out from the same
 * constants that place the coins.
 */
#include "Scripts/PiggyBank/PiggyCoinEffectScreen.h"

#include <string>

#include "Scripts/Home/PopupPanels.h"
#include "Scripts/PiggyBank/OfferScreenParts.h"
#include "Scripts/PiggyBank/PiggyBankCoinEffectUI.h"
#include "Scripts/ScoreText/ScoreText.h"
#include "ZorvLib/Lib/Helper/UiBuilder.h"
#include "ZorvLib/Lib/Localization/ZorvText.h"
#include "ZorvLib/Lib/Tween/PlaneTweener.h"
#include "ZorvLib/Lib/Tween/TweenMe.h"
#include "ZorvLib/Lib/UI/Widgets/ProgressBar_Controller.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vec2;
using engine::Vec3;
using Parts = OfferScreenParts;
constexpr Vec2 CENTRE = OfferScreenParts::CENTRE;

/// Where the won coins wait and where the bank's slot is (canvas units from the centre).
constexpr Vec3 COINS_AT{0.0f, 560.0f, 0.0f};
constexpr Vec3 SLOT_AT{-10.0f, 40.0f, 0.0f};

// Gives the bank window and the message the same pop: scale up from 0 in 0.3 s and back down in
// 0.25 s, with the Back easing overshooting at the large end. Each call adds a new TweenMe, so
// call it once per object.
TweenMe* ScaleTween(GameObject* go) {
    auto* tween = go->AddComponent<TweenMe>();
    tween->showEffect = TweenMe::ShowEffect::Scale0to1;
    tween->showTime = 0.3f;
    tween->closeTime = 0.25f;
    tween->timeIndependent = false;
    tween->enableTweenType = engine::Ease::BackOut;
    tween->disableTweenType = engine::Ease::BackIn;
    return tween;
}

}  // namespace

PiggyBankCoinEffectUI* PiggyCoinEffectScreen::Build(engine::Transform* panels) {
    GameObject* host = UiBuilder::Stretch("PiggyBankCoinEffect", panels)->gameObject();
    auto* effect = host->AddComponent<PiggyBankCoinEffectUI>();

    // The blocker is a child of the host, so it can be switched on and off while the object
    // carrying the effect component stays active.
    GameObject* blocker = PopupPanels::Root("Blocker", host->transform());
    effect->blockerCanvas = blocker;
    engine::Transform* b = blocker->transform();

    // The bank's window, and the message under it: the fade-out lets the message go a second after the window.
    engine::RectTransform* bankPanel = UiBuilder::Rect("BankPanel", b, CENTRE, CENTRE, {0.0f, 60.0f}, {820.0f, 760.0f});
    // The pictures are decoration and opt out of raycasts, so they do not catch touches
    // themselves.
    UiBuilder::AddImage(bankPanel->gameObject(), "UI/Panels/Panel", Color::white(), true)->SetRaycastTarget(false);
    ScaleTween(bankPanel->gameObject());
    engine::RectTransform* bank = UiBuilder::Rect("Bank", bankPanel, CENTRE, CENTRE, {0.0f, 90.0f}, {420.0f, 420.0f});
    UiBuilder::AddImage(bank->gameObject(), "PiggyBank/Bank", Color::white(), false)->SetRaycastTarget(false);
    effect->skeletonGraphic = bank;
    effect->activePiggyBank = bankPanel->gameObject();
    // Bar returns the controller and hands its text back through this pointer; the effect needs
    // both, one for the fill and one for the wording.
    engine::Text* barText = nullptr;
    effect->progressBarController = Parts::Bar(bankPanel, "Progress", CENTRE, {0.0f, -200.0f}, {620.0f, 80.0f}, &barText);
    effect->progressBarTxt = barText;
    GameObject* sparkle = Parts::Picture(bankPanel, "Sparkle", "Effects/Sparkle", CENTRE, {-10.0f, 250.0f},
                                         {220.0f, 220.0f})->gameObject();
    // The sparkle starts hidden. It lies at (-10, 250) inside a window that is itself 60 up, so it
    // shows at (-10, 310) on the blocker, close to where the curves end.
    sparkle->SetActive(false);
    effect->coinMoverPfx = sparkle;

    // The message is a sibling of the bank window and not its child, so that the two can close at
    // different times.
    engine::RectTransform* messagePanel =
        UiBuilder::Rect("MessagePanel", b, CENTRE, CENTRE, {0.0f, -440.0f}, {820.0f, 170.0f});
    UiBuilder::AddImage(messagePanel->gameObject(), "UI/Panels/Toast", Color::white(), true)->SetRaycastTarget(false);
    ScaleTween(messagePanel->gameObject());
    effect->messageTxt = Parts::Label(messagePanel, "Message", "", UiBuilder::TITLE_FONT, 54, Color::white(), CENTRE,
                                      {}, {760.0f, 140.0f}, 5.0f);

    // The coins of the win, with their count, above the bank.
    engine::RectTransform* coins = UiBuilder::Rect("RewardCoins", b, CENTRE, CENTRE, {COINS_AT.x, COINS_AT.y},
                                                   {260.0f, 200.0f});
    Parts::Picture(coins, "Coin", "Icons/Coin", CENTRE, {-50.0f, 0.0f}, {170.0f, 170.0f});
    ZorvText* earned = Parts::Label(coins, "Count", "0", UiBuilder::NUMBER_FONT, 80, Color::white(), CENTRE,
                                    {80.0f, 0.0f}, {140.0f, 110.0f}, 6.0f);
    // Label answers a ZorvText, while the effect keeps the engine's Text component from the same
    // object.
    effect->earnedCoins = earned->GetComponent<engine::Text>();
    effect->rewardCoinsObj = coins->gameObject();
    coins->gameObject()->SetActive(false);

    // The movers start hidden on the spot where the won coins wait, which is also the first point
    // of both curves. A win of more than MOVERS coins would need a larger MOVERS.
    for (int i = 0; i < MOVERS; ++i) {
        engine::RectTransform* mover = UiBuilder::Rect("CoinMover" + std::to_string(i), b, CENTRE, CENTRE,
                                                       {COINS_AT.x, COINS_AT.y}, {110.0f, 110.0f});
        UiBuilder::AddImage(mover->gameObject(), "Icons/Coin", Color::white(), false)->SetRaycastTarget(false);
        mover->gameObject()->SetActive(false);
        effect->coinMovers.emplace_back(mover);
    }
    // The curves end at y = 40 + 60 + 240 = 340, x = -10. The 60 equals the window's own offset,
    // so moving the window means changing it here too. The bank picture's top edge is at 60 + 90 +
    // 210 = 360, which puts the end point 20 units below it.
    const Vec3 slot{SLOT_AT.x, SLOT_AT.y + 60.0f + 240.0f, 0.0f};
    // Both paths hold four points and share their first and last. This one swings out to the
    // right: (0, 560), (260, 640), (110, 600), (-10, 340).
    effect->emptyBankPath = {COINS_AT, {COINS_AT.x + 260.0f, COINS_AT.y + 80.0f, 0.0f}, {slot.x + 120.0f, slot.y + 260.0f, 0.0f},
                             slot};
    // This one swings out to the left: (0, 560), (-280, 620), (-170, 640), (-10, 340).
    effect->fullBankPath = {COINS_AT, {COINS_AT.x - 280.0f, COINS_AT.y + 60.0f, 0.0f},
                            {slot.x - 160.0f, slot.y + 300.0f, 0.0f}, slot};

    // The +N text floats over the bank.
    engine::RectTransform* plus = UiBuilder::Rect("CoinAddText", b, CENTRE, CENTRE, {}, {300.0f, 120.0f});
    ZorvText* plusLabel = Parts::Label(plus, "Text", "", UiBuilder::TITLE_FONT, 84, Color::FromBytes(0xff, 0xd8, 0x4a),
                                       CENTRE, {}, {300.0f, 120.0f}, 6.0f);
    auto* score = plus->gameObject()->AddComponent<ScoreText>();
    // ScoreText sits on the parent and writes to the Text of its child label, so hiding the parent
    // hides both.
    score->txt = plusLabel->GetComponent<engine::Text>();
    score->visibleDuration = 1.0f;
    plus->gameObject()->SetActive(false);
    effect->coinAddTxt = score;

    PopupPanels::Tweener(blocker, bankPanel->gameObject());
    // Hidden after everything is wired; the host itself stays active.
    blocker->SetActive(false);
    return effect;
}
