#pragma once
// The backend client's use of the named timers: a timer that was never registered counts as due, so a first check
// runs at once; a timer is re-armed only after the work it guards succeeded.
#include <string>

#include "ZorvLib/Core/ZorvEventManager.h"

namespace Zorv::Dravik {

class DravikTimers {
public:
    DravikTimers() = delete;

    /// Due, or never registered (or no timer table).
    static bool IsDue(const std::string& name) {
        ZorvEventManager* timers = ZorvEventManager::Instance();
        return timers == nullptr || timers->IsReady(name, true);
    }
    /// Due `hours` from now (registered when new).
    static void Rearm(const std::string& name, float hours) {
        if (ZorvEventManager* timers = ZorvEventManager::Instance()) timers->ResetRegisterEventHours(name, hours);
    }
    /// A registered timer becomes due now; an unregistered one stays so (it counts as due anyway).
    static void MakeDue(const std::string& name) {
        ZorvEventManager* timers = ZorvEventManager::Instance();
        if (timers != nullptr && timers->Validate(name)) timers->NowEvent(name);
    }
};

}  // namespace Zorv::Dravik
