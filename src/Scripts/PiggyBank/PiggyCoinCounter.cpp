/*
 * Shows the bank's coins as text and runs the number to a new balance when PiggyCoinChanged finds
 * a difference. The methods share origValue: ShowBank sets it with the text, and RefreshCounter
 * runs from it and then moves it to the target.
 */
#include "Scripts/PiggyBank/PiggyCoinCounter.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "Scripts/PiggyBank/PiggyBankManager.h"
#include "engine/components/Tween.h"
#include "engine/core/GameObject.h"

namespace {
constexpr float FINISH_AFTER = 0.5f;
}  // namespace

int PiggyCoinCounter::BankCoins() { return PiggyBankManager::Instance()->GetCollectedCoins(); }

void PiggyCoinCounter::ShowBank() {
    origValue = BankCoins();
    Set(std::to_string(origValue));
}

void PiggyCoinCounter::Awake() {
    ZorvText::Awake();
    ShowBank();
}

void PiggyCoinCounter::Start() { ShowBank(); }

// A gain of 250 coins runs for 2.5 s; a gain of 40, or a drop, is held at 1 s, and 900 at 3 s.
float PiggyCoinCounter::GetTime(int oldVal, int newVal) {
    return std::clamp(static_cast<float>(newVal - oldVal) / 100.0f, 1.0f, 3.0f);
}

void PiggyCoinCounter::PiggyCoinChanged() {
    if (origValue != BankCoins()) {
        RefreshCounter();
    } else {
        OnCounterAnimFinish.Invoke();
    }
}

void PiggyCoinCounter::RefreshCounter() {
    // Stops an earlier run together with its pending finish call, as both are tied to this object.
    engine::Tween::CancelAll(gameObject());
    const int target = BankCoins();
    const float duration = GetTime(origValue, target);
    engine::Ref<PiggyCoinCounter> self(this);
    engine::Tween::Value(gameObject(), static_cast<float>(origValue), static_cast<float>(target), duration,
                         [self](float value) {
                             if (self) self->Set(std::to_string(static_cast<int>(std::trunc(value))));
                         })
        .Unscaled();
    origValue = target;
    engine::Tween::DelayedCall(gameObject(), duration + FINISH_AFTER, [] { OnCounterAnimFinish.Invoke(); }, true);
}
