/*
 * Sets a new timer's first due date by adding the initial delay to the current time.
 */
#include "ZorvLib/Core/EventInfo.h"

#include "ZorvLib/Core/ZorvUnbiasedTime.h"

namespace Zorv {

EventInfo::EventInfo(float initialTime, float lifeTime) : lifeTime(lifeTime), nextHit(GetNow().AddSeconds(initialTime)) {}

DateTime EventInfo::GetNow() { return ZorvUnbiasedTime::Now(); }

}  // namespace Zorv
