#pragma once
// engine::Steps: a step sequence, i.e. a C++20 coroutine that a component spreads over several frames.
//
//     engine::Steps Blink(int times) {            // a member function of a component, never a capturing lambda
//         for (int i = 0; i < times; ++i) {
//             co_await engine::Seconds{0.5};       // scaled time: stands still at timeScale 0
//             co_await engine::NextFrame{};
//             co_await FadeOut();                  // another Steps: runs it to its end, then goes on
//         }
//     }
//     handle = StartSteps(Blink(3));               // runs synchronously up to the first wait
//
// Waits: NextFrame (the next frame's step phase), Seconds{s} (scaled), RealSeconds{s} (unscaled), Until{pred}
// (until pred() is true), While{pred} (as long as pred() is true), EndOfFrame (this frame's end-of-frame phase,
// after rendering), an engine::Async (until it is done), another Steps. Seconds and RealSeconds always wait at
// least until the next frame; Until/While/Async whose condition already holds do not wait at all.
// Predicates are checked once per frame in the step phase.
//
// A sequence ends when it returns, when it throws (logged at error level; only that sequence ends), or when it
// is stopped: StopSteps(handle), StopAllSteps(), its component disabled (or its object deactivated) or destroyed.
// A stopped sequence never resumes; its frames, and every nested sequence it was awaiting, are freed (at once,
// or right after the current step when it stops itself from inside).
//
// Rules for the code inside: pass state as parameters (copied into the frame), hold other objects as Ref and
// re-check them after every wait, never capture by reference.
#include <coroutine>
#include <cstdint>
#include <functional>
#include <utility>

#include "engine/core/Async.h"

namespace engine {

class StepRecord;

/// Identifies one started sequence; a default handle names none.
struct StepsHandle {
    uint64_t id = 0;
    bool valid() const { return id != 0; }
    bool operator==(const StepsHandle&) const = default;
};

class Steps {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct FinalAwaiter {
        bool await_ready() const noexcept { return false; }
        std::coroutine_handle<> await_suspend(Handle h) noexcept;
        void await_resume() const noexcept {}
    };

    struct promise_type {
        /// The running sequence this frame belongs to (set when started or awaited).
        StepRecord* record = nullptr;
        /// The sequence awaiting this one; empty for a root.
        std::coroutine_handle<> parent;

        Steps get_return_object() noexcept { return Steps(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() const noexcept { return {}; }
        FinalAwaiter final_suspend() const noexcept { return {}; }
        void return_void() const noexcept {}
        /// Logs at error level and ends the whole sequence (root and nested).
        void unhandled_exception() noexcept;
    };

    Steps() = default;
    Steps(Steps&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Steps& operator=(Steps&& other) noexcept;
    Steps(const Steps&) = delete;
    Steps& operator=(const Steps&) = delete;
    /// Frees the coroutine frame (and, through its locals, anything it was awaiting).
    ~Steps();

    /// True when this holds a coroutine that has not finished.
    bool valid() const { return handle_ && !handle_.done(); }
    Handle handle() const { return handle_; }

    // Awaiting a Steps inside another runs it now (symmetric transfer) and resumes the parent when it ends.
    bool await_ready() const noexcept { return !valid(); }
    std::coroutine_handle<> await_suspend(Handle parent) noexcept;
    void await_resume() const noexcept {}

private:
    explicit Steps(Handle h) : handle_(h) {}
    Handle handle_;
};

/// Resume in the next frame's step phase.
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Steps::Handle h) const noexcept;
    void await_resume() const noexcept {}
};

/// Resume once `seconds` of scaled time (Time::time) have passed, and not before the next frame.
struct Seconds {
    double seconds = 0.0;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Steps::Handle h) const noexcept;
    void await_resume() const noexcept {}
};

/// Resume once `seconds` of unscaled time (Time::unscaledTime) have passed, and not before the next frame.
struct RealSeconds {
    double seconds = 0.0;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Steps::Handle h) const noexcept;
    void await_resume() const noexcept {}
};

/// Resume in the first step phase where pred() is true (no wait when it is true already).
/// A predicate that throws ends the sequence with an error line.
///
/// g++ 12 destroys a temporary awaiter twice when its predicate owns heap memory (a lambda capturing a string or
/// a shared_ptr by value): name the awaiter first, `engine::Until wait{[name] {...}}; co_await wait;`. Lambdas
/// that capture only `this`, pointers, references or numbers are safe inline.
struct Until {
    std::function<bool()> pred;
    bool await_ready();
    void await_suspend(Steps::Handle h) noexcept;
    void await_resume() const noexcept {}
};

/// Resume in the first step phase where pred() is false (no wait when it is false already).
struct While {
    std::function<bool()> pred;
    bool await_ready();
    void await_suspend(Steps::Handle h) noexcept;
    void await_resume() const noexcept {}
};

/// Resume in this frame's end-of-frame phase (after rendering, before destroys). Awaited during that phase
/// itself, it resumes at the next frame's.
struct EndOfFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Steps::Handle h) const noexcept;
    void await_resume() const noexcept {}
};

/// Wraps an Async for co_await: `co_await engine::WaitFor{op};` (plain `co_await op;` works too).
struct WaitFor {
    Async op;
    bool await_ready() const noexcept { return op.done(); }
    void await_suspend(Steps::Handle h) const noexcept;
    void await_resume() const noexcept {}
};

/// Lets a Steps sequence `co_await` an Async directly.
inline WaitFor operator co_await(Async op) { return WaitFor{std::move(op)}; }

}  // namespace engine
