#pragma once
// engine::UIMoveInOut: slides a UI element (its RectTransform's anchoredPosition; optionally its scale and, with
// a CanvasGroup it adds, its alpha) between a hidden place and its shown place. The shown place defaults to
// where the element sits when the component wakes. A global speed multiplies every element's pace; Duration
// says how long a move takes at the present speed. Runs on real time (menus move while the game is paused).
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/render/GfxBridge.h"
#include "engine/anim/MoveInOut.h"

namespace engine {

class UIMoveInOut : public Component {
public:
    /// True after moving in, false after moving out.
    Event<bool> onFinished;

    static void SetGlobalSpeed(float speed) { MoveInOut::SetGlobalSpeed(speed); }
    static float GlobalSpeed() { return MoveInOut::GlobalSpeed(); }

    MoveInOutSettings& settings() { return core_.Settings(); }
    /// Takes the current anchoredPosition as the shown place.
    void CaptureShownPosition();

    void MoveIn();
    void MoveOut();
    void SnapHidden();
    void SnapShown();
    float Duration(bool moveIn) const { return core_.Duration(moveIn); }
    MoveInOutPhase phase() const { return core_.Phase(); }
    bool isMoving() const { return core_.IsMoving(); }

    /// Advances by `deltaTime` and applies (Update calls it with real time).
    void Advance(float deltaTime);

protected:
    void Awake() override;
    void Update() override;

private:
    void ApplyPose();

    MoveInOut core_;
    bool captured_ = false;
};

}  // namespace engine
