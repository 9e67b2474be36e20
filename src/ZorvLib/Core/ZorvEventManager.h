#pragma once
// Named timers that outlive the process: each has a period and the date it is next due on the network-corrected
// clock, and the whole table is one JSON text under the protected key "PPKey". A timer never fires by itself:
// owners ask whether it is due, how many periods have begun or how long is left, and re-arm it. Every change saves
// the table to the store (not to disk). Main thread only.
//
// Stored form: {"<name>":{"lifeTime":960.0,"nextHit":"2024-05-01T10:15:30.1234567+02:00"},...}; {} when empty.
#include <cstdint>
#include <map>
#include <string>

#include "ZorvLib/Core/EventInfo.h"
#include "ZorvLib/Core/TimeSpan.h"
#include "ZorvLib/Core/ZorvSingleton.h"

namespace Zorv {

class ZorvEventManager : public ZorvSingleton<ZorvEventManager> {
public:
    static constexpr const char* PP_KEY = "PPKey";

    /// Timer name (compared exactly) to timer.
    std::map<std::string, EventInfo> eventDict;

    ZorvEventManager() = default;

    /// ReadLocal.
    void Initialize();
    /// Loads the table from "PPKey". A missing, empty, null or unreadable text (the last one logged) gives the
    /// empty table, written back at once.
    void ReadLocal();
    /// Writes the whole table under "PPKey".
    void SaveLocal();
    /// Whether the table holds the name.
    bool Validate(const std::string& eventName) const;

    /// Adds the timer, due `initialTimeInSeconds` from now with the given period; a known name is left as it is.
    void RegisterEvent(const std::string& eventName, float initialTimeInSeconds, float timeInSeconds);
    void RegisterEventHours(const std::string& eventName, float initialTimeInHours, float timeInHours);
    /// Adds the timer with the given period and due time; a known name is left as it is.
    void RegisterEventDateTime(const std::string& eventName, float lifeTimeInSec, const DateTime& nextHit);

    /// Due (nextHit at or before now); `defaultVal` for an unknown name.
    bool IsReady(const std::string& eventName, bool defaultVal) const;
    /// 0 when not due or unknown (whatever `defaultVal`); else the periods begun since the due time, counting the
    /// one that began at it. A period of 0 or less counts as one; large counts saturate.
    int32_t GetReadyCount(const std::string& eventName, int32_t defaultVal) const;

    /// Due one period from now. Unknown names are logged at error level.
    void ResetEvent(const std::string& eventName);
    /// Sets period and due time (registers an unknown name).
    void ResetEventTo(const std::string& eventName, float lifeTimeInSec, const DateTime& nextHit);
    /// Due now. Unknown names are logged at info level.
    void NowEvent(const std::string& eventName);
    /// Registers when unknown; in every case the period becomes `lifeTimeSeconds` and it is due that long from now.
    void ResetRegisterEvent(const std::string& eventName, float lifeTimeSeconds);
    void ResetRegisterEventHours(const std::string& eventName, float lifeTimeHours);
    /// Removes the timer and registers it afresh with `lifeTimeSeconds` as first delay and period.
    void ForceRegisterEvent(const std::string& eventName, float lifeTimeSeconds);
    /// Time until due (negative once overdue). A due time more than one period ahead (the clock went back)
    /// re-arms the timer to one period from now first. Unknown names: zero, logged at info level.
    TimeSpan GetTimeRemaining(const std::string& eventName);

    /// ZorvUnbiasedTime::Now().
    static DateTime GetNow();

    void Save() override;

private:
    static void LogUnknown(const std::string& eventName, bool asError);
};

}  // namespace Zorv
