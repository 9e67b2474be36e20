/*
 * Reads the engine's real or scaled clock and leaves the Unix millisecond conversions to DateTime,
 * keeping no state of its own.
 */
#include "ZorvLib/Core/ZorvTime.h"

#include "engine/core/Time.h"

namespace Zorv {

float ZorvTime::getTime(bool timeScaleIndependent) {
    return timeScaleIndependent ? engine::Time::realtimeSinceStartup() : engine::Time::time();
}

DateTime ZorvTime::FromUnixTime(double unixMs) { return DateTime::FromUnixTimeMilliseconds(unixMs); }

double ZorvTime::ToUnixTime(const DateTime& date) { return date.ToUnixTimeMilliseconds(); }

}  // namespace Zorv
