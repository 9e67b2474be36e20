/*
 * Drives one shown fraction between 0 (hidden) and 1 (shown), from which position, scale and alpha
 * are derived on request. MoveIn and MoveOut record the starting fraction and reset the clock,
 * Update eases from there to the goal, and Finish settles the phase and calls back. One global
 * speed, shared by all instances, scales the clock.
 */
#include "engine/anim/MoveInOut.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <string>

#include "engine/core/Log.h"

namespace engine {
namespace {

float gGlobalSpeed = 1.0f;

}  // namespace

void MoveInOut::SetGlobalSpeed(float speed) {
    // Refusing zero keeps the division in Duration valid; a refused value leaves the old speed in
    // force.
    if (speed > 0.0f && std::isfinite(speed)) gGlobalSpeed = speed;
}

float MoveInOut::GlobalSpeed() { return gGlobalSpeed; }

MoveInOut::MoveInOut(MoveInOutSettings settings) : settings_(settings) {}

float MoveInOut::Duration(bool moveIn) const {
    const float delay = moveIn ? settings_.moveInDelay : settings_.moveOutDelay;
    const float time = moveIn ? settings_.moveInTime : settings_.moveOutTime;
    // With delay 0.5, time 0.5 and global speed 4 this gives 0.25 seconds.
    return (std::max(0.0f, delay) + std::max(0.0f, time)) / gGlobalSpeed;
}

void MoveInOut::MoveIn() {
    from_ = shown_;
    elapsed_ = 0.0f;
    phase_ = MoveInOutPhase::MovingIn;
    // The element is placed where the way starts at once; the delay only holds back the motion.
    if (from_ >= 1.0f) from_ = 0.0f;
    shown_ = from_;
}

void MoveInOut::MoveOut() {
    from_ = shown_;
    elapsed_ = 0.0f;
    phase_ = MoveInOutPhase::MovingOut;
    // An element already hidden replays the whole way out from its shown place.
    if (from_ <= 0.0f) from_ = 1.0f;
    shown_ = from_;
}

void MoveInOut::SnapHidden() {
    phase_ = MoveInOutPhase::Hidden;
    shown_ = 0.0f;
}

void MoveInOut::SnapShown() {
    phase_ = MoveInOutPhase::Shown;
    shown_ = 1.0f;
}

void MoveInOut::Update(float deltaTime) {
    if (!IsMoving() || !(deltaTime > 0.0f) || !std::isfinite(deltaTime)) return;
    const bool in = phase_ == MoveInOutPhase::MovingIn;
    elapsed_ += deltaTime * gGlobalSpeed;
    const float delay = std::max(0.0f, in ? settings_.moveInDelay : settings_.moveOutDelay);
    const float time = std::max(0.0f, in ? settings_.moveInTime : settings_.moveOutTime);
    // The delay counts in the scaled clock too, so a higher global speed shortens it as well.
    if (elapsed_ < delay) return;
    const float t = time > 0.0f ? (elapsed_ - delay) / time : 1.0f;
    if (t >= 1.0f) {
        Finish();
        return;
    }
    const float eased = Easing::Evaluate(in ? settings_.moveInEase : settings_.moveOutEase, t);
    const float to = in ? 1.0f : 0.0f;
    // A move in begun at 0.4 stands at 0.4 + 0.6 * 0.5 = 0.7 when eased is 0.5.
    shown_ = from_ + (to - from_) * eased;
}

void MoveInOut::Finish() {
    const bool in = phase_ == MoveInOutPhase::MovingIn;
    // Phase and fraction are final before the callback runs, so it can start the next move without
    // being overwritten here.
    phase_ = in ? MoveInOutPhase::Shown : MoveInOutPhase::Hidden;
    shown_ = in ? 1.0f : 0.0f;
    if (!onFinished_) return;
    try {
        onFinished_(in);
    } catch (const std::exception& e) {
        Log::Error(std::string("Move-in/out callback failed: ") + e.what());
    } catch (...) {
        Log::Error("Move-in/out callback failed");
    }
}

Vec2 MoveInOut::Position() const {
    // Negative while an easing overshoots: shown_ 1.1 puts the element a tenth of the offset
    // beyond its rest position.
    const float hidden = 1.0f - shown_;
    return {settings_.shownPosition.x + settings_.hiddenOffset.x * hidden,
            settings_.shownPosition.y + settings_.hiddenOffset.y * hidden};
}

float MoveInOut::Scale() const { return settings_.hiddenScale + (1.0f - settings_.hiddenScale) * shown_; }

float MoveInOut::Alpha() const { return settings_.fade ? Clamp01(shown_) : 1.0f; }

}  // namespace engine
