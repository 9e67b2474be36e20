#pragma once
// Moves a point along waypoints at a steady speed: start, pause, resume, reverse, and an event each time a
// waypoint is reached (the start waypoint included). The owner applies Position() to its object.
#include <functional>
#include <vector>

#include "engine/gfx/GfxMath.h"

namespace engine {

enum class PathLoop {
    Once,      ///< stop at the last waypoint
    Loop,      ///< go on from the last waypoint back to the first, round and round
    PingPong,  ///< turn round at each end
};

class PathMover {
public:
    using WaypointCallback = std::function<void(int waypoint)>;

    void SetWaypoints(std::vector<Vec3> waypoints);
    const std::vector<Vec3>& Waypoints() const { return waypoints_; }
    /// Units per second.
    void SetSpeed(float unitsPerSecond);
    /// Speed such that one pass over the whole path takes `seconds`.
    void SetDuration(float seconds);
    float Speed() const { return speed_; }
    void SetLoop(PathLoop loop) { loop_ = loop; }
    /// Run the path from its last waypoint to its first. Read by Start.
    void SetReverse(bool reverse) { reverse_ = reverse; }
    bool Reverse() const { return reverse_; }
    /// Called with the waypoint's index each time one is reached. It may pause, stop or restart the mover.
    void SetWaypointCallback(WaypointCallback callback) { callback_ = std::move(callback); }
    /// Total length of one pass in units.
    float PathLength() const;

    /// Places the point on the first waypoint (the last when reversed), reports it and starts moving.
    void Start();
    void Pause();
    void Resume();
    void Stop();
    bool IsMoving() const { return moving_ && !paused_; }
    bool IsPaused() const { return moving_ && paused_; }
    /// A Once path has arrived at its end.
    bool IsFinished() const { return finished_; }

    /// Moves on by `deltaTime` seconds.
    void Update(float deltaTime);
    Vec3 Position() const { return position_; }
    /// Unit vector of travel (zero when standing).
    Vec3 Direction() const { return direction_; }
    /// The waypoint reached last and the one being approached.
    int CurrentWaypoint() const { return current_; }
    int TargetWaypoint() const { return target_; }

private:
    void Reached(int index);
    int NextAfter(int index);

    std::vector<Vec3> waypoints_;
    float speed_ = 1.0f;
    PathLoop loop_ = PathLoop::Once;
    bool reverse_ = false;
    WaypointCallback callback_;
    bool moving_ = false;
    bool paused_ = false;
    bool finished_ = false;
    int step_ = 1;
    int current_ = -1;
    int target_ = -1;
    unsigned generation_ = 0;  // bumped by Start and Stop so a callback's restart ends the old walk
    Vec3 position_;
    Vec3 direction_;
};

}  // namespace engine
