/*
 * Answers whether the device has a network, from a replaceable source or else from the system's
 * interface list. Without a source, Get relies on one process-wide Kept, which holds the last
 * answer and lists the interfaces again through FromSystem when a netlink notice has arrived, a
 * minute has passed or there are no notices to listen to. The notice descriptor passes from
 * OpenChangeNotices to Kept, which closes it. No lock guards the source or the kept answer, so
 * calls belong on one thread.
 */
#include "ZorvLib/Core/ZorvNetworkStatus.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

#if defined(__linux__)
#include <linux/netlink.h>
#include <linux/rtnetlink.h>
#endif

#include <cerrno>
#include <cstring>
#include <string>
#include <utility>

#include "engine/core/Log.h"

namespace Zorv {
namespace {

ZorvNetworkStatus::Source& CurrentSource() {
    static ZorvNetworkStatus::Source source;
    return source;
}

}  // namespace

ZorvNetworkStatus::NetworkReachability ZorvNetworkStatus::Get() {
    if (CurrentSource()) return CurrentSource()();
    // Listening starts before the first list is asked for, so that no change falls between the two.
    static Kept kept(FromSystem, OpenChangeNotices(), [] { return std::chrono::steady_clock::now(); });
    return kept.Get();
}

void ZorvNetworkStatus::SetSource(Source source) { CurrentSource() = std::move(source); }

ZorvNetworkStatus::NetworkReachability ZorvNetworkStatus::FromSystem() {
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0) return NetworkReachability::Unknown;
    bool found = false;
    for (ifaddrs* entry = list; entry != nullptr && !found; entry = entry->ifa_next) {
        // An interface without an address is listed with a null ifa_addr, which must not be
        // dereferenced.
        if (entry->ifa_addr == nullptr) continue;
        int family = entry->ifa_addr->sa_family;
        unsigned flags = entry->ifa_flags;
        // Up alone is not enough: an interface with its cable unplugged can be IFF_UP without
        // IFF_RUNNING.
        found = (family == AF_INET || family == AF_INET6) && (flags & IFF_UP) && (flags & IFF_RUNNING) &&
                !(flags & IFF_LOOPBACK);
    }
    freeifaddrs(list);
    return found ? NetworkReachability::ReachableViaLocalAreaNetwork : NetworkReachability::NotReachable;
}

int ZorvNetworkStatus::OpenChangeNotices() {
#if defined(__linux__)
    const int fd = socket(AF_NETLINK, SOCK_RAW | SOCK_NONBLOCK | SOCK_CLOEXEC, NETLINK_ROUTE);
    if (fd < 0) {
        engine::Log::Warning(std::string("Network status: no notices of network changes (") + std::strerror(errno) +
                             "); the interfaces are listed every two seconds");
        return -1;
    }
    sockaddr_nl address{};
    address.nl_family = AF_NETLINK;
    address.nl_groups = RTMGRP_LINK | RTMGRP_IPV4_IFADDR | RTMGRP_IPV6_IFADDR;
    if (bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        engine::Log::Warning(std::string("Network status: cannot listen for network changes (") +
                             std::strerror(errno) + "); the interfaces are listed every two seconds");
        close(fd);
        return -1;
    }
    return fd;
#else
    return -1;
#endif
}

ZorvNetworkStatus::Kept::Kept(Source ask, int notices, Clock clock)
    : ask_(std::move(ask)), notices_(notices), clock_(std::move(clock)) {
    // A look at the notices must never wait for one.
    if (notices_ >= 0) fcntl(notices_, F_SETFL, fcntl(notices_, F_GETFL) | O_NONBLOCK);
}

ZorvNetworkStatus::Kept::~Kept() {
    if (notices_ >= 0) close(notices_);
}

// Drains the waiting notices and looks only at whether one came, not at what it says; a read that
// finds nothing more waiting ends the loop.
bool ZorvNetworkStatus::Kept::NoticesSaidChange() {
    if (notices_ < 0) return true;
    bool changed = false;
    char buffer[8192];
    for (;;) {
        const ssize_t n = read(notices_, buffer, sizeof buffer);
        if (n > 0) {
            changed = true;
            continue;
        }
        if (n < 0 && errno == EINTR) continue;
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) return changed;
        // More notices came than the socket holds: some change was missed, the list tells what is true now.
        if (n < 0 && errno == ENOBUFS) return true;
        engine::Log::Warning(std::string("Network status: the notices of network changes stopped (") +
                             (n == 0 ? std::string("closed") : std::strerror(errno)) +
                             "); the interfaces are listed every two seconds");
        // With -1 the destructor does not close the number again, and each later look reports a
        // change, so the list is asked for at every look.
        close(notices_);
        notices_ = -1;
        return true;
    }
}

ZorvNetworkStatus::NetworkReachability ZorvNetworkStatus::Kept::Get() {
    const auto now = clock_();
    if (valid_ && now - lookedAt_ < LOOK_EVERY) return status_;
    const bool first = !valid_;
    // The notices are read even when the list is asked for anyway, so that they do not pile up.
    const bool changed = NoticesSaidChange();
    // With the last listing at 0 s and no notice since, a look at 58 s keeps the status and one at
    // 60 s lists again.
    if (first || changed || now - askedAt_ >= ASK_AT_LEAST_EVERY) {
        status_ = ask_ ? ask_() : NetworkReachability::Unknown;
        askedAt_ = now;
        ++asked_;
    }
    // Set even when the status was kept, so the next look waits two seconds from this one.
    lookedAt_ = now;
    valid_ = true;
    return status_;
}

}  // namespace Zorv
