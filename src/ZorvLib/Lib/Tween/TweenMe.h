#pragma once
// Slides, scales or fades a UI panel in (Show) and out (Close). Every setting is per panel; the tween itself runs
// on the engine's tween manager, on real time by default so that panels animate while the game is paused.
// A new Show or Close cancels the previous one (its completion never runs): the last call wins. A tween of zero
// or negative length lands at its end value and completes at once (after its delay, when there is one).
#include <functional>
#include <optional>

#include "engine/components/Tween.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

class TweenMe : public engine::Component {
public:
    /// How the panel comes in and goes out (the numbers are stored with scenes).
    enum class ShowEffect { None = 0, FromLeft = 1, FromRight = 2, FromUp = 3, FromBottom = 4, Scale0to1 = 5,
                            ScaleCustom = 6, Alpha = 7 };
    /// Which axes Scale0to1 collapses.
    enum class ScaleDimension { ALL = 0, X = 1, Y = 2, Z = 3 };

    /// The object that is activated, scaled and tweened (default: this component's object).
    engine::Ref<engine::GameObject> tweenObject;
    ShowEffect showEffect = ShowEffect::None;
    ScaleDimension scaleDimension = ScaleDimension::ALL;
    /// Real time (unaffected by the time scale) when true.
    bool timeIndependent = true;
    /// Extra distance, UI units, beyond the panel's width or height for the slides.
    float offsetTween = 0.0f;
    /// Seconds of the show and close tweens (forced to 0 for None).
    float showTime = 0.4f;
    float closeTime = 0.3f;
    /// Re-read the home position at every slide Show.
    bool startPositionCanChange = false;
    /// Show each time the object is enabled.
    bool showOnEnable = false;
    /// Seconds before the motion starts (the start value is applied at once).
    float showDelay = 0.0f;
    float closeDelay = 0.0f;
    engine::Ease enableTweenType = engine::Ease::Linear;
    engine::Ease disableTweenType = engine::Ease::Linear;
    /// The scales of ScaleCustom.
    engine::Vec3 startScale{0.0f, 0.0f, 0.0f};
    engine::Vec3 endScale{0.0f, 0.0f, 0.0f};
    /// Raised after every completed Close.
    engine::Event<> onCloseEvent;

    // Run-time state.
    engine::Ref<engine::RectTransform> rt;
    engine::Ref<engine::CanvasGroup> cg;
    bool isInited = false;
    /// The home anchored position.
    engine::Vec2 origLocalPos;
    /// The off-screen start of the slides, as the last slide Show computed it.
    engine::Vec2 startingPos;
    /// Id of the last tween started by Show or Close.
    std::optional<int> tweenId;

    /// Plays the show effect; `onComplete` runs once the panel has arrived.
    virtual void Show(std::function<void()> onComplete = {});
    /// Plays the close effect; when it completes `onClose` runs, then onCloseEvent. Deactivates nothing itself.
    virtual void Close(std::function<void()> onClose);
    void Close() { Close(nullptr); }
    /// Close, then deactivates the tween object.
    virtual void CloseDisable();
    /// Close, then destroys this component's object.
    void CloseDestroy();

    /// Takes the rectangle, the group and the home position (once; later calls do nothing).
    virtual void Init();
    /// Cancels the last recorded tween (its completion does not run).
    void CancelTween();
    /// Fills in a missing tween object, rectangle and group.
    void CheckThenSetTweenGO();
    /// The collapsed scale of Scale0to1 for `scaleDimension`.
    engine::Vec3 GetScale() const;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    /// Starts the tween made by `start`; a non-positive `duration` applies the end through `applyEnd` and
    /// completes through `done` now (or after `delay`).
    void Play(float duration, float delay, engine::Ease ease, const std::function<engine::Tween::Handle()>& start,
              const std::function<void()>& applyEnd, std::function<void()> done);
    void ShowNow(std::function<void()> onComplete);
};
