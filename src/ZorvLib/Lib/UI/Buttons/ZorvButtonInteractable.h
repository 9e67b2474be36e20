#pragma once
// A button with the tap guard: after each tap the engine button stays non-interactable for `time` seconds of real
// time (also while game time is stopped), so a quick second tap never fires the reaction twice. The re-enabling
// is run by the persistent ZorvTween host and outlives the button.
#include "ZorvLib/Lib/UI/Buttons/ZorvButtonBase.h"

namespace Zorv {

class ZorvButtonInteractable : public ZorvButtonBase {
public:
    /// Seconds of real time the button stays non-interactable after a tap.
    float time = 1.0f;

    /// The base OnClick, then the tap guard (when the ZorvTween host exists).
    void OnClick() override;

    /// The engine button exists and its own interactable switch is on.
    bool IsInteractable() const;
    /// Sets the engine button's interactable switch (nothing without a button).
    void SetIsInteractable(bool on);
    /// Raises the engine button's click as a tap would: every listener runs.
    void FireClick();

protected:
    void OnEnable() override;
};

}  // namespace Zorv
