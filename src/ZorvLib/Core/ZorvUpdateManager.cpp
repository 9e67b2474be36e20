#include "ZorvLib/Core/ZorvUpdateManager.h"

#include <algorithm>
#include <exception>
#include <string>

#include "ZorvLib/Core/ZorvLog.h"
#include "engine/core/Time.h"

namespace Zorv {

void ZorvUpdateManager::Initialize() {
    for (auto& seat : arr) seat = std::make_unique<ZorvUpdateItem>();
}

std::optional<int> ZorvUpdateManager::Register(IUpdate* updater, float delay, bool ignoreTimeScale) {
    if (!HasInstance()) return std::nullopt;
    return Instance()->RegisterMe(updater, delay, ignoreTimeScale);
}

int ZorvUpdateManager::RegisterMe(IUpdate* updater, float delay, bool ignoreTimeScale) {
    int seat = GetEmptySeat();
    if (!arr[seat]) arr[seat] = std::make_unique<ZorvUpdateItem>();
    arr[seat]->Initialize(updater, delay, ignoreTimeScale);
    inUse_ = std::max(inUse_, seat + 1);
    WakeUpdate();
    return seat;
}

int ZorvUpdateManager::GetEmptySeat() {
    for (int i = 1; i < MAX_SIZE; ++i) {
        if (!arr[i]) arr[i] = std::make_unique<ZorvUpdateItem>();
        if (!arr[i]->isActive) return i;
    }
    ZorvLog::Error("Max limit exceeded for ZorvUpdateManager : " + std::to_string(MAX_SIZE));
    return 0;
}

std::optional<int> ZorvUpdateManager::DeRegister(std::optional<int> index) {
    if (index && HasInstance()) Instance()->DeRegister(*index);
    return std::nullopt;
}

void ZorvUpdateManager::DeRegister(int index) {
    if (index < 0 || index >= MAX_SIZE || !arr[index]) return;
    arr[index]->isActive = false;
}

float ZorvUpdateManager::GetTime(bool ignoreTimeScale) {
    return ignoreTimeScale ? engine::Time::realtimeSinceStartup() : engine::Time::time();
}

const ZorvUpdateItem* ZorvUpdateManager::Seat(int index) const {
    if (index < 0 || index >= MAX_SIZE) return nullptr;
    return arr[index].get();
}

void ZorvUpdateManager::Update() {
    // A tick may arm a new seat: it joins the pass at once, as it would have in a walk over every seat.
    for (int i = 0; i < inUse_; ++i) {
        ZorvUpdateItem* item = arr[i].get();
        if (item == nullptr || !item->isActive) continue;
        if (!item->owner.alive()) {
            // Destroyed without deregistering: its memory may be gone, so the seat is simply given up.
            item->isActive = false;
            continue;
        }
        const float now = GetTime(item->ignoreTimeScale);
        if (!(item->delay < now - item->lastUpdateTime)) continue;
        try {
            item->toUpdate->ZorvUpdateEntry();
        } catch (const std::exception& e) {
            ZorvLog::Error(std::string("ZorvUpdate failed: ") + e.what());
        } catch (...) {
            ZorvLog::Error("ZorvUpdate failed");
        }
        // The tick may have freed or re-armed its own seat; the time after the call is written either way.
        item->lastUpdateTime = GetTime(item->ignoreTimeScale);
    }
    // Between ticks the pass has nothing to do: it sleeps until the next seat on real time falls due, woken a
    // little early so that the check above still decides. A seat on game time keeps it coming every frame (the
    // time scale may change under it); a new seat wakes it.
    double wake = engine::Component::kSleepForever;
    for (int i = 0; i < inUse_; ++i) {
        const ZorvUpdateItem* item = arr[i].get();
        if (item == nullptr || !item->isActive) continue;
        if (!item->ignoreTimeScale) return;
        wake = std::min(wake, static_cast<double>(item->lastUpdateTime) + item->delay - WAKE_MARGIN);
    }
    SleepUpdate(wake);
}

}  // namespace Zorv
