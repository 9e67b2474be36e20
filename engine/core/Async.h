#pragma once
// engine::Async: a handle on an operation that finishes in some later frame (a scene load, an HTTP request...).
// The producer keeps one copy and calls SetProgress/Complete/Fail; consumers keep copies and read done(),
// progress() or `co_await` it inside a Steps sequence (the sequence resumes in the first step phase after the
// operation is done; awaiting one that is already done does not wait at all). Copies share one state.
#include <memory>
#include <string>

namespace engine {

class Async {
public:
    /// A fresh, pending operation (progress 0).
    Async() : state_(std::make_shared<State>()) {}
    /// An operation that is already done (progress 1).
    static Async Completed() {
        Async a;
        a.Complete();
        return a;
    }

    /// True once Complete or Fail was called.
    bool done() const { return state_->done; }
    /// 0..1; 1 once done.
    float progress() const { return state_->progress; }
    /// True when the operation ended with Fail.
    bool failed() const { return state_->failed; }
    /// The failure text (empty unless failed).
    const std::string& error() const { return state_->error; }

    /// Sets progress (clamped to 0..1); ignored once done.
    void SetProgress(float p) {
        if (state_->done) return;
        state_->progress = p < 0.0f ? 0.0f : p > 1.0f ? 1.0f : p;
    }
    /// Finishes the operation successfully; later calls are ignored.
    void Complete() {
        if (state_->done) return;
        state_->done = true;
        state_->progress = 1.0f;
    }
    /// Finishes the operation as failed (waiters resume all the same); later calls are ignored.
    void Fail(std::string error) {
        if (state_->done) return;
        state_->done = true;
        state_->failed = true;
        state_->progress = 1.0f;
        state_->error = std::move(error);
    }
    /// True when both handles share one operation.
    bool operator==(const Async& other) const { return state_ == other.state_; }

private:
    struct State {
        bool done = false;
        bool failed = false;
        float progress = 0.0f;
        std::string error;
    };
    std::shared_ptr<State> state_;
};

}  // namespace engine
