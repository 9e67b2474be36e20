// Reachability: the event after every change of either status, the derived answers, and the time request it asks
// for when the network comes back.
#include <gtest/gtest.h>

#include <string>

#include "NetFixture.h"
#include "ZorvLib/Core/ZorvReachability.h"
#include "ZorvLib/Core/ZorvUnbiasedTime.h"

using Zorv::ZorvNetworkStatus;
using Zorv::ZorvReachability;
using Status = Zorv::ZorvReachability::InternetStatus;
using Os = Zorv::ZorvNetworkStatus::NetworkReachability;

namespace {

enum class Raised { None, Available, NotAvailable };

const char* Name(Status s) {
    switch (s) {
        case Status::Pending: return "Pending";
        case Status::Offline: return "Offline";
        case Status::Online: return "Online";
    }
    return "?";
}

// Replaces the fixture's fixed network answer with the os field and counts both events, so a test
// can set a system status, run frames and ask Take what was raised.
class ReachabilityTest : public net_test::NetFixture {
protected:
    ReachabilityTest() {
        // Runs after the base constructor has set its own source, so this one wins. It reads os at
        // each call, so assigning the field changes the answer.
        ZorvNetworkStatus::SetSource([this] { return os; });
        ZorvReachability::InternetAvailable.Add(this, [this] { ++available; });
        ZorvReachability::InternetNotAvailable.Add(this, [this] { ++notAvailable; });
        reach = ZorvReachability::Instance();
    }
    ~ReachabilityTest() override {
        // The events are static and the handlers write to this object's counters, so they must go
        // before the fixture does.
        ZorvReachability::InternetAvailable.Remove(this);
        ZorvReachability::InternetNotAvailable.Remove(this);
    }

    // Tells which event came since the last call and zeroes the counters, so the next check starts
    // fresh. More than one event in that span fails the test, which also catches an event raised
    // twice.
    Raised Take() {
        Raised r = available > 0 ? Raised::Available : notAvailable > 0 ? Raised::NotAvailable : Raised::None;
        EXPECT_LE(available + notAvailable, 1);
        available = notAvailable = 0;
        return r;
    }
    /// Sets the operating system's answer and lets the tick see it.
    void SetOs(Os value) {
        os = value;
        // 0.6 s at 60 frames per second is 36 frames, enough for the throttled tick to come round
        // at least once.
        StepSeconds(0.6);
    }

    Os os = Os::ReachableViaLocalAreaNetwork;
    int available = 0;
    int notAvailable = 0;
    ZorvReachability* reach = nullptr;
};

TEST_F(ReachabilityTest, StartsPendingAndTheFirstTickTakesOverTheSystemStatus) {
    EXPECT_EQ(reach->pingStatus, Status::Pending);
    EXPECT_EQ(reach->osStatus, Status::Pending);
    EXPECT_EQ(reach->newOsStatus, Status::Online);
    host().Step();
    EXPECT_EQ(reach->osStatus, Status::Online);
    // The system says Online but no request has been answered yet, so the pair is undecided:
    // neither reachable nor offline.
    EXPECT_FALSE(ZorvReachability::IsReachable());
    EXPECT_FALSE(ZorvReachability::IsOffline());
    EXPECT_EQ(Take(), Raised::None);
}

// Every change of either status, from every pair of statuses, against the table of events.
TEST_F(ReachabilityTest, EveryTransitionRaisesTheEventOfThePairItLeadsTo) {
    // Available needs both statuses Online, while one Offline is enough for NotAvailable. What is
    // left has a Pending and no Offline, such as Online with Pending, and raises nothing.
    auto expectedFor = [](Status ping, Status osStatus) {
        if (ping == Status::Online && osStatus == Status::Online) return Raised::Available;
        if (ping == Status::Offline || osStatus == Status::Offline) return Raised::NotAvailable;
        return Raised::None;
    };
    const Status all[] = {Status::Pending, Status::Offline, Status::Online};
    // Entry i is the system answer that leads to all[i]. The casts below index it by status, so
    // Pending, Offline and Online must number 0, 1 and 2.
    const Os osFor[] = {Os::Unknown, Os::NotReachable, Os::ReachableViaCarrierDataNetwork};
    host().Step();
    // Nine start pairs with two system changes each make 18 cases. Request outcomes add 12: a
    // Pending ping has two that change it, the other two have one each, and that is run for three
    // system statuses.
    for (Status ping : all) {
        for (Status osStatus : all) {
            // A change of the system status.
            for (int to = 0; to < 3; ++to) {
                if (all[to] == osStatus) continue;
                SCOPED_TRACE(std::string("ping ") + Name(ping) + ", os " + Name(osStatus) + " -> " + Name(all[to]));
                reach->pingStatus = ping;
                reach->osStatus = osStatus;
                os = osFor[static_cast<int>(osStatus)];
                // Keep the system answer equal to the start state first, so the next tick sees exactly one change.
                StepSeconds(0.6);
                Take();
                os = osFor[to];
                StepSeconds(0.6);
                EXPECT_EQ(reach->osStatus, all[to]);
                EXPECT_EQ(Take(), expectedFor(ping, all[to]));
            }
            // A request outcome that changes the request status.
            for (bool success : {true, false}) {
                Status to = success ? Status::Online : Status::Offline;
                if (to == ping) continue;
                SCOPED_TRACE(std::string("ping ") + Name(ping) + ", os " + Name(osStatus) + " report " +
                             (success ? "success" : "failure"));
                reach->pingStatus = ping;
                reach->osStatus = osStatus;
                os = osFor[static_cast<int>(osStatus)];
                StepSeconds(0.6);
                Take();
                // The event comes inside this call, so no frame runs before Take.
                reach->ReportInternetResponse(success);
                EXPECT_EQ(reach->pingStatus, to);
                EXPECT_EQ(Take(), expectedFor(to, osStatus));
            }
        }
    }
}

TEST_F(ReachabilityTest, OneFailureIsEnoughAndARepeatRaisesNothing) {
    host().Step();
    reach->ReportInternetResponse(true);
    EXPECT_TRUE(ZorvReachability::IsReachable());
    EXPECT_EQ(Take(), Raised::Available);
    EXPECT_EQ(Count(engine::LogLevel::Warning, "---- InternetAvailable -----"), 1);

    reach->ReportInternetResponse(false);
    EXPECT_TRUE(ZorvReachability::IsOffline());
    EXPECT_EQ(Take(), Raised::NotAvailable);
    EXPECT_EQ(Count(engine::LogLevel::Warning, "---- InternetNotAvailable -----"), 1);
    reach->ReportInternetResponse(false);
    EXPECT_EQ(Take(), Raised::None);
    // offlinePings does not equal the number of reports: two failures leave it at 4, and a single
    // success sets it back to 0.
    EXPECT_EQ(reach->offlinePings, 4);

    reach->ReportInternetResponse(true);
    EXPECT_EQ(reach->offlinePings, 0);
    EXPECT_EQ(Take(), Raised::Available);
    EXPECT_EQ(ZorvReachability::GetOfflineSeconds(), 0.0);
}

TEST_F(ReachabilityTest, ASuccessWithoutASystemNetworkRaisesNothing) {
    SetOs(Os::Unknown);
    reach->ReportInternetResponse(true);
    EXPECT_FALSE(ZorvReachability::IsReachable());
    EXPECT_EQ(Take(), Raised::None);
}

TEST_F(ReachabilityTest, AirplaneModeNeedsBothOfflineForLongerThanTheGivenSeconds) {
    SetOs(Os::NotReachable);
    EXPECT_EQ(Take(), Raised::NotAvailable);
    reach->ReportInternetResponse(false);
    EXPECT_EQ(Take(), Raised::NotAvailable);  // the check runs again and restarts the offline time
    Advance(std::chrono::seconds(10));
    EXPECT_FALSE(ZorvReachability::IsAirplaneMode(30));
    EXPECT_DOUBLE_EQ(ZorvReachability::GetOfflineSeconds(), 10.0);
    // 10 + 21 = 31 s, just past the limit of 30. Only the device clock moves; no frame runs, so no
    // tick can restart the offline time.
    Advance(std::chrono::seconds(21));
    EXPECT_TRUE(ZorvReachability::IsAirplaneMode(30));
    // The system still says NotReachable, so the answered request alone must end airplane mode.
    reach->ReportInternetResponse(true);
    EXPECT_FALSE(ZorvReachability::IsAirplaneMode(30));
}

TEST_F(ReachabilityTest, TheNetworkComingBackAsksTheClockForARequestWithoutForce) {
    auto* clock = ZorvUnbiasedTime::Instance();
    clock->TIME_SERVER = {"http://127.0.0.1:9/"};  // the discard port: the request fails at once
    ASSERT_TRUE(StepUntil([&] { return clock->errCount == 1; }));
    ASSERT_EQ(reach->pingStatus, Status::Offline);
    Take();
    // Read after the first failure is in, so the + 1 below counts only the request asked for by
    // the returning network.
    int pings = clock->pingCount;

    SetOs(Os::NotReachable);
    EXPECT_EQ(Take(), Raised::NotAvailable);
    SetOs(Os::ReachableViaLocalAreaNetwork);
    EXPECT_EQ(clock->pingCount, pings + 1);
    EXPECT_EQ(Take(), Raised::NotAvailable);  // the request status is still Offline
}

TEST_F(ReachabilityTest, ReadsWithoutTheManagerAreNeitherReachableNorOffline) {
    // DestroyImmediate takes the manager away at once, so the static reads below must cope without
    // it. Even a limit of 0 seconds must not count as airplane mode then.
    engine::Object::DestroyImmediate(reach->gameObject());
    EXPECT_FALSE(ZorvReachability::IsReachable());
    EXPECT_FALSE(ZorvReachability::IsOffline());
    EXPECT_FALSE(ZorvReachability::IsAirplaneMode(0));
    EXPECT_EQ(ZorvReachability::GetOfflineSeconds(), 0.0);
}

}  // namespace
