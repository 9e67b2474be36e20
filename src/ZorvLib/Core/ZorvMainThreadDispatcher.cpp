#include "ZorvLib/Core/ZorvMainThreadDispatcher.h"

#include <atomic>
#include <deque>
#include <exception>
#include <memory>
#include <mutex>

#include "ZorvLib/Core/ZorvLog.h"
#include "engine/core/Time.h"

namespace Zorv {
namespace {

struct ExecutionQueue {
    std::mutex lock;
    std::deque<std::function<void()>> actions;
};

// Made once for the process and never replaced: posters may hold on to it while instances come and go.
ExecutionQueue& _executionQueue() {
    static ExecutionQueue* queue = new ExecutionQueue();
    return *queue;
}

std::atomic<std::thread::id>& MainThread() {
    static std::atomic<std::thread::id> id{std::this_thread::get_id()};
    return id;
}

// The thread that runs static set-up is the main thread.
const bool recordedAtStart = [] {
    MainThread();
    _executionQueue();
    return true;
}();

}  // namespace

bool ZorvMainThreadDispatcher::IsMainThread() {
    (void)recordedAtStart;
    return std::this_thread::get_id() == MainThread().load();
}

void ZorvMainThreadDispatcher::Init() { MainThread().store(std::this_thread::get_id()); }

void ZorvMainThreadDispatcher::Enqueue(std::function<void()> action) {
    if (!action) return;
    ExecutionQueue& queue = _executionQueue();
    std::lock_guard guard(queue.lock);
    queue.actions.push_back(std::move(action));
}

void ZorvMainThreadDispatcher::Enqueue(engine::Steps steps) {
    // std::function needs a copyable target; the sequence rides along in a shared holder.
    auto holder = std::make_shared<engine::Steps>(std::move(steps));
    Enqueue([holder] {
        if (!HasInstance()) return;
        Instance()->StartSteps(std::move(*holder));
    });
}

size_t ZorvMainThreadDispatcher::PendingCount() {
    ExecutionQueue& queue = _executionQueue();
    std::lock_guard guard(queue.lock);
    return queue.actions.size();
}

void ZorvMainThreadDispatcher::Update() {
    float now = engine::Time::realtimeSinceStartup();
    const bool due = !(now - lastCheck < DELAY_CHECK);
    if (due) lastCheck = now;
    // Nothing to look at between passes: the frames in between need not call here. Woken a little early, the
    // check above still decides, as it did when every frame came by.
    SleepUpdate(static_cast<double>(lastCheck) + DELAY_CHECK - WAKE_MARGIN);
    if (!due) return;

    std::function<void()> action;
    {
        ExecutionQueue& queue = _executionQueue();
        std::lock_guard guard(queue.lock);
        if (queue.actions.empty()) return;
        action = std::move(queue.actions.front());
        queue.actions.pop_front();
    }
    try {
        action();
    } catch (const std::exception& e) {
        ZorvLog::Exception(e);
    } catch (...) {
        ZorvLog::Exception("ZorvMainThreadDispatcher: an action failed");
    }
}

}  // namespace Zorv
