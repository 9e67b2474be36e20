#pragma once
// What the operating system says about the device's network, in the three values a phone reports. On the desktop
// a network counts as present when some interface other than loopback is up and has an address. Tests and the
// tester tools replace the source.
#include <functional>

namespace Zorv {

class ZorvNetworkStatus {
public:
    enum class NetworkReachability {
        NotReachable = 0,
        ReachableViaCarrierDataNetwork = 1,
        ReachableViaLocalAreaNetwork = 2,
        /// The system could not tell.
        Unknown = 3,
    };
    using Source = std::function<NetworkReachability()>;

    ZorvNetworkStatus() = delete;

    /// The current status, from the source set or else from the system (an answer of the system is kept for
    /// two seconds). Main thread.
    static NetworkReachability Get();
    /// Replaces the source; an empty function restores the system's.
    static void SetSource(Source source);
    /// The system's answer.
    static NetworkReachability FromSystem();
};

}  // namespace Zorv
