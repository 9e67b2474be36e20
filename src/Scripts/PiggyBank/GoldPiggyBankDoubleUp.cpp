/*
 * Runs the double-up screen from creation to payout. Open builds it from a prefab and hands the
 * amount to Show, which starts the needle swinging. Claim ends the swing and asks for the video,
 * whose reward callback leads to Rewarded; that settles the needle, closes the screen and pays.
 * The optional tween holds the handle of the swing and also marks that swinging may go on.
 * Callbacks hold a Ref and test it first, since the screen may be gone by the time they run.
 */
#include "Scripts/PiggyBank/GoldPiggyBankDoubleUp.h"

#include "Scripts/Ads/AdPlacement.h"
#include "Scripts/GiftUI.h"
#include "Scripts/Ads/AdvManager.h"
#include "Scripts/PiggyBank/OfferScreenParts.h"
#include "Scripts/PiggyBank/PiggyBankPrefabs.h"
#include "ZorvLib/Lib/Singletons/Constants.h"
#include "ZorvLib/Lib/Tween/PlaneTweener.h"
#include "ZorvLib/Lib/UI/Buttons/ZorvButtonInteractable.h"
#include "engine/components/Tween.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/scene/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"

GoldPiggyBankDoubleUp* GoldPiggyBankDoubleUp::Open(int coins) {
    engine::GameObject* made = engine::Resources::Instantiate(PiggyBankPrefabs::DOUBLE_UP, OfferScreenParts::ScreenParent());
    if (made == nullptr) return nullptr;
    OfferScreenParts::ResetPlacement(made);
    auto* screen = made->GetComponent<GoldPiggyBankDoubleUp>();
    if (screen != nullptr) screen->Show(coins);
    return screen;
}

void GoldPiggyBankDoubleUp::Show(int coins) {
    if (!planeTweener) return;
    lastRewardedCoins = coins;
    gameObject()->SetActive(true);
    planeTweener->Show();
    Swing(true);
}

// One call is one leg of the swing, and its completion starts the leg the other way. After the
// first leg the needle covers 600 units, from 300 to -300 or back, in 0.5 s. Only x changes; y is
// taken from where the needle stands.
void GoldPiggyBankDoubleUp::Swing(bool outward) {
    if (!movingIndicator) return;
    engine::Ref<GoldPiggyBankDoubleUp> self = this;
    const engine::Vec2 at = movingIndicator->anchoredPosition();
    tween = engine::Tween::MoveAnchored(movingIndicator->gameObject(), {outward ? SWING_X : -SWING_X, at.y}, SWING_TIME)
                .Ease(engine::Ease::SineInOut)
                .Unscaled()
                .OnComplete([self, outward] {
                    // Claim and Close empty `tween`, so a completion that still arrives cannot
                    // start another leg against the stopping move.
                    if (self && self->tween) self->Swing(!outward);
                });
}

void GoldPiggyBankDoubleUp::Claim() {
    for (auto* button : {claimButton.get(), notNowButton.get(), closeButton.get()}) {
        if (button != nullptr) button->SetIsInteractable(false);
    }
    if (claimButton) claimButton->gameObject()->SetActive(false);
    // The side is chosen before the video starts and is only for show: 230 and -230 both lie
    // within the swing's 300, and the amount paid is the same for either.
    const float stop = engine::Random::Range(0, 2) == 0 ? STOP_X : -STOP_X;
    if (tween) engine::Tween::Cancel(*tween);
    tween.reset();
    engine::Ref<GoldPiggyBankDoubleUp> self = this;
    Zorv::AdvManager::ShowRewardedVideo(
        Zorv::AdPlacement(Zorv::Constants::Analytics::Ads::PIGGY_BANK_DOUBLE_UP, ""),
        [self, stop] {
            if (self) self->Rewarded(stop);
        },
        nullptr);
}

void GoldPiggyBankDoubleUp::Rewarded(float stop) {
    stopAt = stop;
    if (!movingIndicator) return;
    engine::Ref<GoldPiggyBankDoubleUp> self = this;
    const engine::Vec2 at = movingIndicator->anchoredPosition();
    engine::Tween::MoveAnchored(movingIndicator->gameObject(), {stop, at.y}, STOP_TIME)
        .Ease(engine::Ease::CubicOut)
        .Unscaled()
        .OnComplete([self] {
            if (!self) return;
            // Copied before Close, which sets the destruction of this screen in motion; the payout
            // below uses only the local value.
            const int coins = self->lastRewardedCoins;
            self->Close();
            if (GiftUI::HasInstance()) {
                GiftUI::Instance()->GiveGift(GiftManager::GiftReward(GiftManager::GiftType::GEMS, coins),
                                             ReasonLabel::PiggyBankDoubleUp, std::nullopt, nullptr, true);
            } else {
                GiftManager::Award(GiftManager::GiftReward(GiftManager::GiftType::GEMS, coins),
                                   ReasonLabel::PiggyBankDoubleUp);
            }
        });
}

void GoldPiggyBankDoubleUp::Close() {
    if (!planeTweener) return;
    if (tween) engine::Tween::Cancel(*tween);
    tween.reset();
    // The closing callback holds the game object rather than this component, and destroys it only
    // after the tweener has finished with it.
    engine::Ref<engine::GameObject> go = gameObject();
    planeTweener->Close([go] {
        if (go) engine::Object::Destroy(go.get());
    });
}
