/*
 * Carries one coroutine sequence from its first step to the freeing of its frames. An awaitable
 * calls one of the Wait functions, which store the suspended leaf and its condition; the scheduler
 * later asks Ready() and, on true, calls Resume(), which runs the leaf to its next wait. Flags set
 * while a step runs (finished, failed, stop requested) are acted on once control is back in
 * Resume(), and Free() is where the frames are released.
 */
#include "engine/core/StepRecord.h"

#include <exception>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/StepScheduler.h"
#include "engine/core/Time.h"

namespace engine {
namespace {
// Sums of 1/60 steps land a hair below round numbers; a Seconds{1} wait must still end after 60 frames.
constexpr double TIME_EPSILON = 1e-7;
}

// The promise needs the record before the first resume, since awaitables look it up there; the
// leaf starts as the root because nothing is nested yet.
StepRecord::StepRecord(uint64_t id, Component* owner, Steps root) : id_(id), owner_(owner), root_(std::move(root)) {
    root_.handle().promise().record = this;
    leaf_ = root_.handle();
}

StepRecord::~StepRecord() = default;

void StepRecord::Resume() {
    if (ended_ || !leaf_) return;
    running_ = true;
    // Cleared so that None after the resume means no awaitable registered a wait.
    waitKind_ = WaitKind::None;
    leaf_.resume();
    running_ = false;
    if (!finished_ && !failed_ && !stopRequested_ && waitKind_ == WaitKind::None) {
        // Suspended on something the scheduler cannot wake (a foreign awaitable): it would hang for ever.
        Log::Error("Step sequence" + (owner_ != nullptr ? " in '" + owner_->name() + "'" : std::string()) +
                   " waited on an unknown awaitable and was ended");
    }
    if (finished_ || failed_ || stopRequested_ || waitKind_ == WaitKind::None) Free();
}

bool StepRecord::Ready(uint64_t frame, double scaledTime, double realTime, uint64_t endOfFramePass) {
    if (ended_) return false;
    // Tested before the frame number, because the end-of-frame phase passes 0 for it. A wait made
    // at pass 4 is ready in pass 5, while one made during pass 5 stores 5 and has to wait for pass
    // 6.
    if (waitKind_ == WaitKind::EndOfFrame) return waitPass_ < endOfFramePass;
    // Even a Seconds{0} wait set in frame 7 is held until frame 8.
    if (frame <= waitFrame_) return false;
    switch (waitKind_) {
        case WaitKind::NextFrame: return true;
        case WaitKind::ScaledTime: return scaledTime + TIME_EPSILON >= waitUntilTime_;
        case WaitKind::RealTime: return realTime + TIME_EPSILON >= waitUntilTime_;
        case WaitKind::Async: return async_.done();
        case WaitKind::Until:
        case WaitKind::While: {
            bool value = false;
            try {
                value = pred_ ? pred_() : true;
            } catch (const std::exception& e) {
                Log::Error("Step sequence wait condition failed" +
                           (owner_ != nullptr ? " in '" + owner_->name() + "'" : std::string()) + ": " + e.what());
                Stop();
                return false;
            } catch (...) {
                Log::Error("Step sequence wait condition failed");
                Stop();
                return false;
            }
            return waitKind_ == WaitKind::Until ? value : !value;
        }
        default: return false;
    }
}

void StepRecord::Stop() {
    if (ended_) return;
    stopRequested_ = true;
    // A coroutine must not be destroyed while it executes; Resume() frees it once it has
    // suspended.
    if (!running_) Free();
}

void StepRecord::Free() {
    if (ended_) return;
    // Set first, so that a Stop() coming from a frame destructor returns at once.
    ended_ = true;
    leaf_ = {};
    // Destroying the root frame destroys the awaited child it holds as a temporary, and so on down the chain.
    Steps dying = std::move(root_);
    pred_ = {};
    async_ = Async::Completed();
    Component* owner = owner_;
    owner_ = nullptr;
    if (owner != nullptr) owner->ForgetSteps(this);
    // `dying` goes out of scope last: frame destructors run after the record left its owner's list.
}

void StepRecord::Wait(std::coroutine_handle<> leaf, WaitKind kind) {
    leaf_ = leaf;
    waitKind_ = kind;
    waitFrame_ = Time::frameCount();
}

void StepRecord::WaitFrame(std::coroutine_handle<> leaf) { Wait(leaf, WaitKind::NextFrame); }

void StepRecord::WaitScaled(std::coroutine_handle<> leaf, double seconds) {
    Wait(leaf, WaitKind::ScaledTime);
    // Counted from the time at the start of the frame: 0.5 s awaited at 2.0 ends in the first step
    // phase whose time reaches 2.5.
    waitUntilTime_ = Time::timeAsDouble() + seconds;
}

void StepRecord::WaitReal(std::coroutine_handle<> leaf, double seconds) {
    Wait(leaf, WaitKind::RealTime);
    waitUntilTime_ = Time::unscaledTimeAsDouble() + seconds;
}

void StepRecord::WaitUntil(std::coroutine_handle<> leaf, std::function<bool()> pred, bool whileTrue) {
    Wait(leaf, whileTrue ? WaitKind::While : WaitKind::Until);
    pred_ = std::move(pred);
}

void StepRecord::WaitEndOfFrame(std::coroutine_handle<> leaf) {
    Wait(leaf, WaitKind::EndOfFrame);
    waitPass_ = StepScheduler::EndOfFramePass();
}

void StepRecord::WaitAsync(std::coroutine_handle<> leaf, Async op) {
    Wait(leaf, WaitKind::Async);
    async_ = std::move(op);
}

}  // namespace engine
