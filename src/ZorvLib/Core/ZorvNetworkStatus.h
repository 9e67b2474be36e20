#pragma once
// What the operating system says about the device's network, in the three values a phone reports. On the desktop
// a network counts as present when some interface other than loopback is up and has an address. Tests and the
// tester tools replace the source.
#include <chrono>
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

    /// The current status, from the source set or else from the system (looked at every two seconds, and asked
    /// again only when the system reported a change of its interfaces since). Main thread.
    static NetworkReachability Get();
    /// Replaces the source; an empty function restores the system's.
    static void SetSource(Source source);
    /// The system's answer.
    static NetworkReachability FromSystem();
    /// A non-blocking descriptor that becomes readable when a network interface or address comes or goes
    /// (a netlink socket), or -1 (logged) when the system offers none.
    static int OpenChangeNotices();

    /// Keeps the system's answer between changes. Listing the interfaces costs a netlink round trip; the notices
    /// cost one read when looked at, so they are looked at every two seconds and the list is asked for only after
    /// one came (and now and then regardless). Without notices the list is asked for every two seconds.
    class Kept {
    public:
        using Clock = std::function<std::chrono::steady_clock::time_point()>;
        static constexpr std::chrono::seconds LOOK_EVERY{2};
        static constexpr std::chrono::seconds ASK_AT_LEAST_EVERY{60};

        /// `notices`: a descriptor as from OpenChangeNotices (owned from now on), or -1.
        Kept(Source ask, int notices, Clock clock);
        ~Kept();
        Kept(const Kept&) = delete;
        Kept& operator=(const Kept&) = delete;

        NetworkReachability Get();
        /// Times the system was asked (tests).
        int asked() const { return asked_; }
        bool listening() const { return notices_ >= 0; }

    private:
        /// Whether a notice came since the last look (also when the notices broke: the list is then the only way).
        bool NoticesSaidChange();

        Source ask_;
        int notices_;
        Clock clock_;
        bool valid_ = false;
        std::chrono::steady_clock::time_point lookedAt_;
        std::chrono::steady_clock::time_point askedAt_;
        NetworkReachability status_ = NetworkReachability::Unknown;
        int asked_ = 0;
    };
};

}  // namespace Zorv
