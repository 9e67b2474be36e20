/*
 * Walks a point along waypoints by spending a distance budget per Update, carrying what is left
 * past each waypoint into the next segment. Start places the point and chooses the first target,
 * NextAfter picks later ones by loop mode, and Reached reports arrivals. Since the callback may
 * change the mover, state is settled before each report and a generation counter tells a running
 * Update that its walk is over.
 */
#include "engine/anim/PathMover.h"

#include <cmath>
#include <exception>
#include <string>

#include "engine/core/Log.h"

namespace engine {

void PathMover::SetWaypoints(std::vector<Vec3> waypoints) {
    waypoints_ = std::move(waypoints);
    // Ends a walk in progress, so an Update whose callback swaps the waypoints does not go on with
    // an old index.
    Stop();
    finished_ = false;
    if (!waypoints_.empty()) position_ = waypoints_.front();
}

void PathMover::SetSpeed(float unitsPerSecond) {
    if (std::isfinite(unitsPerSecond) && unitsPerSecond >= 0.0f) speed_ = unitsPerSecond;
}

void PathMover::SetDuration(float seconds) {
    if (!(seconds > 0.0f) || !std::isfinite(seconds)) return;
    // Computed once from the present waypoints, so set those first; 10 units in 4 seconds give
    // speed 2.5.
    speed_ = PathLength() / seconds;
}

float PathMover::PathLength() const {
    float length = 0.0f;
    // The closing leg of a Loop path, from last to first, is not counted.
    for (size_t i = 1; i < waypoints_.size(); ++i) length += Length(waypoints_[i] - waypoints_[i - 1]);
    return length;
}

void PathMover::Start() {
    ++generation_;
    finished_ = false;
    paused_ = false;
    if (waypoints_.empty()) {
        moving_ = false;
        return;
    }
    const int count = static_cast<int>(waypoints_.size());
    step_ = reverse_ ? -1 : 1;
    const int first = reverse_ ? count - 1 : 0;
    position_ = waypoints_[static_cast<size_t>(first)];
    direction_ = {};
    moving_ = true;
    current_ = first;
    target_ = NextAfter(first);
    // A single waypoint has no successor in any loop mode, so the path finishes at once but is
    // still reported below.
    if (target_ < 0) {
        moving_ = false;
        finished_ = true;
    }
    Reached(first);
}

void PathMover::Pause() {
    if (moving_) paused_ = true;
}

void PathMover::Resume() { paused_ = false; }

void PathMover::Stop() {
    ++generation_;
    moving_ = false;
    paused_ = false;
    direction_ = {};
}

int PathMover::NextAfter(int index) {
    const int count = static_cast<int>(waypoints_.size());
    if (count < 2) return -1;
    int next = index + step_;
    if (next >= 0 && next < count) return next;
    switch (loop_) {
        case PathLoop::Once:
            return -1;
        case PathLoop::Loop:
            return step_ > 0 ? 0 : count - 1;
        case PathLoop::PingPong:
            // With three waypoints, leaving index 2 forwards flips step_ to -1 and returns 1, so
            // the end is not reported twice.
            step_ = -step_;
            return index + step_;
    }
    return -1;
}

void PathMover::Reached(int index) {
    if (!callback_) return;
    try {
        callback_(index);
    } catch (const std::exception& e) {
        Log::Error(std::string("Path waypoint callback failed: ") + e.what());
    } catch (...) {
        Log::Error("Path waypoint callback failed");
    }
}

void PathMover::Update(float deltaTime) {
    if (!moving_ || paused_ || target_ < 0 || !(deltaTime > 0.0f) || !std::isfinite(deltaTime)) return;
    float remaining = deltaTime * speed_;
    // A restart from the callback leaves moving_ true; only the changed generation shows that this
    // walk has ended, and its remaining distance is dropped.
    const unsigned walk = generation_;
    // A path whose waypoints coincide would otherwise report waypoints forever within one frame.
    int guard = static_cast<int>(waypoints_.size()) * 2 + 2;
    while (remaining > 0.0f && moving_ && !paused_ && generation_ == walk && guard-- > 0) {
        const Vec3 target = waypoints_[static_cast<size_t>(target_)];
        const Vec3 delta = target - position_;
        const float distance = Length(delta);
        // An exact hit falls through and counts as an arrival in this call.
        if (distance > remaining) {
            direction_ = delta * (1.0f / distance);
            position_ = position_ + direction_ * remaining;
            return;
        }
        if (distance > 0.0f) direction_ = delta * (1.0f / distance);
        position_ = target;
        remaining -= distance;
        current_ = target_;
        target_ = NextAfter(current_);
        if (target_ < 0) {
            moving_ = false;
            finished_ = true;
        }
        Reached(current_);
    }
}

}  // namespace engine
