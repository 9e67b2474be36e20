#include "ZorvLib/Core/ZorvEscape.h"

#include <algorithm>

#include "ZorvLib/Core/ZorvBackKey.h"
#include "engine/core/DelayedCalls.h"
#include "engine/core/Time.h"

namespace Zorv {
namespace {

engine::OwnerKey LifeOf(IEscape* handler) {
    // Scene components die with their object; any other handler must take itself off.
    if (auto* object = dynamic_cast<engine::Object*>(handler)) {
        return engine::OwnerKey(static_cast<const engine::Object*>(object));
    }
    return engine::OwnerKey(static_cast<const void*>(handler));
}

}  // namespace

ZorvEscape::ZorvEscape() { escapeList_.reserve(DEFAULT_CAPACITY); }

void ZorvEscape::Awake() {
    ZorvSingleton<ZorvEscape>::Awake();
    // A duplicate is on its way out and must not take the key from the registered instance.
    if (IsMe()) {
        ZorvBackKey::Install();
        engine::Ref<ZorvEscape> self(this);
        ZorvBackKey::SetWaker([self] {
            if (self) self->WakeUpdate();
        });
        listensToBackKey_ = true;
    }
}

void ZorvEscape::OnDestroy() {
    if (listensToBackKey_) {
        ZorvBackKey::SetWaker(nullptr);
        ZorvBackKey::Uninstall();
    }
    listensToBackKey_ = false;
    for (int id : pendingEnables_) engine::DelayedCalls::Cancel(id);
    pendingEnables_.clear();
}

void ZorvEscape::OnEnable() { Block(); }

void ZorvEscape::OnApplicationPause(bool paused) {
    ZorvSingleton<ZorvEscape>::OnApplicationPause(paused);
    Block();
}

void ZorvEscape::Update() {
    DropDeadHandlers();
    if (IsEnabled && !escapeList_.empty() && IsEscape()) escapeList_.back().handler->Escaped();
    // A held key repeats, and a source is asked every frame; otherwise the next press wakes the stack.
    if (!ZorvBackKey::IsHeld() && !ZorvBackKey::HasSource()) SleepUpdate();
}

int ZorvEscape::Count() const {
    return static_cast<int>(
        std::count_if(escapeList_.begin(), escapeList_.end(), [](const Entry& e) { return e.life.alive(); }));
}

IEscape* ZorvEscape::Top() const {
    for (auto it = escapeList_.rbegin(); it != escapeList_.rend(); ++it) {
        if (it->life.alive()) return it->handler;
    }
    return nullptr;
}

void ZorvEscape::Add(IEscape* obj) {
    if (obj == nullptr) return;
    escapeList_.push_back(Entry{obj, LifeOf(obj)});
}

void ZorvEscape::Remove(IEscape* obj) {
    auto it = std::find_if(escapeList_.begin(), escapeList_.end(), [obj](const Entry& e) { return e.handler == obj; });
    if (it != escapeList_.end()) escapeList_.erase(it);
}

void ZorvEscape::Disable() {
    IsEnabled = false;
    pendingEnables_.push_back(engine::DelayedCalls::Add(this, MAX_DISABLE_TIME, [this] { Enable(); }));
}

void ZorvEscape::Enable() {
    for (int id : pendingEnables_) engine::DelayedCalls::Cancel(id);
    pendingEnables_.clear();
    IsEnabled = true;
    Block();
}

void ZorvEscape::RegisterEscape() { Block(); }

bool ZorvEscape::IsEscape() {
    if (!ZorvBackKey::IsHeld()) return false;
    if (!(engine::Time::realtimeSinceStartup() > blockTillTime_)) return false;
    Block();
    return true;
}

void ZorvEscape::Block() { blockTillTime_ = engine::Time::realtimeSinceStartup() + minEscapeGap; }

void ZorvEscape::DropDeadHandlers() {
    std::erase_if(escapeList_, [](const Entry& e) { return !e.life.alive(); });
}

}  // namespace Zorv
