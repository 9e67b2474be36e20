#pragma once
// engine::Input: the frame's view of pointers and keys, fed from SDL events (FrameHooks::AddEvent) and settled
// once per frame in the Input phase, so that every reader in one frame sees the same state.
//
// Pointers: the mouse's left button acts as a touch (fingerId 0 when no finger is down), fingers as touches.
// Positions are screen pixels of the render output with the origin at the bottom left. Each pointer changes
// phase at most once per frame: a press and a release that arrive in the same frame show as Began in that
// frame and Ended in the next (so a click is never lost and never seen half). A pointer that is down and did
// not move is Stationary. Ended and Canceled pointers are listed for one frame, then gone.
// The mouse buttons read as the first pointer (a finger on a phone, as the engine the game was written for
// simulates the mouse from touches).
//
// Keys: GetKeyDown is true in the one frame a key went down (the same one-change-per-frame rule). The Android
// back key (SDL_SCANCODE_AC_BACK) reads as KeyCode::Escape.
// Acceleration: zero unless the device has an accelerometer (desktops do not).
#include <vector>

#include "engine/core/Math.h"
#include "engine/input/KeyCode.h"
#include "engine/input/Touch.h"

union SDL_Event;

namespace engine {

class Input {
public:
    /// Pointers down this frame (or released this frame), in press order.
    static int touchCount();
    /// The pointer at `index` (0..touchCount-1); a default touch (and a log line) when out of range.
    static Touch GetTouch(int index);
    static bool touchSupported() { return true; }
    static bool multiTouchEnabled() { return multiTouch_; }
    static void SetMultiTouchEnabled(bool on) { multiTouch_ = on; }

    /// The mouse (or first pointer) position, screen pixels origin bottom-left; z is 0.
    static Vec3 mousePosition();
    /// Button 0 left, 1 right, 2 middle: held, went down this frame, went up this frame.
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    /// Mouse wheel steps this frame (y up).
    static Vec2 mouseScrollDelta();

    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    /// Any key or pointer went down this frame.
    static bool anyKeyDown();

    /// Device acceleration in g (zero on a desktop).
    static Vec3 acceleration();
    /// Tests and tools: the acceleration to report.
    static void SetAcceleration(Vec3 a) { acceleration_ = a; }

    // Loop side.
    /// Records one SDL event for the next settle.
    static void HandleEvent(const SDL_Event& event);
    /// Settles this frame's state from the events recorded since the last one.
    static void BeginFrame();
    /// Forgets everything (a new App, between tests).
    static void Reset();
    /// Every pointer for the EventSystem: each finger (its fingerId) and the mouse (id -1, also while it only
    /// hovers; its phases follow the left button). Settled with the frame.
    struct PointerState {
        int id = 0;
        Vec2 position;
        Vec2 delta;
        /// Began, Ended or Canceled in the frame the press changed; else Moved or Stationary.
        TouchPhase phase = TouchPhase::Stationary;
        bool pressed = false;    ///< held down after this frame's change
        bool isMouse = false;
    };
    static const std::vector<PointerState>& Pointers();
    /// The id the EventSystem gives the mouse.
    static constexpr int MOUSE_POINTER_ID = -1;

private:
    static inline bool multiTouch_ = true;
    static inline Vec3 acceleration_{};
};

}  // namespace engine
