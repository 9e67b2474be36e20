#pragma once
// One started step sequence as the scheduler sees it: its root coroutine, the innermost frame that is waiting
// (the only one ever resumed), and what it waits for. Engine-internal; game code uses Component::StartSteps.
#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>

#include "engine/core/Async.h"
#include "engine/core/Steps.h"

namespace engine {

class Component;

class StepRecord {
public:
    enum class WaitKind { None, NextFrame, ScaledTime, RealTime, Until, While, EndOfFrame, Async };

    StepRecord(uint64_t id, Component* owner, Steps root);
    ~StepRecord();
    StepRecord(const StepRecord&) = delete;
    StepRecord& operator=(const StepRecord&) = delete;

    uint64_t id() const { return id_; }
    Component* owner() const { return owner_; }
    /// Forgets the owner (it is being freed); the record no longer reports back to it.
    void ClearOwner() { owner_ = nullptr; }
    /// True once the sequence ended for any reason (finished, failed or stopped); its frames are freed.
    bool ended() const { return ended_; }
    bool running() const { return running_; }

    /// Resumes the innermost waiting frame and runs it to its next wait; frees everything if it ended or was
    /// stopped meanwhile. Callers hold a shared_ptr to the record so that it outlives a stop from inside.
    void Resume();
    /// Whether the current wait is over (checks predicates; a throwing predicate ends the sequence).
    bool Ready(uint64_t frame, double scaledTime, double realTime, uint64_t endOfFramePass);
    /// Ends the sequence: frees the frames now, or right after the current step if it is running.
    void Stop();
    /// Called by the frame that failed (exception), so that the resumer ends the sequence.
    void MarkFailed() { failed_ = true; }
    bool stopRequested() const { return stopRequested_ || failed_; }

    // Set by the awaitables when the innermost frame suspends.
    void WaitFrame(std::coroutine_handle<> leaf);
    void WaitScaled(std::coroutine_handle<> leaf, double seconds);
    void WaitReal(std::coroutine_handle<> leaf, double seconds);
    void WaitUntil(std::coroutine_handle<> leaf, std::function<bool()> pred, bool whileTrue);
    void WaitEndOfFrame(std::coroutine_handle<> leaf);
    void WaitAsync(std::coroutine_handle<> leaf, Async op);
    /// Hands the leaf back to the parent when a nested sequence ends, or to a child when one starts.
    void SetLeaf(std::coroutine_handle<> leaf) { leaf_ = leaf; }
    void MarkFinished() { finished_ = true; }
    WaitKind waitKind() const { return waitKind_; }

private:
    void Wait(std::coroutine_handle<> leaf, WaitKind kind);
    void Free();

    uint64_t id_;
    Component* owner_;
    Steps root_;
    std::coroutine_handle<> leaf_;
    WaitKind waitKind_ = WaitKind::None;
    uint64_t waitFrame_ = 0;
    uint64_t waitPass_ = 0;
    double waitUntilTime_ = 0.0;
    std::function<bool()> pred_;
    Async async_;
    bool running_ = false;
    bool finished_ = false;
    bool failed_ = false;
    bool stopRequested_ = false;
    bool ended_ = false;
};

}  // namespace engine
