#pragma once
// Unix-time conversions and the choice between real and scaled time, for the network clock and its readers.
#include "ZorvLib/Core/DateTime.h"

namespace Zorv {

class ZorvTime {
public:
    ZorvTime() = delete;

    /// Seconds of real time since app start when `timeScaleIndependent`, else the game's scaled time.
    static float getTime(bool timeScaleIndependent);
    /// The UTC date 1970-01-01 00:00:00 plus `unixMs` milliseconds (saturated at the ends of the date range).
    static DateTime FromUnixTime(double unixMs);
    /// Milliseconds from 1970-01-01 00:00:00 UTC to `date` taken as UTC (unspecified counts as local), rounded to a
    /// whole number, halves to even.
    static double ToUnixTime(const DateTime& date);
};

}  // namespace Zorv
