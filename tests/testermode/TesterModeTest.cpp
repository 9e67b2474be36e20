// Tester mode in every build: the long press on the hidden corner, the backend's say over it, the stored status
// across a pause, a quit and a restart, the language lock, and what tester mode alone does not switch on in a
// build without the tester tools.
#include <string>
#include <vector>

#include "EndlessTreasure/EndlessTreasureManager.h"
#include "Scripts/TesterTool/TesterBuild.h"
#include "Subscriptions/Scripts/SubscriptionManager.h"
#include "ZorvLib/Lib/Localization/TextStrings.h"
#include "engine/storage/ObscuredPrefs.h"
#include "testermode/TesterModeFixture.h"

namespace testermode_test {
namespace {

// Follows the tester status through its two switches, the long press and the language sequence,
// and through storage. Both switches need the remote flag; a toggle flips the stored status and
// shows or hides the tools, while tester mode itself needs status and flag together. The True or
// False in the logged line reports the remote flag, not the new status. The recorder belongs to
// the fixture and outlives restarts, so its counts cover a whole test.
constexpr const char* LINE_ON = "is device added as tester ? True";
constexpr const char* LINE_OFF = "is device added as tester ? False";

TEST_F(TesterModeTest, WithoutTheRemoteFlagAHoldOnlyWritesItsLine) {
    Remote(false);
    Hold(3.5);
    EXPECT_EQ(log.Count(engine::LogLevel::Error, LINE_OFF), 1);
    EXPECT_EQ(Tool().testerStatus, 0);
    EXPECT_FALSE(ToolsShow());
    EXPECT_FALSE(Tool().IsTester());
}

TEST_F(TesterModeTest, AThreeSecondHoldTogglesOnceAndAShorterOneCountsFromZeroAgain) {
    Remote(true);
    // Each hold is 174 frames against the 180 that make 3 s; added up they would be 348 and would
    // toggle.
    Hold(2.9);
    Hold(2.9);
    // The text stops before True or False, so either line would be counted.
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "is device added as tester"), 0)
        << "two holds of 2.9 s never add up to 3 s";
    EXPECT_FALSE(ToolsShow());

    Hold(3.05);
    EXPECT_EQ(log.Count(engine::LogLevel::Error, LINE_ON), 1);
    EXPECT_EQ(Tool().testerStatus, 1);
    EXPECT_TRUE(Tool().IsTester());
    EXPECT_TRUE(ToolsShow());
    EXPECT_TRUE(Tool().IsDebugOnForTester());

    // Seven seconds would fit two full holds, and a second toggle at 6 s would leave the status at
    // 1. The line still says True although this hold switches the mode off, because the remote
    // flag is still set.
    Hold(7.0);
    EXPECT_EQ(log.Count(engine::LogLevel::Error, LINE_ON), 2) << "one hold toggles once, however long it rests";
    EXPECT_EQ(Tool().testerStatus, 0);
    EXPECT_FALSE(Tool().IsTester());
    EXPECT_FALSE(ToolsShow());
}

TEST_F(TesterModeTest, WhileTheGamesTimeStandsStillTheHoldNeverCompletes) {
    Remote(true);
    engine::Time::SetTimeScale(0.0f);
    // Hold counts frames, so 360 of them really pass with the finger down; the press is timed by
    // the game's scaled clock, which stays at zero.
    Hold(6.0);
    EXPECT_EQ(log.Count("is device added as tester"), 0);
    EXPECT_EQ(Tool().testerStatus, 0);
}

TEST_F(TesterModeTest, AMouseHoveringOverTheCornerIsNoTouchButAPressedOneIs) {
    Remote(true);
    engine::testing::InputDriver input(host());
    input.MouseMove(CORNER);
    StepSeconds(4.0);
    EXPECT_EQ(Tool().testerStatus, 0) << "a pointer resting without a press";

    input.MouseDown(CORNER);
    StepSeconds(3.1);
    input.MouseUp(CORNER);
    Step();
    EXPECT_EQ(Tool().testerStatus, 1);
}

TEST_F(TesterModeTest, TheStatusIsWrittenAtPauseAndSurvivesTheProcessDying) {
    Remote(true);
    Hold(3.1);
    ASSERT_TRUE(Tool().IsTester());
    Pause();
    // Kill copies the folder before it ends the host, so whatever the ending game writes goes to
    // the old folder. The status found afterwards can only come from the save at Pause.
    Kill();
    EXPECT_EQ(Tool().testerStatus, 1);
    EXPECT_TRUE(Tool().IsTester());
    EXPECT_TRUE(ToolsShow()) << "a tester install starts with its debug tools showing";

    Hold(3.1);
    ASSERT_FALSE(Tool().IsTester());
    // No pause comes before this, so the 0 reaches the disk only through the save made on
    // quitting.
    Restart();
    EXPECT_EQ(Tool().testerStatus, 0) << "quitting writes the status too";
    EXPECT_FALSE(ToolsShow());
}

TEST_F(TesterModeTest, APauseBeforeTheToolsFirstFrameKeepsTheStoredStatus) {
    Remote(true);
    Hold(3.1);
    Restart();
    ASSERT_EQ(Tool().testerStatus, 1);
    // A second tool that never ran a frame (its object inactive) is asked to save: it has nothing to say yet.
    engine::GameObject* idle = engine::GameObject::Create("IdleTool", nullptr, false);
    auto* tool = idle->AddComponent<ZorvTesterTool>();
    tool->Save();
    // The default of -1 tells a missing key apart from a stored value, so 1 means the idle tool
    // left the entry as it was.
    EXPECT_EQ(engine::ObscuredPrefs::GetInt(ZorvTesterTool::PP_KEY_TESTER_STATUS, -1), 1);
}

TEST_F(TesterModeTest, AStoredStatusWithoutTheRemoteFlagShowsTheToolsButIsNoTesterMode) {
    Remote(true);
    Hold(3.1);
    Pause();
    Remote(false);  // the backend stops marking the device
    EXPECT_FALSE(Tool().IsTester()) << "the backend suspends tester mode at once";
    // Restart reads the remote flag first and sets it again after the launch, so the new game also
    // runs with it off.
    Restart();

    EXPECT_TRUE(ToolsShow()) << "the stored status still shows the debug tools at start-up";
    EXPECT_FALSE(Tool().IsTester());
    EXPECT_FALSE(Tool().IsDebugOnForTester());
    Hold(3.1);
    EXPECT_EQ(Tool().testerStatus, 1) << "without the remote flag nothing can switch it off either";
    // The first hold wrote the True line, so this one comes from the last hold alone; starting up
    // writes none.
    EXPECT_EQ(log.Count(engine::LogLevel::Error, LINE_OFF), 1);
}

TEST_F(TesterModeTest, AnUnreadableStoredStatusCountsAsOff) {
    engine::ObscuredPrefs::SetString(ZorvTesterTool::PP_KEY_TESTER_STATUS, "not a number");
    Restart();
    EXPECT_EQ(Tool().testerStatus, 0);
    EXPECT_FALSE(ToolsShow());
}

// ---- the language lock -----------------------------------------------------------------------------------------

struct LockCase {
    const char* name;
    // Language codes in the order in which they are chosen.
    std::vector<std::string> chosen;
    bool remote;
    // Whether the sequence is expected to flip the status, which starts at 0.
    bool toggles;
};
// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// LockCase; without it a failing case would be printed as raw bytes.
void PrintTo(const LockCase& c, std::ostream* os) { *os << c.name; }

// The parameter interface is mixed in separately because the fixture already derives from
// ::testing::Test, which TestWithParam would bring in a second time.
class LanguageLockTest : public TesterModeTest, public ::testing::WithParamInterface<LockCase> {};

TEST_P(LanguageLockTest, ThreeLanguagesInOrderToggleTesterMode) {
    const LockCase& c = GetParam();
    Remote(c.remote);
    for (const std::string& code : c.chosen) TextStrings::Instance()->Initialize(code);
    EXPECT_EQ(Tool().testerStatus, c.toggles ? 1 : 0);
    EXPECT_EQ(ToolsShow(), c.toggles);
    if (c.toggles) {
        EXPECT_TRUE(Tool().languageOrder.empty()) << "a toggle starts the list afresh";
    }
}

// FI, DA and NL must follow one another directly, but may come after other choices: DE, FR or an
// extra FI in front does no harm, while DE in between breaks the run and EN empties the list. The
// case names become part of the test names, so they must be unique and hold only characters
// GoogleTest accepts.
INSTANTIATE_TEST_SUITE_P(
    Sequences, LanguageLockTest,
    ::testing::Values(LockCase{"InOrder", {"FI", "DA", "NL"}, true, true},
                      LockCase{"AfterOthers", {"DE", "FR", "FI", "DA", "NL"}, true, true},
                      LockCase{"FirstRepeated", {"FI", "FI", "DA", "NL"}, true, true},
                      LockCase{"OtherBetween", {"FI", "DA", "DE", "NL"}, true, false},
                      LockCase{"ResetBetween", {"FI", "DA", "EN", "NL"}, true, false},
                      LockCase{"WrongOrder", {"DA", "FI", "NL"}, true, false},
                      LockCase{"RemoteOff", {"FI", "DA", "NL"}, false, false}),
    [](const ::testing::TestParamInfo<LockCase>& info) { return std::string(info.param.name); });

TEST_F(TesterModeTest, TheLockSequenceTwiceSwitchesTesterModeOffAgain) {
    Remote(true);
    // The third choice toggles and empties the list, so the next three form a new match and toggle
    // back. The remote flag is on both times, hence two True lines.
    for (const char* code : {"FI", "DA", "NL", "FI", "DA", "NL"}) TextStrings::Instance()->Initialize(code);
    EXPECT_EQ(Tool().testerStatus, 0);
    EXPECT_EQ(log.Count(engine::LogLevel::Error, LINE_ON), 2);
}

TEST_F(TesterModeTest, TheResetLanguageClearsTheListAndTwentySixChoicesStartItAfresh) {
    Remote(true);
    TextStrings::Instance()->Initialize("FI");
    TextStrings::Instance()->Initialize("DA");
    EXPECT_EQ(Tool().languageOrder, (std::vector<std::string>{"FI", "DA"}));
    TextStrings::Instance()->Initialize("EN");
    EXPECT_TRUE(Tool().languageOrder.empty());

    // The loop ends on DE at i = 24, so the DE after it is a direct repeat and still counts as the
    // 26th choice.
    for (int i = 0; i < 25; ++i) TextStrings::Instance()->Initialize(i % 2 == 0 ? "DE" : "FR");
    EXPECT_EQ(Tool().languageOrder.size(), 25u);
    TextStrings::Instance()->Initialize("DE");
    EXPECT_TRUE(Tool().languageOrder.empty()) << "the 26th choice without a match";
    EXPECT_EQ(Tool().testerStatus, 0);
}

// The shared fixture is not used because its launch creates the configuration manager, which must
// not exist here. The tool is therefore made by hand, and the cleanup at the end follows the
// fixture's order: host, statics, clock.
TEST(TesterModeStartTest, BeforeAnyRemoteConfigurationExistsTheLockIgnoresChoices) {
    testsupport::LogRecorder log;
    auto host = testsupport::StartGameHost({}, 540, 960, START_UTC_MS);
    ZorvTesterTool* tool = engine::GameObject::Create("ZorvTesterTool")->AddComponent<ZorvTesterTool>();
    // One frame lets the tool start before the languages are chosen.
    host->Step();
    for (const char* code : {"FI", "DA", "NL"}) TextStrings::Instance()->Initialize(code);
    EXPECT_FALSE(Zorv::ConfigDownloader::HasInstance()) << "asking never makes the configuration manager";
    EXPECT_TRUE(tool->languageOrder.empty());
    EXPECT_EQ(tool->testerStatus, 0);
    host.reset();
    testsupport::ResetGameStatics();
    engine::Clock::Reset();
}

// ---- what tester mode alone does not switch on ------------------------------------------------------------------

TEST_F(TesterModeTest, WithoutTheTesterToolsTheFeaturesKeepThePlayersBranches) {
    ASSERT_FALSE(TesterBuild::HasTools()) << "this program is a build without the tester tools";
    Remote(true);
    Hold(3.1);
    ASSERT_TRUE(Tool().IsTester());
    // The instance's own IsTester needs only status and flag, but this static check stays false in
    // a build without the tools, and the subscription manager answers the same.
    EXPECT_FALSE(ZorvTesterTool::InTesterMode());
    EXPECT_FALSE(Subscriptions::SubscriptionManager::Instance()->IsTester());

    // The switch is static, so it can be turned on before the manager exists.
    EndlessTreasureManager::TestEndlessTreasure = true;
    auto* ladder = engine::GameObject::Create("EndlessTreasureManager")->AddComponent<EndlessTreasureManager>();
    EXPECT_FALSE(ladder->CanStartNewEvent()) << "the tester window's switch opens no gate in this build";
}

}  // namespace
}  // namespace testermode_test
