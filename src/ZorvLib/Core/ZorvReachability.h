#pragma once
// Whether the internet can be reached: the operating system's network status (polled on the throttled tick) and
// the outcome of the network clock's time requests (its only reporter) must both be Online. Every change of either
// status runs one check that logs and raises InternetAvailable or InternetNotAvailable. Nothing is stored: a run
// starts with both statuses Pending. Main thread only.
#include <optional>

#include "ZorvLib/Core/DateTime.h"
#include "ZorvLib/Core/ZorvSingletonUpdater.h"
#include "engine/core/Event.h"

namespace Zorv {

class ZorvReachability : public ZorvSingletonUpdater<ZorvReachability> {
public:
    enum class InternetStatus { Pending = 0, Offline = 1, Online = 2 };

    static constexpr int REQUIRED_OFFLINE_PINGS = 2;

    /// Status from the time requests; Pending until the first report.
    InternetStatus pingStatus = InternetStatus::Pending;
    /// The operating system's status as last taken over by the tick; Pending until the first tick.
    InternetStatus osStatus = InternetStatus::Pending;
    /// The operating system's status read at the latest tick.
    InternetStatus newOsStatus = InternetStatus::Pending;
    int offlinePings = 0;
    /// Device UTC time of the latest check that found the internet unavailable; empty while it is available.
    std::optional<DateTime> offlineTime;

    /// Raised after a change that leaves both statuses Online.
    static inline engine::Event<> InternetAvailable;
    /// Raised after a change that leaves either status Offline.
    static inline engine::Event<> InternetNotAvailable;

    ZorvReachability() = default;

    /// Both statuses Online. False while the manager does not exist.
    static bool IsReachable();
    /// Either status Offline. False while the manager does not exist.
    static bool IsOffline();
    /// Both statuses Offline for more than `seconds` (strictly).
    static bool IsAirplaneMode(float seconds);
    /// Seconds from offlineTime to the device's UTC time now; 0 when the internet is not known to be unavailable.
    static double GetOfflineSeconds();

    /// The outcome of one request. Callers test HasInstance first: a report never creates the manager.
    void ReportInternetResponse(bool success);
    /// The operating system's status: not reachable is Offline, carrier data or local network Online, else Pending.
    static InternetStatus GetOsStatus();
    /// The device clock's UTC time (never the network-corrected one).
    static DateTime GetNowTime();

    void Init() override;
    void ZorvUpdate() override;

private:
    void CheckInternetChanged();
};

}  // namespace Zorv
