#pragma once
// A touch-drag scroller: the owner reads `scrollPosition` (and may clamp it after every frame). A drag moves it one
// unit per pixel of finger travel, against the finger; a release flings it on with the release velocity, slowing
// to a stop over `inertiaDuration`; when the owner's clamp undoes a step, the fling bounces back at a bounded share
// of its speed. Real time throughout, so scrolling works while game time is stopped. `Enabled` is shared by every
// scroller and survives scene changes.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"

class TouchScroller : public engine::Component {
public:
    /// Touch scrolling is allowed (all scrollers).
    static inline bool Enabled = true;
    /// Raised with the new `Enabled` state when a scroller notices a change.
    static inline engine::Event<bool> OnTouchScrollEnabled;
    /// Bounces are allowed.
    static inline bool EnableFlip = true;

    engine::Vec2 scrollPosition;
    /// Top-left corner of the touch rectangle in screen fractions, y measured from the top.
    engine::Vec2 pivot;
    float width = 1.0f;
    float height = 1.0f;
    float inertiaDuration = 5.0f;
    float scrollSpeedFactor = 1.0f;
    float flipSpeedRatio = 0.4f;
    float minDeltaTime = 1e-5f;
    float maxFlipVelocity = 1.0f;
    engine::Vec2 scrollVelocity;
    float timeTouchPhaseEnded = 0.0f;
    engine::Vec2 preScrollPosition;
    engine::Vec2 preFrameScrollPosition;
    float prevTime = 0.0f;
    bool moved = false;
    bool isPrevEnabled = false;

    static bool IsEnabled() { return Enabled; }
    /// Whether a screen point (pixels, origin bottom left) lies in the touch rectangle.
    bool IsTouchInsideList(engine::Vec2 position) const;
    /// The last step was undone from outside (and bounces are allowed).
    bool FlipSpeed() const;
    /// Bounds both velocity components to plus or minus `maxFlipVelocity`.
    void ClampFlipScrollSpeed();

protected:
    void Update() override;

private:
    static engine::Vec2 ScreenSize();
};
