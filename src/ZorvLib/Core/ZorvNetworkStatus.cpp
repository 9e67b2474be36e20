#include "ZorvLib/Core/ZorvNetworkStatus.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <sys/socket.h>

#include <chrono>

namespace Zorv {
namespace {

constexpr std::chrono::seconds SYSTEM_ANSWER_KEPT{2};

ZorvNetworkStatus::Source& CurrentSource() {
    static ZorvNetworkStatus::Source source;
    return source;
}

}  // namespace

ZorvNetworkStatus::NetworkReachability ZorvNetworkStatus::Get() {
    if (CurrentSource()) return CurrentSource()();
    // Asking the system lists every interface (a netlink round trip); a network that comes or goes is noticed
    // within a couple of seconds either way, so one answer serves the ticks of that long.
    struct Kept {
        bool valid = false;
        std::chrono::steady_clock::time_point at;
        NetworkReachability status = NetworkReachability::Unknown;
    };
    static Kept kept;
    const auto now = std::chrono::steady_clock::now();
    if (!kept.valid || now - kept.at >= SYSTEM_ANSWER_KEPT) {
        kept.status = FromSystem();
        kept.at = now;
        kept.valid = true;
    }
    return kept.status;
}

void ZorvNetworkStatus::SetSource(Source source) { CurrentSource() = std::move(source); }

ZorvNetworkStatus::NetworkReachability ZorvNetworkStatus::FromSystem() {
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0) return NetworkReachability::Unknown;
    bool found = false;
    for (ifaddrs* entry = list; entry != nullptr && !found; entry = entry->ifa_next) {
        if (entry->ifa_addr == nullptr) continue;
        int family = entry->ifa_addr->sa_family;
        unsigned flags = entry->ifa_flags;
        found = (family == AF_INET || family == AF_INET6) && (flags & IFF_UP) && (flags & IFF_RUNNING) &&
                !(flags & IFF_LOOPBACK);
    }
    freeifaddrs(list);
    return found ? NetworkReachability::ReachableViaLocalAreaNetwork : NetworkReachability::NotReachable;
}

}  // namespace Zorv
