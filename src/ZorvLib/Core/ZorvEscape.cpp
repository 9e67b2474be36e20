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
        listensToBackKey_ = true;
    }
}

void ZorvEscape::OnDestroy() {
    if (listensToBackKey_) ZorvBackKey::Uninstall();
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
    if (!IsEnabled || escapeList_.empty()) return;
    if (!IsEscape()) return;
    escapeList_.back().handler->Escaped();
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
