/*
 * Combines two signals, the system's network status and the reported outcome of requests, into one
 * online or offline state. ZorvUpdate polls the first and ReportInternetResponse takes the second;
 * each calls CheckInternetChanged only when its own status changed, and that stamps or clears the
 * offline time and raises the events. The static queries read the same fields and answer false or
 * 0 without an instance.
 */
#include "ZorvLib/Core/ZorvReachability.h"

#include "ZorvLib/Core/ZorvLog.h"
#include "ZorvLib/Core/ZorvNetworkStatus.h"
#include "ZorvLib/Core/ZorvUnbiasedTime.h"

namespace Zorv {

bool ZorvReachability::IsReachable() {
    if (!HasInstance()) return false;
    const ZorvReachability* self = Instance();
    return self->pingStatus == InternetStatus::Online && self->osStatus == InternetStatus::Online;
}

// Not the opposite of IsReachable: with one status Online and the other still Pending, both answer
// false.
bool ZorvReachability::IsOffline() {
    if (!HasInstance()) return false;
    const ZorvReachability* self = Instance();
    return self->pingStatus == InternetStatus::Offline || self->osStatus == InternetStatus::Offline;
}

bool ZorvReachability::IsAirplaneMode(float seconds) {
    if (!HasInstance()) return false;
    const ZorvReachability* self = Instance();
    return self->pingStatus == InternetStatus::Offline && self->osStatus == InternetStatus::Offline &&
           GetOfflineSeconds() > seconds;
}

double ZorvReachability::GetOfflineSeconds() {
    if (!HasInstance()) return 0.0;
    const ZorvReachability* self = Instance();
    if (!self->offlineTime) return 0.0;
    return (GetNowTime() - *self->offlineTime).TotalSeconds();
}

ZorvReachability::InternetStatus ZorvReachability::GetOsStatus() {
    switch (ZorvNetworkStatus::Get()) {
        case ZorvNetworkStatus::NetworkReachability::NotReachable: return InternetStatus::Offline;
        case ZorvNetworkStatus::NetworkReachability::ReachableViaCarrierDataNetwork:
        case ZorvNetworkStatus::NetworkReachability::ReachableViaLocalAreaNetwork: return InternetStatus::Online;
        default: return InternetStatus::Pending;
    }
}

DateTime ZorvReachability::GetNowTime() { return DateTime::UtcNow(); }

// osStatus stays Pending although the system was just asked, so the first ZorvUpdate with a known
// answer counts as a change.
void ZorvReachability::Init() {
    pingStatus = InternetStatus::Pending;
    osStatus = InternetStatus::Pending;
    newOsStatus = GetOsStatus();
}

void ZorvReachability::ZorvUpdate() {
    newOsStatus = GetOsStatus();
    if (newOsStatus == osStatus) return;
    // The network is back while the last request failed: ask again soon instead of waiting out the retry.
    if (newOsStatus == InternetStatus::Online && pingStatus == InternetStatus::Offline &&
        ZorvUnbiasedTime::HasInstance()) {
        ZorvUnbiasedTime::Instance()->PingTimeServerNow(false);
    }
    // Stored before the check, which reads osStatus.
    osStatus = newOsStatus;
    CheckInternetChanged();
}

void ZorvReachability::ReportInternetResponse(bool success) {
    InternetStatus status;
    if (success) {
        offlinePings = 0;
        status = InternetStatus::Online;
    } else {
        // Grows by the threshold, so one failure is enough; saturates instead of wrapping over a long outage.
        offlinePings = offlinePings > INT32_MAX - REQUIRED_OFFLINE_PINGS ? INT32_MAX
                                                                          : offlinePings + REQUIRED_OFFLINE_PINGS;
        status = offlinePings >= REQUIRED_OFFLINE_PINGS ? InternetStatus::Offline : InternetStatus::Pending;
    }
    if (status == pingStatus) return;
    pingStatus = status;
    CheckInternetChanged();
}

void ZorvReachability::CheckInternetChanged() {
    // An Online and Pending pair matches neither branch: no event is raised and the offline time
    // stays as it was.
    if (pingStatus == InternetStatus::Online && osStatus == InternetStatus::Online) {
        offlineTime.reset();
        ZorvLog::Warn("---- InternetAvailable -----");
        InternetAvailable.Invoke();
    } else if (pingStatus == InternetStatus::Offline || osStatus == InternetStatus::Offline) {
        // Stamped anew at each change that leaves either status offline: with requests failing at
        // 0 s and the system going offline at 30 s, the offline time counts from 30 s.
        offlineTime = GetNowTime();
        ZorvLog::Warn("---- InternetNotAvailable -----");
        InternetNotAvailable.Invoke();
    }
}

}  // namespace Zorv
