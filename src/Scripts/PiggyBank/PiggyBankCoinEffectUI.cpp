/*
 * Runs the coin flight as a chain of timed steps. ShowCoinEffect takes the bank's numbers and the
 * callback and starts ShowSequence, which launches the movers one by one; their delayed calls land
 * later in OnCoinReachedToBank and push the bar up by one. ShowSequence then hands over to
 * FadeOut, whose end runs the callback through Complete, and Hide takes the same way out early.
 * The bank itself is only read, so `collectedCoins` is a display copy.
 */
#include "Scripts/PiggyBank/PiggyBankCoinEffectUI.h"

#include <algorithm>

#include "Scripts/PiggyBank/GoldPiggyBankManager.h"
#include "Scripts/PiggyBank/PiggySound.h"
#include "Scripts/ScoreText/ScoreText.h"
#include "ZorvLib/Lib/Localization/TextStrings.h"
#include "ZorvLib/Lib/Localization/ZorvText.h"
#include "ZorvLib/Lib/Tween/PlaneTweener.h"
#include "ZorvLib/Lib/Tween/TweenMe.h"
#include "ZorvLib/Lib/UI/Widgets/ProgressBar_Controller.h"
#include "ZorvLib/Core/ZorvLog.h"
#include "engine/core/GameObject.h"
#include "engine/storage/ObscuredPrefs.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace {

using Row = Localization::rowIds;

GoldPiggyBankManager* Bank() { return GoldPiggyBankManager::HasInstance() ? GoldPiggyBankManager::Instance() : nullptr; }

constexpr float APPEAR_TIME = 0.4f;
constexpr float FILL_TIME = 0.2f;
constexpr float IDLE_TIME = 0.4f;

}  // namespace

void PiggyBankCoinEffectUI::ShowCoinEffect(bool isBankFull, std::function<void()> onComplete) {
    GoldPiggyBankManager* bank = Bank();
    maxCoins = bank != nullptr ? bank->MaxCoinToCollect() : 0;
    collectedCoins = bank != nullptr ? bank->CollectedCoin() : 0;
    const int added = bank != nullptr ? bank->GetCoinsAdded() : 0;
    if (earnedCoins) earnedCoins->SetText(std::to_string(added));
    UpdateCollectedCoinsForFreePiggy();
    UpdateSliderAndCoinsCount();
    effectCompleteCallback = std::move(onComplete);
    isPiggyBankFull = isBankFull;
    launched = 0;
    StartSteps(ShowSequence());
}

// Sets the starting count back from capacity: with a capacity of 20 and 5 coins added, the bar
// starts at 15 and the five landings bring it to 20.
void PiggyBankCoinEffectUI::UpdateCollectedCoinsForFreePiggy() {
    GoldPiggyBankManager* bank = Bank();
    // The free bank always ends exactly at its capacity, whatever the stars.
    if (bank != nullptr && bank->IsFreePiggyBank()) collectedCoins = maxCoins - bank->GetCoinsAdded();
}

void PiggyBankCoinEffectUI::UpdateSliderAndCoinsCount() {
    // The inner max keeps the upper limit from falling below 0, as std::clamp needs its low bound
    // not to exceed the high one. With no bank the bar is empty and reads 0/0.
    collectedCoins = std::clamp(collectedCoins, 0, std::max(maxCoins, 0));
    if (progressBarController) {
        progressBarController->CurValue(maxCoins > 0 ? static_cast<float>(collectedCoins) / maxCoins : 0.0f);
    }
    if (progressBarTxt) progressBarTxt->SetText(std::to_string(collectedCoins) + "/" + std::to_string(maxCoins));
}

engine::Steps PiggyBankCoinEffectUI::ShowSequence() {
    isEeffctInProgress = true;
    const int runs = engine::ObscuredPrefs::GetInt(PP_MESSAGE_DISPLAY_INDEX, 0);
    Row message = isPiggyBankFull ? Row::ID_PIGGY_COLLECT_COINS : Row::ID_PIGGY_FILL_HALF;
    // `runs` is the count before this effect, so the counts 0 to 3 give the first four effects the
    // "full" message when the bank is full. The count goes up for a bank that is not full as well.
    if (isPiggyBankFull && runs <= FULL_MESSAGE_RUNS) message = Row::ID_PIGGY_FULL;
    if (messageTxt) messageTxt->Set(TextStrings::Get(message));
    engine::ObscuredPrefs::SetInt(PP_MESSAGE_DISPLAY_INDEX, runs + 1);
    if (rewardCoinsObj) rewardCoinsObj->SetActive(false);
    co_await engine::NextFrame{};

    if (rewardCoinsObj) {
        rewardCoinsObj->SetActive(true);
        rewardCoinsObj->transform()->SetLocalScale({0.0f, 0.0f, 1.0f});
        engine::Tween::Scale(rewardCoinsObj.get(), {1.0f, 1.0f, 1.0f}, 0.35f).Ease(engine::Ease::BackOut);
    }
    co_await engine::Seconds{rewardCoinsShowDelay + 1.0f};

    if (blockerCanvas) blockerCanvas->SetActive(true);
    if (activePiggyBank) activePiggyBank->SetActive(true);
    PlayAnim("Appear", false, 1.0f);
    co_await engine::NextFrame{};

    counter = -1;
    UpdateCollectedCoinsForFreePiggy();
    // The bank is looked up again on each pass because the wait below spans frames in which it may
    // go away. Launches are `delayInCoins` apart and do not wait for a landing, so several coins
    // can be in the air: with 0.1 and 0.75 seconds, seven more have left by the time coin 0 lands.
    for (int i = 0; Bank() != nullptr && i < Bank()->GetCoinsAdded(); ++i) {
        if (i < static_cast<int>(coinMovers.size()) && coinMovers[static_cast<size_t>(i)]) {
            engine::RectTransform* mover = coinMovers[static_cast<size_t>(i)].get();
            const CoinPath& path = isPiggyBankFull ? fullBankPath : emptyBankPath;
            const float travel = isPiggyBankFull ? coinMoveDurationFull : coinMoveDurationEmpty;
            mover->gameObject()->SetActive(true);
            mover->SetLocalPosition(path.start);
            engine::Tween::BezierLocal(mover->gameObject(), path.start, path.startControl, path.endControl, path.end,
                                       travel)
                .Ease(isPiggyBankFull ? coinMoveEaseFull : coinMoveEaseEmpty);
            engine::Ref<PiggyBankCoinEffectUI> self = this;
            // The gulp starts halfway through the flight and belongs to this object, so the
            // CancelAll on a landed mover leaves it alone.
            engine::Tween::DelayedCall(gameObject(), travel * 0.5f, [self] {
                if (self) self->PlayAnim("Fill", false, 1.0f);
            });
            engine::Tween::DelayedCall(mover->gameObject(), travel, [self, i] {
                if (!self) return;
                self->OnCoinReachedToBank(i);
                ++self->collectedCoins;
                self->UpdateSliderAndCoinsCount();
            });
        } else {
            ZorvLog::Error("PiggyBankCoinEffectUI: no mover for coin " + std::to_string(i));
        }
        ++launched;
        co_await engine::Seconds{delayInCoins};
    }

    if (rewardCoinsObj) {
        engine::Ref<engine::GameObject> coins = rewardCoinsObj;
        engine::Tween::Scale(coins.get(), {0.0f, 0.0f, 1.0f}, 0.25f).OnComplete([coins] {
            if (coins) coins->SetActive(false);
        });
    }
    isEeffctInProgress = false;
    co_await FadeOut();
}

void PiggyBankCoinEffectUI::OnCoinReachedToBank(int index) {
    (void)index;  // coins land in launch order
    const int old = counter;
    ++counter;
    if (counter >= 0 && counter < static_cast<int>(coinMovers.size()) && coinMovers[static_cast<size_t>(counter)]) {
        engine::GameObject* mover = coinMovers[static_cast<size_t>(counter)]->gameObject();
        engine::Tween::CancelAll(mover);
        mover->SetActive(false);
    }
    if (coinMoverPfx && !coinMoverPfx->activeSelf()) coinMoverPfx->SetActive(true);
    PiggySound::Play(PiggySound::COIN);
    GoldPiggyBankManager* bank = Bank();
    // `counter` goes from -1 to 0 on the first landing, so `old` is 0 on the second one, and the
    // +N text shows once, with that coin.
    if (old == 0 && !isPiggyBankFull && coinAddTxt && bank != nullptr) {
        coinAddTxt->Set(COIN_ADD_TEXT_POSITION, "+" + std::to_string(bank->GetCoinsAdded()));
    }
}

std::vector<TweenMe*> PiggyBankCoinEffectUI::BlockerTweens() const {
    std::vector<TweenMe*> out;
    if (!blockerCanvas) return out;
    for (TweenMe* tween : blockerCanvas->GetComponentsInChildren<TweenMe>()) {
        if (tween->gameObject() != blockerCanvas.get() && tween->gameObject()->activeInHierarchy()) out.push_back(tween);
    }
    return out;
}

engine::Steps PiggyBankCoinEffectUI::FadeOut() {
    std::vector<TweenMe*> tweens = BlockerTweens();
    const bool several = tweens.size() > 1;
    if (several) {
        tweens[1]->closeDelay = 1.0f;
        tweens[1]->Close();
    }
    // Held as a Ref because the waits below span frames in which the tween may be destroyed; if it
    // is gone, Complete runs directly and the caller still gets its answer.
    engine::Ref<TweenMe> first = several ? engine::Ref<TweenMe>(tweens[0]) : engine::Ref<TweenMe>();
    co_await engine::Seconds{0.5f};
    if (coinMoverPfx) coinMoverPfx->SetActive(false);
    PlayAnim("Idle state", false, 1.0f);
    co_await engine::Seconds{0.25f};
    co_await engine::Seconds{coinAddTxt ? coinAddTxt->VisibleDuration() : 1.0f};
    if (first) {
        engine::Ref<PiggyBankCoinEffectUI> self = this;
        first->Close([self] {
            if (self) self->Complete();
        });
    } else {
        Complete();
    }
}

// The callback is taken out and the field emptied before the call, so a second Complete does
// nothing and a callback that starts a new effect does not lose the one it sets.
void PiggyBankCoinEffectUI::Complete() {
    std::function<void()> done = std::move(effectCompleteCallback);
    effectCompleteCallback = nullptr;
    if (done) done();
}

// Stopping the steps first keeps ShowSequence from launching more coins or starting a second fade.
// The callback still runs, at the end of this fade.
void PiggyBankCoinEffectUI::Hide() {
    isEeffctInProgress = false;
    StopAllSteps();
    StartSteps(FadeOut());
}

void PiggyBankCoinEffectUI::PlayAnim(const std::string& animName, bool loop, float timeScale) {
    (void)loop;
    lastAnim = animName;
    if (!skeletonGraphic) {
        ZorvLog::Error("spineAnimationState is null");
        return;
    }
    engine::GameObject* go = skeletonGraphic->gameObject();
    // A time scale of 0 or less counts as 1, which avoids a division by zero; 2 would halve Appear
    // from 0.4 to 0.2 seconds.
    const float speed = timeScale > 0.0f ? timeScale : 1.0f;
    // Fill takes 0.2 seconds but coins can follow every 0.1, so the running tween is dropped
    // before the next one sets its start scale.
    engine::Tween::CancelAll(go);
    engine::Ref<PiggyBankCoinEffectUI> self = this;
    if (animName == "Appear") {
        go->transform()->SetLocalScale({0.2f, 0.2f, 1.0f});
        engine::Tween::Scale(go, {1.0f, 1.0f, 1.0f}, APPEAR_TIME / speed).Ease(engine::Ease::BackOut);
    } else if (animName == "Fill") {
        go->transform()->SetLocalScale({1.12f, 0.9f, 1.0f});
        engine::Tween::Scale(go, {1.0f, 1.0f, 1.0f}, FILL_TIME / speed).Ease(engine::Ease::BackOut);
    } else {
        go->transform()->SetLocalScale({1.0f, 1.0f, 1.0f});
        engine::Tween::Scale(go, {1.05f, 1.05f, 1.0f}, IDLE_TIME / speed).Ease(engine::Ease::SineInOut)
            .OnComplete([self, animName] {
                if (self) self->OnAnimComplete(animName);
            });
    }
}

void PiggyBankCoinEffectUI::OnAnimComplete(const std::string& animName) {
    if (animName != "Idle state") return;
    engine::Ref<PiggyBankCoinEffectUI> self = this;
    // The idle move takes 0.4 seconds at scale 1, so the bank and the blocker begin to close about
    // 0.5 seconds after it starts.
    engine::Tween::DelayedCall(gameObject(), 0.1f, [self] {
        if (!self) return;
        if (self->activePiggyBank) {
            if (auto* plane = self->activePiggyBank->GetComponent<PlaneTweener>()) plane->Close();
        }
        if (self->blockerCanvas) {
            if (auto* plane = self->blockerCanvas->GetComponent<PlaneTweener>()) {
                plane->Close();
            } else {
                self->blockerCanvas->SetActive(false);
            }
        }
    });
}
