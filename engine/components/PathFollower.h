#pragma once
// engine::PathFollower: moves its object along waypoints at a steady speed (world positions, or local ones with
// useLocal) with start, pause, resume, reverse and an event each time a waypoint is reached. Advances on
// scaled time unless unscaledTime. With orientToPath the z rotation follows the direction of travel.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/render/GfxBridge.h"
#include "engine/anim/PathMover.h"

namespace engine {

class PathFollower : public Component {
public:
    /// The waypoint index each time one is reached (the first included).
    Event<int> onWaypoint;
    /// Fired once when a Once path reaches its end.
    Event<> onFinished;

    void SetWaypoints(std::vector<Vec3> waypoints) { mover_.SetWaypoints(std::move(waypoints)); }
    const std::vector<Vec3>& waypoints() const { return mover_.Waypoints(); }
    void SetSpeed(float unitsPerSecond) { mover_.SetSpeed(unitsPerSecond); }
    /// One pass over the whole path takes `seconds`.
    void SetDuration(float seconds) { mover_.SetDuration(seconds); }
    void SetLoop(PathLoop loop) { mover_.SetLoop(loop); }
    void SetReverse(bool on) { mover_.SetReverse(on); }
    bool useLocal() const { return useLocal_; }
    void SetUseLocal(bool on) { useLocal_ = on; }
    bool orientToPath() const { return orient_; }
    void SetOrientToPath(bool on) { orient_ = on; }
    bool unscaledTime() const { return unscaled_; }
    void SetUnscaledTime(bool on) { unscaled_ = on; }

    /// Places the object on the first waypoint (the last when reversed) and starts.
    void StartMoving();
    void Pause() { mover_.Pause(); }
    void Resume() { mover_.Resume(); }
    void Stop() { mover_.Stop(); }
    bool isMoving() const { return mover_.IsMoving(); }
    bool isPaused() const { return mover_.IsPaused(); }
    bool isFinished() const { return mover_.IsFinished(); }
    int currentWaypoint() const { return mover_.CurrentWaypoint(); }

    /// Advances by `deltaTime` and places the object (Update calls it).
    void Advance(float deltaTime);
    PathMover& mover() { return mover_; }

protected:
    void Awake() override;
    void Update() override;

private:
    void Place();

    PathMover mover_;
    bool useLocal_ = false;
    bool orient_ = false;
    bool unscaled_ = false;
    bool finishedSent_ = false;
};

}  // namespace engine
