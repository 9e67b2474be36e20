// The system's network status between changes: asked once, then again only after the system's notice of a change
// (looked at every two seconds), now and then regardless, and every two seconds when there are no notices.
#include <gtest/gtest.h>

#include <chrono>

#include <fcntl.h>
#include <unistd.h>

#include "ZorvLib/Core/ZorvNetworkStatus.h"

namespace {

using Zorv::ZorvNetworkStatus;
using Os = ZorvNetworkStatus::NetworkReachability;
using Kept = ZorvNetworkStatus::Kept;
using namespace std::chrono_literals;

// A system whose answer and clock the test sets, with a pipe standing in for the netlink notices.
class KeptStatus : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(pipe(fds), 0); }
    void TearDown() override {
        if (fds[1] >= 0) close(fds[1]);
    }
    // The kept status owns the reading end from now on.
    Kept Make(bool withNotices) {
        const int notices = withNotices ? fds[0] : -1;
        if (!withNotices) close(fds[0]);
        return Kept([this] { return system; }, notices, [this] { return now; });
    }
    void Notice() { ASSERT_EQ(write(fds[1], "n", 1), 1); }

    int fds[2] = {-1, -1};
    Os system = Os::ReachableViaLocalAreaNetwork;
    std::chrono::steady_clock::time_point now{};
};

TEST_F(KeptStatus, ChangeNoticedWithinTwoSecondsAndNothingAskedWithoutOne) {
    Kept kept = Make(true);
    ASSERT_TRUE(kept.listening());
    EXPECT_EQ(kept.Get(), Os::ReachableViaLocalAreaNetwork);
    EXPECT_EQ(kept.asked(), 1);

    // A quiet minute asks nothing more, however often the game looks.
    for (int i = 0; i < 100; ++i) {
        now += 500ms;
        EXPECT_EQ(kept.Get(), Os::ReachableViaLocalAreaNetwork);
    }
    EXPECT_EQ(kept.asked(), 1);

    // The cable goes: the notice is read at the next look, at most two seconds on, and the list tells.
    system = Os::NotReachable;
    Notice();
    Notice();  // several notices of one change are one question
    now += 500ms;
    EXPECT_EQ(kept.Get(), Os::ReachableViaLocalAreaNetwork) << "the look is due only two seconds after the last";
    now += 1500ms;
    EXPECT_EQ(kept.Get(), Os::NotReachable);
    EXPECT_EQ(kept.asked(), 2);

    system = Os::ReachableViaLocalAreaNetwork;
    Notice();
    now += 2s;
    EXPECT_EQ(kept.Get(), Os::ReachableViaLocalAreaNetwork);
    EXPECT_EQ(kept.asked(), 3);
}

TEST_F(KeptStatus, ListIsAskedAgainNowAndThenEvenWithoutNotices) {
    Kept kept = Make(true);
    kept.Get();
    system = Os::NotReachable;  // a change whose notice was lost
    now += Kept::ASK_AT_LEAST_EVERY - 1s;
    EXPECT_EQ(kept.Get(), Os::ReachableViaLocalAreaNetwork);
    now += 2s;
    EXPECT_EQ(kept.Get(), Os::NotReachable);
    EXPECT_EQ(kept.asked(), 2);
}

TEST_F(KeptStatus, WithoutNoticesOrAfterTheyBreakTheListIsAskedEveryTwoSeconds) {
    struct Case {
        const char* name;
        bool withNotices;
        bool breakNotices;
    };
    const Case cases[] = {{"no notices", false, false}, {"notices that stop", true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        system = Os::ReachableViaLocalAreaNetwork;
        Kept kept = Make(c.withNotices);
        kept.Get();
        if (c.breakNotices) {
            close(fds[1]);  // the reading end now sees the end of the stream
            fds[1] = -1;
        }
        system = Os::NotReachable;
        now += 2s;
        EXPECT_EQ(kept.Get(), Os::NotReachable);
        EXPECT_FALSE(kept.listening());
        system = Os::ReachableViaLocalAreaNetwork;
        now += 1s;
        EXPECT_EQ(kept.Get(), Os::NotReachable);
        now += 1s;
        EXPECT_EQ(kept.Get(), Os::ReachableViaLocalAreaNetwork);
        EXPECT_EQ(kept.asked(), 3);
    }
}

TEST(NetworkStatus, SystemNoticesOpenAndStayQuietWithoutChanges) {
    const int fd = ZorvNetworkStatus::OpenChangeNotices();
    if (fd < 0) GTEST_SKIP() << "this system offers no notices of network changes";
    Kept kept(ZorvNetworkStatus::FromSystem, fd, [] { return std::chrono::steady_clock::now(); });
    EXPECT_TRUE(kept.listening());
    EXPECT_NE(kept.Get(), Os::Unknown);
    EXPECT_TRUE(kept.listening());
}

}  // namespace
