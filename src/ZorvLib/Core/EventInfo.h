#pragma once
// One named timer: its period and the date it is next due, on the network-corrected clock.
#include "ZorvLib/Core/DateTime.h"
#include "ZorvLib/Core/ZorvRecord.h"

namespace Zorv {

struct EventInfo {
    /// The period, in seconds: the time from one arming to the next due time.
    float lifeTime = 0.0f;
    /// The next due time.
    DateTime nextHit;

    /// For the JSON reader.
    EventInfo() = default;
    /// Due `initialTime` seconds from now, with period `lifeTime`.
    EventInfo(float initialTime, float lifeTime);
    EventInfo(float lifeTime, DateTime nextHit) : lifeTime(lifeTime), nextHit(nextHit) {}

    /// ZorvUnbiasedTime::Now().
    static DateTime GetNow();
};

ZORV_RECORD(EventInfo, lifeTime, nextHit)

}  // namespace Zorv
