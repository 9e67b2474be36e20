#pragma once
// The move-in / move-out of one UI element: it slides (and optionally scales and fades) from a hidden place
// to its shown place and back, each way after its own delay, over its own time with its own easing. A global
// speed multiplies every element's pace (effects set it to 4 for a snappy text and restore it afterwards).
#include <functional>

#include "engine/gfx/GfxMath.h"
#include "engine/tween/Easing.h"

namespace engine {

struct MoveInOutSettings {
    Vec2 shownPosition;                 ///< anchored position at rest
    Vec2 hiddenOffset{0.0f, -1000.0f};  ///< where it hides, relative to the shown position
    float hiddenScale = 1.0f;           ///< uniform scale while hidden (1 = no scaling)
    bool fade = false;                  ///< alpha 0 while hidden
    float moveInDelay = 0.0f;
    float moveInTime = 0.5f;
    Ease moveInEase = Ease::BackOut;
    float moveOutDelay = 0.0f;
    float moveOutTime = 0.5f;
    Ease moveOutEase = Ease::BackIn;
};

enum class MoveInOutPhase { Hidden, MovingIn, Shown, MovingOut };

class MoveInOut {
public:
    /// Multiplies the pace of every element (1 = as set). Values <= 0 are refused.
    static void SetGlobalSpeed(float speed);
    static float GlobalSpeed();

    explicit MoveInOut(MoveInOutSettings settings = {});
    MoveInOutSettings& Settings() { return settings_; }

    /// Starts the way in from wherever the element is now hidden or placed.
    void MoveIn();
    void MoveOut();
    /// Straight to hidden or shown, ending any move without calling back.
    void SnapHidden();
    void SnapShown();
    /// Called when a way ends: true after moving in, false after moving out.
    void SetOnFinished(std::function<void(bool movedIn)> callback) { onFinished_ = std::move(callback); }

    /// Seconds a move takes at the present global speed, delay included.
    float Duration(bool moveIn) const;
    void Update(float deltaTime);

    MoveInOutPhase Phase() const { return phase_; }
    bool IsMoving() const { return phase_ == MoveInOutPhase::MovingIn || phase_ == MoveInOutPhase::MovingOut; }
    Vec2 Position() const;
    float Scale() const;
    float Alpha() const;

private:
    void Finish();

    MoveInOutSettings settings_;
    MoveInOutPhase phase_ = MoveInOutPhase::Shown;
    float elapsed_ = 0.0f;
    float shown_ = 1.0f;  // 0 hidden … 1 shown, eased (may pass 1 with overshooting curves)
    float from_ = 1.0f;
    std::function<void(bool)> onFinished_;
};

}  // namespace engine
