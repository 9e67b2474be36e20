#include "ZorvLib/Core/ZorvLowMemoryTrigger.h"

#include <SDL2/SDL_events.h>

#include <mutex>

#include "ZorvLib/Core/ZorvLog.h"
#include "ZorvLib/Core/ZorvMainThreadDispatcher.h"
#include "engine/core/Event.h"
#include "engine/core/FrameHooks.h"

namespace {

// Subscribers may come from any thread; the event is raised on the main thread, where a handler may subscribe
// again (hence re-entrant).
struct LowMemoryEvent {
    std::recursive_mutex lock;
    engine::Event<> event;
    std::function<void()> releaseUnusedAssets;
};

LowMemoryEvent& Shared() {
    static LowMemoryEvent shared;
    return shared;
}

}  // namespace

void ZorvLowMemoryTrigger::AddOnLowMemoryEvent(engine::OwnerKey owner, std::function<void()> handler) {
    std::lock_guard guard(Shared().lock);
    Shared().event.Add(std::move(owner), std::move(handler));
}

void ZorvLowMemoryTrigger::RemoveOnLowMemoryEvent(const engine::OwnerKey& owner) {
    std::lock_guard guard(Shared().lock);
    Shared().event.Remove(owner);
}

int ZorvLowMemoryTrigger::OnLowMemoryEventCount() {
    std::lock_guard guard(Shared().lock);
    return Shared().event.Count();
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
    std::lock_guard guard(Shared().lock);
    if (Shared().releaseUnusedAssets) {
        try {
            Shared().releaseUnusedAssets();
        } catch (const std::exception& e) {
            ZorvLog::Exception(e);
        }
    }
    Shared().event.Invoke();
}

bool ZorvLowMemoryTrigger::IsLowMemory(float seconds) const {
    double gap = GetGapSeconds();
    return gap > 0.0 && gap < seconds;
}

double ZorvLowMemoryTrigger::GetGapSeconds() const { return (GetNowTime() - timeLowMemory).TotalSeconds(); }

Zorv::DateTime ZorvLowMemoryTrigger::GetNowTime() { return Zorv::DateTime::UtcNow(); }
