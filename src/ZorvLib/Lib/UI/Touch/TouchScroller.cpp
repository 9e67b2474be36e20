/*
 * Turns the first touch's drag into a scroll position and lets it coast after the release. While
 * the touch moves inside the rectangle, Update shifts scrollPosition by its delta; the release
 * makes a velocity of the last step, and the frames without a touch wear it down. `moved` links
 * these stages: only a drag still under way at the release can fling. FlipSpeed compares the
 * current position with the one before the last step and the one at the end of the previous
 * Update.
 */
#include "ZorvLib/Lib/UI/Touch/TouchScroller.h"

#include <algorithm>
#include <string>

#include "ZorvLib/Core/ZorvLog.h"
#include "ZorvLib/Lib/UI/Touch/ZorvTouchInput.h"
#include "engine/core/Time.h"
#include "engine/render/Presentation.h"

namespace {

// Compared with squared lengths, so it stands for a distance of 1e-5.
constexpr float STILL = 1e-10f;

}  // namespace

engine::Vec2 TouchScroller::ScreenSize() {
    if (engine::Presentation* presentation = engine::Presentation::Get()) {
        return {static_cast<float>(presentation->screenWidth()), static_cast<float>(presentation->screenHeight())};
    }
    return {};
}

bool TouchScroller::IsTouchInsideList(engine::Vec2 p) const {
    const engine::Vec2 screen = ScreenSize();
    // Touches count y from the bottom, the rectangle from the top in screen fractions: on a screen
    // 1000 high, pivot.y 0.2 and height 0.5 accept a p.y above 300 and up to 800. With a zero
    // screen size no touch is inside.
    const float fromTop = screen.y - p.y;
    return pivot.y * screen.y <= fromTop && fromTop < (pivot.y + height) * screen.y && pivot.x * screen.x <= p.x &&
           p.x < (pivot.x + width) * screen.x;
}

// True when scrollPosition was put back since the last Update to where the last step began: after
// a step from 10 to 15 that is set back to 10, the three positions read 10, 10 and 15.
bool TouchScroller::FlipSpeed() const {
    if (!EnableFlip) return false;
    return (scrollPosition - preScrollPosition).sqrMagnitude() < STILL &&
           (preScrollPosition - preFrameScrollPosition).sqrMagnitude() >= STILL;
}

// Limits each axis on its own, and only after a flip; an ordinary fling is not capped.
void TouchScroller::ClampFlipScrollSpeed() {
    scrollVelocity.x = std::clamp(scrollVelocity.x, -maxFlipVelocity, maxFlipVelocity);
    scrollVelocity.y = std::clamp(scrollVelocity.y, -maxFlipVelocity, maxFlipVelocity);
}

void TouchScroller::Update() {
    // Stands before the return below, so that listeners hear of switching off as well as on.
    if (isPrevEnabled != Enabled) {
        OnTouchScrollEnabled.Invoke(Enabled);
        isPrevEnabled = Enabled;
    }
    if (!Enabled) return;
    // Unscaled time keeps the list scrolling while the game's time scale is zero.
    const float now = engine::Time::unscaledTime();
    const float frameTime = engine::Time::unscaledDeltaTime();
    if (ZorvTouchInput::IsTouch()) {
        // A new touch stops a running fling; the release branch below sets the velocity afresh.
        scrollVelocity = {};
        if (IsTouchInsideList(ZorvTouchInput::GetTouchPosition(0)) && ZorvTouchInput::IsTouchMoved(0)) {
            moved = true;
            preScrollPosition = scrollPosition;
            scrollPosition -= ZorvTouchInput::GetTouchDelta(0);
            prevTime = now;
        } else if (ZorvTouchInput::IsTouchEnded(0) && moved) {
            if (FlipSpeed()) {
                ZorvLog::Dbg("Flipping X while ending: " + std::to_string(frameTime));
                const float dt = std::max(minDeltaTime, frameTime);
                // The position was set back, so this difference points against the drag: 10 - 15
                // flings backwards.
                scrollVelocity = (scrollPosition - preFrameScrollPosition) * (scrollSpeedFactor * flipSpeedRatio / dt);
                ClampFlipScrollSpeed();
            } else {
                const float dt = std::max(minDeltaTime, now - prevTime);
                // The time since the last movement counts, so waiting before the release weakens
                // the fling: with a factor of 1, a step of 20 let go 0.1 s later gives 200 per
                // second, provided minDeltaTime is no larger.
                scrollVelocity = (scrollPosition - preScrollPosition) * (scrollSpeedFactor / dt);
            }
            timeTouchPhaseEnded = now;
        } else {
            // Resting before the release, leaving the rectangle or a fresh touch: no fling.
            moved = false;
        }
    } else if (moved && scrollVelocity.sqrMagnitude() >= STILL) {
        const float t = (now - timeTouchPhaseEnded) / inertiaDuration;
        const float f = std::clamp(t, 0.0f, 1.0f);
        // The factor applies to what the frames before have left, so the speed falls faster than
        // linearly: frames at t = 0.25 and 0.5 leave 0.75 * 0.5 = 0.375 of it.
        scrollVelocity *= 1.0f - f;
        if (FlipSpeed()) {
            scrollVelocity = scrollVelocity * -flipSpeedRatio;
            ClampFlipScrollSpeed();
        }
        preScrollPosition = scrollPosition;
        scrollPosition += scrollVelocity * frameTime;
        if (t >= 1.0f) {
            scrollVelocity = {};
            moved = false;
        }
    }
    // Has to come last: FlipSpeed recognises a position changed between two Updates by its
    // difference from this value.
    preFrameScrollPosition = scrollPosition;
}
