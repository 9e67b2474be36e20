#pragma once
// The event piggy bank's coin count on its screen: it runs to the bank's coins over 1 to 3 s of real time and
// then announces that it has finished.
#include <optional>

#include "ZorvLib/Lib/Localization/ZorvText.h"
#include "engine/core/Event.h"

class PiggyCoinCounter : public ZorvText {
public:
    /// Raised 0.5 s after a run ended, or at once when there was nothing to run.
    static inline engine::Event<> OnCounterAnimFinish;

    /// The coins shown.
    int origValue = 0;

    /// Runs to the bank's coins when they differ from what is shown.
    void PiggyCoinChanged();
    void RefreshCounter();
    /// (new - old) / 100 seconds, at least 1 and at most 3.
    static float GetTime(int oldVal, int newVal);

protected:
    void Awake() override;
    void Start() override;

private:
    static int BankCoins();
    void ShowBank();
};
