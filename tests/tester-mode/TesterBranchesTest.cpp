// In a build with the tester tools: which features take their tester branches (the VIP pass's short reward clock
// and free continues, the endless-treasure switch and event clock) for each combination of the tool being there,
// the stored status and the backend's flag; and --remote-tester, which stands in for the backend's flag.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "EndlessTreasure/EndlessTreasureManager.h"
#include "Marrowby/ConfigDownloader.h"
#include "Scripts/TesterTool/TestLevels.h"
#include "Scripts/TesterTool/TesterBuild.h"
#include "Scripts/TesterTool/ZorvTesterTool.h"
#include "Subscriptions/Scripts/SubscriptionManager.h"
#include "ZorvLib/Core/ZorvUnbiasedTime.h"
#include "engine/core/Clock.h"
#include "engine/core/GameObject.h"
#include "support/GameHost.h"
#include "support/LogRecorder.h"
#include "support/ResetGameStatics.h"
#include "tester/RemoteTesterFlag.h"
#include "tester/TesterTools.h"

namespace tester_mode_test {
namespace {

using Subscriptions::SubscriptionManager;

// Runs the game on a host started at a fixed moment, 1'710'072'000'000 ms, in a build marked as
// having the tester tools. The tests below change process-wide statics (the endless-treasure
// switch, the level offset, the configuration), so the fixture carries the duty of putting them
// back.
class TesterBuildTest : public ::testing::Test {
protected:
    TesterBuildTest() {
        TesterBuild::MarkHasTools();
        host_ = testsupport::StartGameHost({}, 540, 960, 1'710'072'000'000);
    }
    // The statics outlive the host: a switch or day offset left behind would give the next
    // parameter case a changed start. The host goes before ResetGameStatics, so no living scene
    // object still uses the statics being reset.
    ~TesterBuildTest() override {
        EndlessTreasureManager::TestEndlessTreasure = false;
        TestLevels::ResetOffset();
        host_.reset();
        testsupport::ResetGameStatics();
        engine::Clock::Reset();
    }
    void Step(int frames = 1) { host_->Step(frames); }

    // Declared ahead of host_, so it already exists when the constructor starts the host and is
    // destroyed after it.
    testsupport::LogRecorder log;

private:
    std::unique_ptr<engine::testing::Host> host_;
};

// One row of the truth table. testerBranch is the expected answer and the other three fields are
// the inputs. When toolPresent is false SetUp creates no tool, so status has no effect.
struct BranchCase {
    const char* name;
    bool toolPresent;
    int status;
    bool remote;
    bool testerBranch;
};
// GoogleTest finds this overload through the namespace and prints the case's name in failures
// instead of the struct's raw bytes.
void PrintTo(const BranchCase& c, std::ostream* os) { *os << c.name; }

class TesterBranchTest : public TesterBuildTest, public ::testing::WithParamInterface<BranchCase> {
protected:
    // Runs after the base constructor, so the host is there to hold the tool object.
    void SetUp() override {
        const BranchCase& c = GetParam();
        Zorv::ConfigDownloader::Instance()->config.IsTester = c.remote;
        if (c.toolPresent) {
            ZorvTesterTool* tool = engine::GameObject::Create("ZorvTesterTool")->AddComponent<ZorvTesterTool>();
            // The tool gets a frame before its status is set, so the case's value lands after
            // whatever that first frame does to the component.
            Step();
            tool->testerStatus = c.status;
        }
    }
};

TEST_P(TesterBranchTest, TheVipPassRunsOnTheShortClockOnlyInTesterMode) {
    const bool tester = GetParam().testerBranch;
    SubscriptionManager& vip = *SubscriptionManager::Instance();
    EXPECT_EQ(vip.IsTester(), tester);
    // Fresh perks with the count at zero: a 2 found below must have come from
    // FreeRewardsCollected.
    vip.P_Data = std::make_shared<Subscriptions::SubscriptionPerks>(Subscriptions::SubscriptionPerks::New());
    vip.P_Data->FreeContinuesInfo.Count = 0;
    vip.FreeRewardsCollected();
    // The wait is 30 seconds in tester mode and 86400 (one day) otherwise; the one-second
    // tolerance covers time passing between the two readings.
    const double wait = (vip.P_Data->NextRewardAvailableTime - ZorvUnbiasedTime::Now()).TotalSeconds();
    EXPECT_NEAR(wait, tester ? 30.0 : 86400.0, 1.0);
    EXPECT_EQ(vip.P_Data->FreeContinuesInfo.Count, tester ? 2 : 0) << "a tester's continues come back at each reward";
}

TEST_P(TesterBranchTest, TheEndlessTreasureSwitchOpensTheGateOnlyInTesterMode) {
    EndlessTreasureManager::TestEndlessTreasure = true;
    auto* ladder = engine::GameObject::Create("EndlessTreasureManager")->AddComponent<EndlessTreasureManager>();
    // Without a reached level 55 the player's gate is shut: only the tester's switch can open it.
    EXPECT_EQ(ladder->CanStartNewEvent(), GetParam().testerBranch);

    // The event clock is the device's while the tool is in the scenes; the corrected clock is a day ahead here.
    ASSERT_TRUE(TestLevels::UpdateOffset("1", "0", "0", "0"));
    // This half depends on toolPresent, not on testerBranch: RemoteFlagOff keeps the gate shut yet
    // expects 0 seconds, while NoTool expects the full offset of one day, 86400 seconds.
    const double ahead = (EndlessTreasureManager::EventNow() - Zorv::DateTime::UtcNow()).TotalSeconds();
    EXPECT_NEAR(ahead, GetParam().toolPresent ? 0.0 : 86400.0, 1.0);
}

// TesterMode meets all the conditions, and the other rows each break one. Status 2 shows that the
// test is for exactly 1, not for any non-zero value. The lambda turns each name into the test's
// suffix, so names must be unique and use characters GoogleTest accepts.
INSTANTIATE_TEST_SUITE_P(
    Combinations, TesterBranchTest,
    ::testing::Values(BranchCase{"TesterMode", true, 1, true, true},
                      BranchCase{"RemoteFlagOff", true, 1, false, false},
                      BranchCase{"StatusOff", true, 0, true, false},
                      BranchCase{"StatusOtherThanOne", true, 2, true, false},
                      BranchCase{"NoTool", false, 0, true, false}),
    [](const ::testing::TestParamInfo<BranchCase>& info) { return std::string(info.param.name); });

// ---- --remote-tester ----------------------------------------------------------------------------------------------

class RemoteTesterFlagTest : public ::testing::Test {
protected:
    // The flag is process-wide, so it is cleared here or the next test would begin as a tester's
    // device.
    ~RemoteTesterFlagTest() override {
        tester::SetRemoteTester(false);
        host_.reset();
        testsupport::ResetGameStatics();
        engine::Clock::Reset();
    }
    // Kept out of the constructor because the flag has to be set or cleared before the game
    // starts.
    void Start() { host_ = testsupport::StartGameHost({}, 540, 960, 1'710'072'000'000); }
    void Step(int frames = 1) { host_->Step(frames); }

private:
    std::unique_ptr<engine::testing::Host> host_;
};

TEST_F(RemoteTesterFlagTest, TheFlagMarksTheDeviceForTheWholeRunWhateverConfigurationComes) {
    std::vector<std::string> args = {"plinkory-tester", "--remote-tester", "--frames", "3"};
    // An empty string means success. Install edits the vector in place, removing its own flag and
    // leaving the others in order.
    ASSERT_EQ(tester::Install(args), "");
    EXPECT_EQ(args, (std::vector<std::string>{"plinkory-tester", "--frames", "3"})) << "the game never sees it";
    EXPECT_NE(tester::FlagsHelp().find("--remote-tester"), std::string::npos);

    Start();
    Zorv::ConfigDownloader& downloads = *Zorv::ConfigDownloader::Instance();
    Step();
    EXPECT_TRUE(downloads.config.IsTester);
    // Each new configuration is followed by a frame before the check, so the mark may be restored
    // by the next frame rather than within the call itself.
    downloads.UseCached(Zorv::ConfigDownloader::BuiltIn());
    Step();
    EXPECT_TRUE(downloads.config.IsTester) << "a cached configuration does not take the mark away";
    downloads.ConfigDownloaded(std::make_shared<Zorv::ConfigDownloader::Config>());
    Step();
    EXPECT_TRUE(ZorvTesterTool::RemoteFlag()) << "nor does a received one";
}

TEST_F(RemoteTesterFlagTest, WithoutTheFlagTheBackendAloneSays) {
    tester::SetRemoteTester(false);
    Start();
    Zorv::ConfigDownloader::Instance();
    // Several frames pass so that a mark applied during an update would have shown itself by the
    // check.
    Step(3);
    EXPECT_FALSE(Zorv::ConfigDownloader::Instance()->config.IsTester);
}

}  // namespace
}  // namespace tester_mode_test
