#pragma once
// A stopwatch a developer places in a scene and calls around something slow: StartTime, then StopTime logs the
// real seconds between the two as a warning. Nothing in the game calls it.
#include "ZorvLib/Core/ZorvSingletonSafe.h"

class LoadTimeCounter : public Zorv::ZorvSingletonSafe<LoadTimeCounter> {
public:
    /// Real seconds since the app started, at the last StartTime.
    float start = 0.0f;

    /// Warning "--Start----"; the watch starts.
    void StartTime();
    /// Warning "Time taken = " and the seconds since StartTime.
    void StopTime();
};
