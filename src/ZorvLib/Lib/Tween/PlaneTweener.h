#pragma once
// The TweenMe of popup panels: it hides the panel's decorative backgrounds while the panel moves, shows them once
// it has arrived, and deactivates the panel's own object at the end of every Close.
#include "ZorvLib/Lib/Tween/TweenMe.h"
#include "engine/ui/Image.h"

class PlaneTweener : public TweenMe {
public:
    /// The panel's theme background and its rotating decorative background (both optional).
    engine::Ref<engine::Image> themeBg;
    engine::Ref<engine::Image> rotatingBg;

    /// Hides the backgrounds, shows the panel; when it has arrived (and still exists) shows them again and runs
    /// `onComplete`.
    void Show(std::function<void()> onComplete = {}) override;
    /// Hides the backgrounds and closes; at the end deactivates the panel's object, then runs `onClose`.
    void Close(std::function<void()> onClose) override;
    using TweenMe::Close;
    /// Close, deactivating the panel's object at the end.
    void CloseDisable() override;
    /// Hides the backgrounds and plays the close effect, leaving the panel active.
    void CloseWithoutDisable();
    /// Sets both backgrounds' objects active or inactive.
    void ToggleBg(bool on);
};
