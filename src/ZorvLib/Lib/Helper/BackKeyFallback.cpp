/*
 * Polls the key in Update and calls the last entry of handlers_. Each entry pairs the raw handler
 * pointer with a life key, by which dead entries are dropped before a delivery.
 */
#include "ZorvLib/Lib/Helper/BackKeyFallback.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/input/Input.h"

void BackKeyFallback::Add(Zorv::IEscape* handler) {
    if (handler == nullptr) return;
    // Scene components die with their object; anything else must take itself off.
    engine::OwnerKey life = static_cast<const void*>(handler);
    // The key is built from the Object pointer, since with multiple inheritance the IEscape part
    // can have a different address.
    if (auto* object = dynamic_cast<engine::Object*>(handler)) life = engine::OwnerKey(static_cast<const engine::Object*>(object));
    handlers_.push_back({handler, life});
}

void BackKeyFallback::Remove(Zorv::IEscape* handler) {
    auto it = std::find_if(handlers_.begin(), handlers_.end(), [handler](const Entry& e) { return e.handler == handler; });
    if (it != handlers_.end()) handlers_.erase(it);
}

void BackKeyFallback::OnEnable() { Block(); }

void BackKeyFallback::OnApplicationPause(bool paused) {
    ZorvSingleton<BackKeyFallback>::OnApplicationPause(paused);
    Block();
}

void BackKeyFallback::Update() {
    std::erase_if(handlers_, [](const Entry& e) { return !e.life.alive(); });
    if (handlers_.empty()) return;
    const bool held = engine::Input::GetKey(engine::KeyCode::Escape) || engine::Input::GetKeyDown(engine::KeyCode::Escape);
    // A held key counts too, so keeping it down delivers again after each gap.
    if (!held || !(engine::Time::realtimeSinceStartup() > blockTill_)) return;
    // Blocking first makes the gap count from the delivery, not from the handler's end.
    Block();
    handlers_.back().handler->Escaped();
}

void BackKeyFallback::Block() { blockTill_ = engine::Time::realtimeSinceStartup() + minEscapeGap; }
