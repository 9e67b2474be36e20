/*
 * Connects coroutine frames to the record that runs them. Awaiting a nested sequence copies the
 * record pointer into the child's promise and makes the child the leaf; when the child ends, the
 * final awaiter makes the parent the leaf again and continues it. The wait types pass their
 * suspended frame and condition to that same record.
 */
#include "engine/core/Steps.h"

#include <exception>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/StepRecord.h"

namespace engine {

std::coroutine_handle<> Steps::FinalAwaiter::await_suspend(Handle h) noexcept {
    promise_type& p = h.promise();
    StepRecord* record = p.record;
    if (p.parent) {
        // Hand the leaf back to the parent before it runs, so the runner never keeps this (soon freed) frame.
        if (record == nullptr) return p.parent;
        // Also true after a failure in the child: the parent stays suspended, control goes back to
        // Resume(), and that frees the whole chain.
        if (record->stopRequested()) return std::noop_coroutine();
        record->SetLeaf(p.parent);
        return p.parent;
    }
    if (record != nullptr) record->MarkFinished();
    return std::noop_coroutine();
}

void Steps::promise_type::unhandled_exception() noexcept {
    std::string what = "unknown exception";
    try {
        // Rethrows the exception being handled, to sort it by type.
        throw;
    } catch (const std::exception& e) {
        what = e.what();
    } catch (...) {
    }
    std::string where;
    if (record != nullptr && record->owner() != nullptr) where = " in '" + record->owner()->name() + "'";
    Log::Error("Step sequence failed" + where + ": " + what);
    if (record != nullptr) record->MarkFailed();
}

Steps& Steps::operator=(Steps&& other) noexcept {
    if (this != &other) {
        if (handle_) handle_.destroy();
        handle_ = std::exchange(other.handle_, {});
    }
    return *this;
}

Steps::~Steps() {
    if (handle_) handle_.destroy();
}

std::coroutine_handle<> Steps::await_suspend(Handle parent) noexcept {
    promise_type& child = handle_.promise();
    child.parent = parent;
    child.record = parent.promise().record;
    if (child.record != nullptr) {
        // The step may have stopped its own sequence before this await, so the child must not
        // start.
        if (child.record->stopRequested()) return std::noop_coroutine();
        child.record->SetLeaf(handle_);
    }
    return handle_;
}

void NextFrame::await_suspend(Steps::Handle h) const noexcept {
    if (StepRecord* r = h.promise().record) r->WaitFrame(h);
}

void Seconds::await_suspend(Steps::Handle h) const noexcept {
    if (StepRecord* r = h.promise().record) r->WaitScaled(h, seconds);
}

void RealSeconds::await_suspend(Steps::Handle h) const noexcept {
    if (StepRecord* r = h.promise().record) r->WaitReal(h, seconds);
}

// An empty predicate counts as fulfilled, so no wait is stored for it.
bool Until::await_ready() { return pred ? pred() : true; }

void Until::await_suspend(Steps::Handle h) noexcept {
    // Moved into the record, which calls it from then on; the awaiter has no further use for it.
    if (StepRecord* r = h.promise().record) r->WaitUntil(h, std::move(pred), false);
}

bool While::await_ready() { return pred ? !pred() : true; }

void While::await_suspend(Steps::Handle h) noexcept {
    if (StepRecord* r = h.promise().record) r->WaitUntil(h, std::move(pred), true);
}

void EndOfFrame::await_suspend(Steps::Handle h) const noexcept {
    if (StepRecord* r = h.promise().record) r->WaitEndOfFrame(h);
}

void WaitFor::await_suspend(Steps::Handle h) const noexcept {
    if (StepRecord* r = h.promise().record) r->WaitAsync(h, op);
}

}  // namespace engine
