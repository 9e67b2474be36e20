/*
 * Drives the gold bank's map button from the state of GoldPiggyBankManager. Start decides whether
 * the button shows and, if it does, subscribes to the bank's closing and purchase events; Update
 * then tends the countdown. A purchase runs StartAnimationFlow, which makes or reuses the break
 * screen, and then PlayAnimation, which chains two delayed calls: the first launches the gems, the
 * second closes the screen. The back key stays off between the start of that chain and its end.
 */
#include "Scripts/PiggyBank/GoldPiggyBankButton.h"

#include <algorithm>

#include "Scripts/AppConfig.h"
#include "Scripts/PiggyBank/GoldPiggyBankManager.h"
#include "Scripts/PiggyBank/GoldPiggyBankUI.h"
#include "Scripts/PiggyBank/OfferScreenParts.h"
#include "Scripts/PiggyBank/PiggyBreakAnimation.h"
#include "Scripts/PiggyBank/PiggySound.h"
#include "Scripts/Shop/GemCounter.h"
#include "ZorvLib/Core/ZorvEscape.h"
#include "ZorvLib/Core/ZorvExtensions.h"
#include "ZorvLib/Lib/Helper/UiBuilder.h"
#include "ZorvLib/Lib/Localization/ZorvText.h"
#include "engine/components/Tween.h"
#include "engine/core/GameObject.h"
#include "engine/scene/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace {

GoldPiggyBankManager* Bank() { return GoldPiggyBankManager::Instance(); }

/// Gem pictures that fly from the break to the gem counter.
constexpr int SHOWN_GEMS = 6;
constexpr float GEM_FLIGHT = 0.8f;
constexpr float GEM_GAP = 0.08f;

}  // namespace

bool GoldPiggyBankButton::IsUnlocked() {
    if (!GoldPiggyBankManager::IsUnlocked()) return false;
    GoldPiggyBankManager* bank = Bank();
    // A bank that is not the free one passes at any fill; the free one passes only when full.
    return bank != nullptr && (!bank->IsFreePiggyBank() || bank->IsPiggyBankFull());
}

engine::GameObject* GoldPiggyBankButton::Root() const { return root ? root.get() : gameObject(); }

bool GoldPiggyBankButton::Tutorial() {
    GoldPiggyBankManager* bank = Bank();
    // The hint needs the full free bank and also that it has not been highlighted before, so it
    // stops once the manager has noted the highlight.
    const bool show = GoldPiggyBankManager::IsUnlocked() && bank != nullptr && bank->IsFreePiggyBank() &&
                      bank->IsPiggyBankFull() && !bank->IsHighlightedForFull();
    if (tutorialObj) tutorialObj->SetActive(show);
    return show;
}

void GoldPiggyBankButton::UpdateIcon(bool unused) {
    (void)unused;
    GoldPiggyBankManager* bank = Bank();
    // The filled look begins at half full here, not at a full bank. Without a manager the empty
    // look is shown.
    const bool half = bank != nullptr && bank->IsPiggyBankHalfFull();
    if (emptyPiggyBank) emptyPiggyBank->SetActive(!half);
    if (fullPiggyBank) fullPiggyBank->SetActive(half);
}

void GoldPiggyBankButton::Start() {
    ZorvButtonInteractable::Start();
    if (!IsUnlocked()) {
        Root()->SetActive(false);
        return;
    }
    Root()->SetActive(true);
    Subscribe();
    // Needs no null test: IsUnlocked answered true above, which it does only when the manager
    // exists.
    GoldPiggyBankManager* bank = Bank();
    const bool full = bank->IsPiggyBankFull();
    if (emptyPiggyBank) emptyPiggyBank->SetActive(!full);
    if (fullPiggyBank) fullPiggyBank->SetActive(full);
    if (timerRootObj) timerRootObj->SetActive(bank->IsClosingTimerStart());
    const bool tutorial = Tutorial();
    // The flag is optional; the hint's state is passed on only when the pointer has been set.
    if (GoldPiggyBankManager::showingPiggyTutorial != nullptr) *GoldPiggyBankManager::showingPiggyTutorial = tutorial;
}

void GoldPiggyBankButton::Subscribe() {
    // Keeps one pair of handlers per button; a second pair would start the break animation twice
    // for one purchase.
    if (subscribed_) return;
    subscribed_ = true;
    GoldPiggyBankManager::onCloseBank.Add(this, [this] { OnBankClose(); });
    GoldPiggyBankManager::OnPiggyBankPurchased.Add(this, [this](bool rewardUser) {
        UpdateIcon(rewardUser);
        StartAnimationFlow(rewardUser);
    });
}

void GoldPiggyBankButton::OnDisable() {
    // The events belong to the class and outlive this button, so its handlers must go, or a later
    // purchase would call into an object that is gone.
    GoldPiggyBankManager::onCloseBank.Remove(this);
    GoldPiggyBankManager::OnPiggyBankPurchased.Remove(this);
    subscribed_ = false;
    ZorvButtonInteractable::OnDisable();
}

void GoldPiggyBankButton::Update() {
    GoldPiggyBankManager* bank = GoldPiggyBankManager::HasInstance() ? GoldPiggyBankManager::Instance() : nullptr;
    if (bank == nullptr) return;
    // Three states: a running offer refreshes the text, an expired one hides the countdown and
    // raises the event, and without a closing timer a countdown still showing is hidden.
    if (bank->IsClosingTimerStart() && !bank->IsExpired()) {
        if (timerTxt) timerTxt->Set(ZorvExtensions::ToZorvString(bank->GetRemainingAvailability()));
    } else if (bank->IsClosingTimerStart()) {
        if (timerRootObj) timerRootObj->SetActive(false);
        onTimerEnd.Invoke();
    } else if (timerRootObj && timerRootObj->activeSelf()) {
        timerRootObj->SetActive(false);
    }
}

void GoldPiggyBankButton::OnBankClose() { Root()->SetActive(false); }

void GoldPiggyBankButton::OnClick() {
    ZorvButtonInteractable::OnClick();
    if (tutorialObj) tutorialObj->SetActive(false);
    ShowPiggyBankUI();
}

void GoldPiggyBankButton::ShowPiggyBankUI() { GoldPiggyBankUI::Open(); }

void GoldPiggyBankButton::StartAnimationFlow(bool rewardUser) {
    // The break screen is made at the first break and kept for later ones, so its placement is
    // reset only once. If it cannot be made, only the animation is skipped.
    if (!piggyParent) {
        engine::GameObject* made = engine::Resources::Instantiate(PiggyBreakAnimation::PREFAB_NAME,
                                                                  OfferScreenParts::ScreenParent());
        if (made == nullptr) return;
        piggyParent = made->GetComponent<PiggyBreakAnimation>();
        if (!piggyParent) return;
        OfferScreenParts::ResetPlacement(made);
    }
    engine::Ref<GoldPiggyBankButton> self = this;
    piggyParent->Show([self, rewardUser] {
        if (self) self->PlayAnimation(rewardUser);
    });
}

void GoldPiggyBankButton::PlayAnimation(bool rewardUser) {
    if (!piggyParent) return;
    // The back key waits for the gems (it comes back by itself should the screen vanish).
    Zorv::ZorvEscape::Instance()->Disable();
    GoldPiggyBankManager* bank = Bank();
    // The amount is only recorded; the flight shows SHOWN_GEMS pictures however many gems were
    // paid.
    const int amount = rewardUser ? (bank != nullptr ? bank->GetLastRewardedCoins() : 0) : AppConfig::GoldPiggyBankTutorial;
    lastShownAmount = amount;
    ++breaksPlayed;
    piggyParent->Play("Break");
    PiggySound::Play(PiggySound::BREAK);
    engine::Ref<GoldPiggyBankButton> self = this;
    engine::Ref<PiggyBreakAnimation> screen = piggyParent;
    engine::Tween::DelayedCall(
        gameObject(), ANIMATION_EVENT_AT,
        [self, screen] {
            // The button or the screen may vanish during the wait. The back key must come back on
            // this path too, because the second delayed call, which normally enables it, is never
            // set up.
            if (!self || !screen) {
                Zorv::ZorvEscape::Instance()->Enable();
                return;
            }
            // The gems are the player's already; the flight shows them reaching the counter.
            GemCounter* counter = engine::FindObjectOfType<GemCounter>();
            engine::Transform* from = screen->GetPositionRef() ? screen->GetPositionRef() : screen->transform();
            const engine::Vec3 start = from->position();
            // Without a counter in the scene the gems end where they began, so the chain still
            // runs to its close.
            const engine::Vec3 end = counter != nullptr ? counter->transform()->position() : start;
            for (int i = 0; i < SHOWN_GEMS; ++i) {
                engine::RectTransform* gem = UiBuilder::Rect("PaidGem", screen->transform(), {0.5f, 0.5f},
                                                             {0.5f, 0.5f}, {}, {110.0f, 110.0f});
                UiBuilder::AddImage(gem->gameObject(), "Icons/Gem", engine::Color::white(), false)->SetRaycastTarget(false);
                gem->SetPosition(start);
                // Fans the gems out: with six of them the sideways offset runs from -180 for the
                // first through 0 for the fourth to 120 for the last, all 220 above the start.
                const engine::Vec3 bend{start.x + (i - SHOWN_GEMS / 2) * 60.0f, start.y + 220.0f, start.z};
                engine::Ref<engine::GameObject> pic = gem->gameObject();
                // The second control point lies 200 below the counter, so the gems arrive from
                // beneath. Unscaled time keeps them moving while the game's time is stopped.
                engine::Tween::Bezier(gem->gameObject(), start, bend, {end.x, end.y - 200.0f, end.z}, end, GEM_FLIGHT)
                    .Delay(i * GEM_GAP)
                    .Ease(engine::Ease::QuadIn)
                    .Unscaled()
                    .OnComplete([pic] {
                        // The gem is a child of the break screen and may already have gone with
                        // it, hence the test.
                        if (pic) engine::Object::Destroy(pic.get());
                    });
            }
            // Waits 0.8 + 6 * 0.08 = 1.28 seconds. The last gem starts at 0.4 and lands at 1.2, so
            // the screen does not close under a gem in flight.
            engine::Tween::DelayedCall(
                self->gameObject(), GEM_FLIGHT + SHOWN_GEMS * GEM_GAP,
                [self, screen] {
                    Zorv::ZorvEscape::Instance()->Enable();
                    if (!self || !screen) return;
                    screen->Close([screen] {
                        // Played after the close, on the same instance that the next break will
                        // show again, so that it does not stay in its broken state.
                        if (screen) screen->Play("Entry");
                    });
                },
                true);
        },
        true);
}
