#include "ZorvLib/Core/ZorvLowMemoryTrigger.h"

#include <SDL2/SDL_events.h>

#include <atomic>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "ZorvLib/Core/ZorvLog.h"
#include "ZorvLib/Core/ZorvMainThreadDispatcher.h"
#include "engine/core/FrameHooks.h"
#include "engine/render/Presentation.h"

namespace {

struct Handler {
    engine::OwnerKey owner;
    std::function<void()> fn;
    std::atomic<bool> live{true};
};
using HandlerList = std::vector<std::shared_ptr<Handler>>;

// Subscribers may come from any thread. The list is copied on every change and swapped under the lock, so the
// main thread raises the event over a snapshot with the lock released: a handler may subscribe, unsubscribe or
// wait for a thread that does, without deadlocking on us.
struct LowMemoryEvent {
    std::mutex lock;
    std::shared_ptr<const HandlerList> handlers = std::make_shared<const HandlerList>();
    std::function<void()> releaseUnusedAssets;
};

LowMemoryEvent& Shared() {
    static LowMemoryEvent shared;
    return shared;
}

// The list without `owner`'s handler (marked dead, so a snapshot being raised skips it too).
std::shared_ptr<HandlerList> Without(const engine::OwnerKey& owner) {
    auto next = std::make_shared<HandlerList>();
    for (const auto& handler : *Shared().handlers) {
        if (handler->owner.key() == owner.key()) {
            handler->live = false;
        } else {
            next->push_back(handler);
        }
    }
    return next;
}

void ReleaseEngineAssets() {
    if (engine::Presentation* presentation = engine::Presentation::Get()) presentation->ReleaseUnusedAssets();
}

}  // namespace

void ZorvLowMemoryTrigger::AddOnLowMemoryEvent(engine::OwnerKey owner, std::function<void()> handler) {
    std::lock_guard guard(Shared().lock);
    std::shared_ptr<HandlerList> next = Without(owner);
    if (handler) {
        auto entry = std::make_shared<Handler>();
        entry->owner = std::move(owner);
        entry->fn = std::move(handler);
        next->push_back(std::move(entry));
    }
    Shared().handlers = std::move(next);
}

void ZorvLowMemoryTrigger::RemoveOnLowMemoryEvent(const engine::OwnerKey& owner) {
    std::lock_guard guard(Shared().lock);
    Shared().handlers = Without(owner);
}

int ZorvLowMemoryTrigger::OnLowMemoryEventCount() {
    std::lock_guard guard(Shared().lock);
    int n = 0;
    for (const auto& handler : *Shared().handlers) n += handler->owner.alive() ? 1 : 0;
    return n;
}

void ZorvLowMemoryTrigger::SetReleaseUnusedAssets(std::function<void()> release) {
    std::lock_guard guard(Shared().lock);
    Shared().releaseUnusedAssets = std::move(release);
}

void ZorvLowMemoryTrigger::Init() {
    engine::FrameHooks::Remove(hookId_);
    engine::Ref<ZorvLowMemoryTrigger> self(this);
    hookId_ = engine::FrameHooks::AddEvent([self](const SDL_Event& event) {
        if (event.type != SDL_APP_LOWMEMORY) return;
        if (ZorvLowMemoryTrigger* trigger = self.get()) trigger->OnLowMemoryCallback();
    });
}

void ZorvLowMemoryTrigger::OnDestroy() {
    engine::FrameHooks::Remove(hookId_);
    hookId_ = 0;
}

void ZorvLowMemoryTrigger::OnLowMemoryCallback() {
    // Creating the dispatcher is safe only here on the main thread; elsewhere it must already exist.
    if (Zorv::ZorvMainThreadDispatcher::IsMainThread()) Zorv::ZorvMainThreadDispatcher::Instance();
    engine::Ref<ZorvLowMemoryTrigger> self(this);
    Zorv::ZorvMainThreadDispatcher::Enqueue([self] {
        if (ZorvLowMemoryTrigger* trigger = self.get()) trigger->OnLowMemory();
    });
}

void ZorvLowMemoryTrigger::OnLowMemory() {
    timeLowMemory = GetNowTime();
    std::shared_ptr<const HandlerList> handlers;
    std::function<void()> release;
    {
        std::lock_guard guard(Shared().lock);
        handlers = Shared().handlers;
        release = Shared().releaseUnusedAssets;
    }
    try {
        if (release) {
            release();
        } else {
            ReleaseEngineAssets();
        }
    } catch (const std::exception& e) {
        ZorvLog::Exception(e);
    }
    for (const auto& handler : *handlers) {
        // Removed meanwhile, or its owner object is gone.
        if (!handler->live || !handler->owner.alive()) continue;
        try {
            handler->fn();
        } catch (const std::exception& e) {
            ZorvLog::Error(std::string("ZorvLowMemoryTrigger: a low-memory handler failed: ") + e.what());
        }
    }
}

bool ZorvLowMemoryTrigger::IsLowMemory(float seconds) const {
    double gap = GetGapSeconds();
    return gap > 0.0 && gap < seconds;
}

double ZorvLowMemoryTrigger::GetGapSeconds() const { return (GetNowTime() - timeLowMemory).TotalSeconds(); }

Zorv::DateTime ZorvLowMemoryTrigger::GetNowTime() { return Zorv::DateTime::UtcNow(); }
