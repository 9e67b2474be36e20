/*
 * Feeds the chosen frame time to a PathMover and copies its position, and on request its
 * direction, to the Transform.
 */
#include "engine/components/PathFollower.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace engine {

void PathFollower::Awake() {
    mover_.SetWaypointCallback([this](int waypoint) { onWaypoint.Invoke(waypoint); });
}

void PathFollower::StartMoving() {
    finishedSent_ = false;
    mover_.Start();
    Place();
}

void PathFollower::Update() { Advance(unscaled_ ? Time::unscaledDeltaTime() : Time::deltaTime()); }

void PathFollower::Advance(float deltaTime) {
    if (!mover_.IsMoving()) return;
    Ref<PathFollower> self(this);
    mover_.Update(deltaTime);
    // A waypoint listener run inside mover_.Update may destroy this component, so members are
    // touched again only after this check.
    if (!self) return;
    Place();
    if (mover_.IsFinished() && !finishedSent_) {
        // Set before the listeners run: one that calls StartMoving clears it again, so the
        // restarted path can report its own end.
        finishedSent_ = true;
        onFinished.Invoke();
    }
}

void PathFollower::Place() {
    const Vec3 p = mover_.Position();
    if (useLocal_) {
        transform()->SetLocalPosition(p);
    } else {
        transform()->SetPosition(p);
    }
    if (orient_) {
        const Vec3 d = mover_.Direction();
        // Without a direction the last rotation stays; (0, 1) gives 90 degrees.
        if (d.x != 0.0f || d.y != 0.0f) transform()->SetRotation(std::atan2(d.y, d.x) * Mathf::Rad2Deg);
    }
}

}  // namespace engine
