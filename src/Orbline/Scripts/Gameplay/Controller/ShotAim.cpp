/*
 * Turns each frame's pointer into an aim and, on release, into a flying bubble. BeginFrame may
 * replace the pointer with a scripted press or release, UpdateTouchInput then acts on it, and
 * EndFrame clears it so that it is read once. Scripted shots thus take the same path as a finger,
 * including the check of the gap between shots. The aim flags and the guide live in the
 * controller, while the time of the last shot is kept here.
 */
#include "Orbline/Scripts/Gameplay/Controller/ShotAim.h"

#include <cmath>

#include "Orbline/Scripts/Gameplay/Board/BoardGeometry.h"
#include "Orbline/Scripts/Gameplay/Controller/GameplayController.h"
#include "Orbline/Scripts/Gameplay/Controller/LevelPlayMonitor.h"

namespace {
constexpr float Deg2Rad = 0.0174532924f;
constexpr float Rad2Deg = 57.29578f;
}  // namespace

void ShotAim::BeginFrame() {
    if (scriptedShot.stage == 1) {
        pointer = {PointerInput::Phase::Began, scriptedShot.target, TouchArea::Aiming};
        scriptedShot.stage = 2;
    } else if (scriptedShot.stage == 2) {
        pointer = {PointerInput::Phase::Ended, scriptedShot.target, TouchArea::Aiming};
        // Handed over together with the release, since TouchEnded recolours the bubble just before
        // it shoots.
        pendingShotCode = scriptedShot.code;
        scriptedShot.stage = 0;
    }
}

void ShotAim::EndFrame() {
    pointer = {};
    pendingShotCode = 0;
}

// Degrees counter-clockwise from the positive x axis: a point straight above the launcher gives
// 90, one directly to its right 0.
float ShotAim::AimAngle(const GameplayController& c, BoardVec2 p) const {
    const BoardVec2 launcher = c.queue.LoadedMarker();
    return std::atan2(p.y - launcher.y, p.x - launcher.x) * Rad2Deg;
}

void ShotAim::UpdateTouchInput(GameplayController& c) {
    const BoardVec2 p = pointer.world;
    switch (pointer.phase) {
    case PointerInput::Phase::Began:
        TouchBegan(c, p, pointer.area);
        MouseLastPosition = p;
        break;
    case PointerInput::Phase::Held: {
        const BoardVec2 d = p - MouseLastPosition;
        // Compares squared distance, so movements under about 0.00001 units don't recompute the
        // aim.
        if (d.x * d.x + d.y * d.y < 1e-10f) break;
        TouchMoved(c, p, pointer.area);
        MouseLastPosition = p;
        break;
    }
    case PointerInput::Phase::Ended:
        TouchEnded(c, p, pointer.area);
        break;
    default:
        break;
    }
}

// A press outside the aiming area goes to the queue as a possible swap and starts no aim.
void ShotAim::TouchBegan(GameplayController& c, BoardVec2 p, TouchArea area) {
    if (area != TouchArea::Aiming) {
        c.queue.CheckSwap(c, area);
        return;
    }
    c._displayingArrow = true;
    c._shootArrow.SetAngle(AimAngle(c, p));
    c._usingArrow = true;
    c._shootArrow.UpdateArrow(c.board());
    c.needUpdateArrowPosition = true;
}

void ShotAim::TouchMoved(GameplayController& c, BoardVec2 p, TouchArea area) {
    // A drag that didn't begin with a press in the aiming area is ignored.
    if (!c._usingArrow) return;
    if (area != TouchArea::Aiming) {
        c._displayingArrow = false;  // the guide hides; the aim goes on
        return;
    }
    c._displayingArrow = true;
    c._shootArrow.SetAngle(AimAngle(c, p));
    c.needUpdateArrowPosition = true;
}

void ShotAim::TouchEnded(GameplayController& c, BoardVec2 p, TouchArea area) {
    c._displayingArrow = false;
    // A release shoots only if a press began an aim and the loaded bubble is idle.
    if (!c.queue.IsIdle(c, c.queue.loaded()) || !c._usingArrow) return;
    const int sinceLastShot = c.timeline.frame() - lastShoot;
    if (area == TouchArea::Aiming && static_cast<float>(sinceLastShot) * BoardGeometry::FRAME_TIME > c.SHOOT_GAP) {
        lastShoot = c.timeline.frame();
        // The colour must change before ShootBubble, which takes the bubble out of the launcher.
        if (pendingShotCode != 0)
            c.board().bubble(c.queue.loaded()).SetBubbleColor(pendingShotCode, false, c.board());
        ShootBubble(c, p);
    }
    // A release outside the area, or too soon after the last shot, ends the aim without a shot.
    c._usingArrow = false;
}

void ShotAim::UpdateArrow(GameplayController& c) {
    if (c._displayingArrow) {
        c.needUpdateArrowPosition = false;
        c._shootArrow.UpdateArrow(c.board());
    }
    // The event goes out only when the shown state changes, not in every frame the guide is
    // visible.
    if (c._displayingArrow != arrowShown) {
        arrowShown = c._displayingArrow;
        GameplayEvent& e = c.EmitEvent(GameplayEventKind::ArrowShown);
        e.flag = arrowShown;
    }
}

void ShotAim::ResetArrow(GameplayController& c) {
    c._usingArrow = false;
    c._shootArrow.CreateDots();
    c._shootArrow.UpdateArrow(c.board());
    UpdateDotColor(c, true);
}

void ShotAim::UpdateDotColor(GameplayController& c, bool forceUpdate) {
    // Without a loaded bubble there is no colour to take, so the dots keep theirs.
    if (c.queue.loaded() < 0) return;
    c._shootArrow.UpdateDotColor(c.board().bubble(c.queue.loaded()).ID, forceUpdate);
}

// A scripted shot still in progress also blocks, so a second one can't overwrite it.
bool ShotAim::CanShoot(const GameplayController& c) const {
    if (!c.PlayRuns() || !c.IsGameTouchActive || c.IsGameAboutToWin_ || scriptedShot.stage != 0) return false;
    if (!c.queue.IsIdle(c, c.queue.loaded())) return false;
    // The release comes two frames later.
    return static_cast<float>(c.timeline.frame() + 2 - lastShoot) * BoardGeometry::FRAME_TIME > c.SHOOT_GAP;
}

// Only queues the shot: the press comes with the next BeginFrame and the release with the one
// after. On false nothing has changed, either because the launcher isn't ready or because the code
// has no look.
bool ShotAim::Shoot(const GameplayController& c, BoardVec2 target, int code) {
    if (!CanShoot(c)) return false;
    if (code != 0 && !Bubble::HasLook(code)) return false;
    scriptedShot = {1, target, code};
    return true;
}

BoardVec2 ShotAim::AimVelocity(const GameplayController& c, BoardVec2 target) const {
    // Converts to an angle measured from straight up, which is why sine gives x and cosine gives
    // y. Aiming straight up gives a turn of 0 and the velocity (0, FLYING_SPEED).
    const float turn = (90.0f - AimAngle(c, target)) * Deg2Rad;
    return {c.FLYING_SPEED * std::sin(turn), c.FLYING_SPEED * std::cos(turn)};
}

void ShotAim::ShootBubble(GameplayController& c, BoardVec2 pos) {
    // The release point may differ from the last point dragged to, so the guide is set to the
    // angle actually shot.
    c._shootArrow.SetAngle(AimAngle(c, pos));
    const int id = c.queue.TakeLoaded();
    Bubble& b = c.board().bubble(id);
    // Velocity, moving flag and touch point are filled in before Launch receives the bubble's id.
    b.velocity = AimVelocity(c, pos);
    b.isMoving = true;
    b.TouchPoint = pos;
    c.flight.Launch(c, id);
    GameplayEvent& e = c.EmitEvent(GameplayEventKind::ShotFired);
    e.bubble = id;
    e.point = b.velocity;
    e.point2 = pos;
    c.EmitAnim(GameplayAnim::Throw);
    // Standalone levels aren't reported to the monitor, and elsewhere it is used only if an
    // instance exists.
    if (!c.Standalone() && LevelPlayMonitor::HasInstance()) LevelPlayMonitor::Instance()->BallShooted();
    c.EmitSound(GameplaySound::Throw, 0.5f);
}
