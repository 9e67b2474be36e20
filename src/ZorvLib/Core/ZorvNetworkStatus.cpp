#include "ZorvLib/Core/ZorvNetworkStatus.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <sys/socket.h>

namespace Zorv {
namespace {

ZorvNetworkStatus::Source& CurrentSource() {
    static ZorvNetworkStatus::Source source;
    return source;
}

}  // namespace

ZorvNetworkStatus::NetworkReachability ZorvNetworkStatus::Get() {
    if (CurrentSource()) return CurrentSource()();
    return FromSystem();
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
