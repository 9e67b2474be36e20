#pragma once
// From the finger to the shot: the pointer of each frame (a press in the aiming area starts an aim, moving it turns
// the aim guide, a release in the area shoots once 0.35 s have passed since the last shot; a press on the swap
// button swaps the queue), the aim guide's dots and colour, and the scripted shots of tools and tests (a press in
// one frame and the release in the next).
//
// Like the shot queue it keeps no pointer to its controller: each call is handed the controller whose launcher it
// aims. The guide itself and its flags are the controller's fields (_shootArrow, _usingArrow, _displayingArrow).
#include "Orbline/Scripts/Gameplay/Board/BoardVec2.h"
#include "Orbline/Scripts/Gameplay/Controller/PointerInput.h"

class GameplayController;

class ShotAim {
public:
    /// The pointer of the next frame (read once, in that frame's controller step).
    void SetPointer(PointerInput input) { pointer = input; }
    /// A new frame: a scripted shot's press or release becomes its pointer.
    void BeginFrame();
    /// The frame has read its pointer.
    void EndFrame();
    /// A press began in this frame (it skips the rest of the camera's pan).
    bool Pressed() const { return pointer.phase == PointerInput::Phase::Began; }
    /// A pointer or a scripted shot waits to be read.
    bool Busy() const { return pointer.phase != PointerInput::Phase::None || scriptedShot.stage != 0; }
    /// The guide's shown state has not been reported yet, or the guide shows.
    bool GuideShown() const { return arrowShown; }

    /// The frame step's touch handling.
    void UpdateTouchInput(GameplayController& c);
    /// The frame step's guide update.
    void UpdateArrow(GameplayController& c);
    /// Ends any aim and rebuilds the guide.
    void ResetArrow(GameplayController& c);
    void UpdateDotColor(GameplayController& c, bool forceUpdate);

    /// Whether a release in the aiming area would shoot in the next frame.
    bool CanShoot(const GameplayController& c) const;
    /// A scripted shot towards `target`, the launcher's bubble first becoming `code` (0: as it is).
    bool Shoot(const GameplayController& c, BoardVec2 target, int code);
    /// The velocity a shot from the launcher towards `target` gets.
    BoardVec2 AimVelocity(const GameplayController& c, BoardVec2 target) const;
    /// The launcher's bubble leaves towards `pos`.
    void ShootBubble(GameplayController& c, BoardVec2 pos);

private:
    struct ScriptedShot {
        int stage = 0;  ///< 1: press next frame, 2: release next frame
        BoardVec2 target{};
        int code = 0;
    };

    float AimAngle(const GameplayController& c, BoardVec2 p) const;
    void TouchBegan(GameplayController& c, BoardVec2 p, TouchArea area);
    void TouchMoved(GameplayController& c, BoardVec2 p, TouchArea area);
    void TouchEnded(GameplayController& c, BoardVec2 p, TouchArea area);

    PointerInput pointer;
    BoardVec2 MouseLastPosition{};
    ScriptedShot scriptedShot;
    int pendingShotCode = 0;
    int lastShoot = -1000000;  ///< game-time frame of the last shot
    bool arrowShown = false;
};
