// The launch trace: what runs at creation, in which frame each batch runs, when the scenes are asked for, the wait
// before the home scene and the reveal of the home screen.
#include <algorithm>
#include <chrono>
#include <map>
#include <string>
#include <vector>

#include "LaunchTestSupport.h"
#include "ZorvLib/Core/DateTime.h"
#include "ZorvLib/Core/LocalAnalytics.h"
#include "ZorvLib/Core/ZorvPlayerPrefs.h"
#include "Scripts/PiggyBank/GoldPiggyBankManager.h"
#include "ZorvLib/Core/ZorvLowMemoryTrigger.h"
#include "ZorvLib/Core/ZorvMainThreadDispatcher.h"
#include "ZorvLib/Core/ZorvUpdateManager.h"
#include "engine/storage/ObscuredPrefs.h"
#include "support/ParamNames.h"

namespace launch_test {
namespace {

using Calls = std::vector<std::string>;

/// The calls of `trace` that appear in `wanted`, in trace order.
Calls Only(const Calls& trace, const Calls& wanted) {
    // Repeated calls are kept, so comparing the result with the wanted list fails on a missing
    // call, a wrong order and a call that ran twice.
    Calls out;
    for (const std::string& call : trace) {
        if (std::find(wanted.begin(), wanted.end(), call) != wanted.end()) out.push_back(call);
    }
    return out;
}

// The order matters: the test below compares the whole trace at creation with this list, so an
// extra call fails it as well.
const Calls CREATION = {"ZorvUpdateManager.Initialize", "LocalAnalytics.Initialize",   "ZorvSetting.Initialize",
                        "ZorvTween.Initialize",         "ZorvEventManager.Initialize", "ZorvGoogleAnalytics.Initialize",
                        "PlayGiftManager.Initialize",   "ZorvLoginReporter.Initialize", "StatusBarManager.Initialize",
                        "ZorvUILib.GetMyLerpResolution", "GoldPiggyBankManager", "ZorvMainThreadDispatcher",
                        "ZorvLowMemoryTrigger"};

// A std::map iterates by key, so a loop over it visits the batches from a to j. The frame count in
// the batch test relies on that. Inside a batch the vector gives the order of the calls.
const std::map<std::string, Calls> BATCHES = {
    {"a", {"ZorvReachability", "LevelPlayerPrefs", "ZorvUnbiasedTime", "TextStrings"}},
    {"b", {"Dravik.Initialize", "WebCacher.Initialize", "InMemoryMap.Initialize"}},
    {"c", {"DownloadImage.Initialize"}},
    {"d", {"DravikAPI.Initialize", "GameServiceManager.Initialize", "AppleSignInManager.Initialize"}},
    {"e", {"ScoreManager.Initialize", "LocalNotifications.Initialize", "BillingManager.Initialize"}},
    {"f", {"ItemManager", "UnlockManager.Initialize", "BoostManager.Initialize", "SaleManager.Initialize"}},
    {"g",
     {"BubbleThemeManager.Initialize", "AdminGiftChecker.Initialize", "ZorvSocialRewarder.Initialize",
      "ZorvQuestManager.Initialize", "ZorvMapAchievementManager.Initialize", "AppInstallChecker.Initialize"}},
    {"h",
     {"ZorvPushManager.Initialize", "LevelUpMonitor.Initialize", "LevelsConfigDownloader.Initialize",
      "AppVersionReader.Initialize", "ZorvIosRecorder.Initialize", "GiftSharingManager.Initialize"}},
    {"i", {"AdvManager.Initialize", "BonusLevelManager.Initialize", "ViewPortRectManager.Initialize"}},
    {"j", {"SubscriptionManager"}},
};

// Boot() loads scene 0 without stepping the host, so whatever is logged here was written at frame
// 0, during creation.
TEST_F(LaunchTest, CreationRunsTheFirstGroupInOrderBeforeAnyFrame) {
    Boot();
    const Calls trace = TraceCalls();
    EXPECT_EQ(trace, CREATION);
    for (const std::string& call : CREATION) EXPECT_EQ(First("Loader: " + call).frame, 0u) << call;
    EXPECT_TRUE(Zorv::ZorvUpdateManager::HasInstance());
    // A low-memory notice is heard from the first frame on.
    EXPECT_TRUE(Zorv::ZorvMainThreadDispatcher::HasInstance());
    EXPECT_TRUE(ZorvLowMemoryTrigger::HasInstance());
    // The update manager exists before anything with a throttled tick: the piggy bank, created last, has a seat.
    GoldPiggyBankManager* piggy = GoldPiggyBankManager::Instance();
    ASSERT_NE(piggy, nullptr);
    bool seated = false;
    // Walks the seats from 1 up to MAX_SIZE - 1 and accepts any of them, since the piggy bank's
    // exact seat doesn't matter. A seat can be empty, hence the null check.
    for (int seat = 1; seat < Zorv::ZorvUpdateManager::MAX_SIZE; ++seat) {
        const Zorv::ZorvUpdateItem* item = Zorv::ZorvUpdateManager::Instance()->Seat(seat);
        seated = seated || (item != nullptr && item->isActive && item->toUpdate == piggy);
    }
    EXPECT_TRUE(seated);
    // Its object's name is logged once more after it came into being.
    EXPECT_EQ(CountContaining(engine::LogLevel::Debug, "GoldPiggyBankManager [Zorv.Singleton]"), 2);
    engine::GameObject* loader = engine::GameObject::Find("Loader");
    ASSERT_NE(loader, nullptr);
    // The Loader carries the launch through several scene loads, so it must not go away with the
    // boot scene.
    EXPECT_TRUE(loader->persistent());
    // The Loader hands its own logging setting on to ZorvLog, and the fixture's default for it is
    // DEBUG.
    EXPECT_EQ(ZorvLog::loggingLevel, ZorvLog::LEVEL_DEBUG);
}

TEST_F(LaunchTest, TenBatchesRunOneFrameApartAndScene2WaitsForTheLast) {
    Boot();
    ASSERT_TRUE(RunLaunch());
    // The frame of batch a is the base for all the others. Creation took frame 0, so the batches
    // start in frame 1.
    const uint64_t frameF = First("Loader: batch a").frame;
    EXPECT_EQ(frameF, 1u);
    EXPECT_EQ(engine::Time::targetFrameRate(), Loader::TARGET_FRAME_RATE);

    const Calls trace = TraceCalls();
    uint64_t expectedFrame = frameF;
    for (const auto& [batch, calls] : BATCHES) {
        EXPECT_EQ(First("Loader: batch " + batch).frame, expectedFrame) << "batch " << batch;
        for (const std::string& call : calls) {
            EXPECT_EQ(First("Loader: " + call).frame, expectedFrame) << call;
        }
        // Equal frames alone don't prove an order, so the calls of the batch are also filtered out
        // of the trace and compared in sequence.
        EXPECT_EQ(Only(trace, calls), calls) << "order inside batch " << batch;
        // Each batch is due exactly one frame after the one before: a in frame F, b in F + 1, and
        // j in F + 9.
        ++expectedFrame;
    }

    // Frame F: batch a, the overlay, the scene-1 request, then the level data.
    const Calls frameFOrder = {"TextStrings", "ZorvLoading.Show", "loading scene 1", "GlobalData.LoadLevelData"};
    EXPECT_EQ(Only(trace, frameFOrder), frameFOrder);
    EXPECT_EQ(First("Loader: GlobalData.LoadLevelData").frame, frameF);

    // Scene 1 is in long before batch j; scene 2 is still asked for only after it.
    EXPECT_LT(First("Loader: scene 1 loaded").frame, First("Loader: batch j").frame);
    // Uses positions in the log rather than frames, because both lines may be written in the same
    // frame.
    EXPECT_GT(IndexOf("Loader: loading scene 2"), IndexOf("Loader: SubscriptionManager"));
    EXPECT_GE(First("Loader: loading scene 2").frame, frameF + 9);
    // The game-service login comes after scene 2 and before the home scene is asked for.
    EXPECT_GT(IndexOf("Loader: LoginManager.Initialize"), IndexOf("Loader: scene 2 loaded"));
    EXPECT_GT(IndexOf("Loader: loading scene 3"), IndexOf("Loader: LoginManager.Initialize"));
    EXPECT_EQ(engine::SceneManager::ActiveSceneIndex(), 3);
    // The empty fragment is found in every line, so this counts all errors: a normal launch must
    // log none.
    EXPECT_EQ(CountContaining(engine::LogLevel::Error, ""), 0);
}

// One row of the rule for the wait: the launch waits when the flag is set or the install is fresh,
// and goes straight on when neither holds.
struct WaitCase {
    const char* name;
    bool forceAddDelay;
    bool freshInstall;
    bool waits;
};

class LaunchWaitTest : public LaunchTest, public ::testing::WithParamInterface<WaitCase> {};

TEST_P(LaunchWaitTest, TheHomeSceneWaitsOneSecondWithTheFlagOrOnAFreshInstall) {
    const WaitCase& c = GetParam();
    // boot is read when scene 0 is built, so the flag must be set before Boot().
    boot.forceAddDelay = c.forceAddDelay;
    // The host starts on a fresh data folder, so a fresh install needs no setup. An older one is
    // made by storing analytics data and a first session date before the Loader can look at them.
    if (!c.freshInstall) {
        // A player whose first session began 200 s ago.
        engine::ObscuredPrefs::SetString(Zorv::LocalAnalytics::PP_KEY_DATA, "{}");
        Zorv::ZorvPlayerPrefs::SetDate(Zorv::LocalAnalytics::kFirstSessionTime,
                                       Zorv::DateTime::UtcNow().AddSeconds(-200.0));
    }
    Boot();
    ASSERT_TRUE(RunLaunch());
    EXPECT_EQ(Loader::IsNewInstallation(), c.freshInstall);
    const TraceLine login = First("Loader: LoginManager.Initialize");
    const TraceLine home = First("Loader: loading scene 3");
    EXPECT_EQ(IndexOf("Loader: waiting before the home scene") >= 0, c.waits);
    if (c.waits) {
        // The margin of 1e-6 only absorbs rounding in the summed frame times.
        EXPECT_GE(home.gameTime - login.gameTime, Loader::HOME_DELAY_SECONDS - 1e-6);
        // At 60 frames per second 1 s is 60 frames, and one more is allowed for rounding.
        EXPECT_LE(home.frame - login.frame, 61u);
    } else {
        // Without the wait not even a single frame may pass between the login and the request for
        // the home scene.
        EXPECT_EQ(home.frame, login.frame);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, LaunchWaitTest,
                         ::testing::Values(WaitCase{"FlagOnOldInstall", true, false, true},
                                           WaitCase{"FlagOffFreshInstall", false, true, true},
                                           WaitCase{"FlagOffOldInstall", false, false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

class LaunchRevealTest : public LaunchTest, public ::testing::WithParamInterface<float> {};

TEST_P(LaunchRevealTest, TheHomeScreenStaysHiddenHalfASecondOfGameTimeThenShowsAndTheLoaderGoes) {
    Boot();
    // Stops in the frame in which scene 3 becomes active, before the launch has hidden the home
    // screen.
    ASSERT_TRUE(host.StepUntil([] { return engine::SceneManager::ActiveSceneIndex() == 3; }, 300));
    // Changed only now, so the earlier part of the launch runs at normal speed and just the hidden
    // time is stretched. At 0.5 the same game time takes twice as many frames.
    engine::Time::SetTimeScale(GetParam());
    engine::Ref<HomeStandIn> home = engine::FindObjectOfType<HomeStandIn>(true);
    ASSERT_TRUE(home);
    engine::Ref<engine::GameObject> homeObject = home->gameObject();
    engine::Ref<LoadingScreen> overlay = engine::FindObjectOfType<LoadingScreen>(true);
    ASSERT_TRUE(overlay);
    EXPECT_TRUE(overlay->gameObject()->activeSelf());

    host.Step();  // the launch finds the home screen and hides it
    ASSERT_FALSE(homeObject->activeSelf());
    // Read after the step that hid the screen, so the measured span starts in the very frame of
    // the hiding.
    const double hiddenAt = engine::Time::timeAsDouble();
    ASSERT_TRUE(host.StepUntil([&] { return homeObject->activeSelf(); }, 300));
    EXPECT_GE(engine::Time::timeAsDouble() - hiddenAt, Loader::HOME_HIDDEN_SECONDS - 1e-6);
    // The upper bound leaves room for about one frame, as a frame at 60 per second is 0.0167 s. A
    // delay counted in real time would end too early at scale 0.5 and fail the lower bound.
    EXPECT_LT(engine::Time::timeAsDouble() - hiddenAt, Loader::HOME_HIDDEN_SECONDS + 0.02);
    EXPECT_FALSE(overlay->gameObject()->activeSelf());
    // The first enable came when the scene created the screen, the second with the reveal. A third
    // would mean that the screen had flickered.
    EXPECT_EQ(home->enables, 2);

    // Two frames after the reveal the Loader is gone; the managers it started live on.
    host.Step();
    // One frame after the reveal the Loader must still be there, so the test pins the exact frame
    // of its removal and not just that it goes.
    EXPECT_NE(engine::FindObjectOfType<Loader>(true), nullptr);
    host.Step();
    EXPECT_EQ(engine::FindObjectOfType<Loader>(true), nullptr);
    EXPECT_TRUE(Zorv::ZorvUpdateManager::HasInstance());
    // The time scale is global state and would otherwise carry over into the tests that follow.
    engine::Time::SetTimeScale(1.0f);
}

INSTANTIATE_TEST_SUITE_P(TimeScales, LaunchRevealTest, ::testing::Values(1.0f, 0.5f), testsupport::TimeScaleName{});

TEST_F(LaunchTest, AtWarningLevelTheBatchesWriteNoDebugLinesButTheTextLineStays) {
    boot.logging = ZorvLog::LoggingLevel::WARNING;
    // The link returns an object with a known name, so the line about the text strings can be
    // matched word for word.
    LoaderBatches::Links().textStrings = [] { return engine::GameObject::Create("TextStrings [Zorv.Singleton]"); };
    Boot();
    ASSERT_TRUE(RunLaunch());
    // The fixture's log accepts Debug lines, so an empty trace comes from the Loader's own logging
    // level. RunLaunch() doesn't need the trace, as it watches for the Loader to disappear.
    EXPECT_TRUE(TraceCalls().empty());
    EXPECT_EQ(CountContaining(engine::LogLevel::Debug, "[Zorv.Singleton]"), 0);
    // This line is written at Info level and still appears although the Loader is set to WARNING.
    EXPECT_EQ(CountContaining(engine::LogLevel::Info, "Initializing Text Strings: TextStrings [Zorv.Singleton]"), 1);
}

}  // namespace
}  // namespace launch_test
