// The tester window's table of controls and what its other buttons reach: the sections, the opener and the close
// button, gems and piggy-bank coins, the consent switch, quests, achievements, ads, the test notification, the
// endless-treasure event, the map reload and the console.
#include <gmock/gmock.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "EndlessTreasure/EndlessTreasureManager.h"
#include "Marrowby/ConfigDownloader.h"
#include "Marrowby/LoginManager.h"
#include "Scripts/Ads/AdvManager.h"
#include "Scripts/ItemManager.h"
#include "Scripts/Notifications/LocalNotifications.h"
#include "Scripts/PiggyBank/GoldPiggyBankManager.h"
#include "TesterWindowFixture.h"
#include "ZorvLib/Core/LocalAnalytics.h"
#include "ZorvLib/Core/ZorvSetting.h"
#include "Localization/Localization.h"
#include "ZorvLib/Lib/Localization/TextStrings.h"
#include "ZorvLib/Lib/Quest/ZorvQuestManager.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/ObscuredPrefs.h"
#include "platform/ads/SandboxAds.h"
#include "platform/gameservice/SandboxGameService.h"
#include "platform/notify/SandboxNotifications.h"
#include "tester/TesterTool/DebugConsoleManager.h"

namespace tester_window_test {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using Section = TestLevelsWindow::Section;

using WindowControlsTest = TesterWindowTest;

// Presses the window's buttons by label and checks what each one reaches: the section table, gems,
// quests, achievements, ads, notifications, the endless event, scenes and the console. Labels
// lists what the window shows at the moment, while Press also finds buttons of a closed window or
// a collapsed section, so most tests press without opening anything. Effects that need time are
// awaited by stepping the host. Sandbox services stand in for the platform, record their calls in
// a trace and are taken out again at the end.
TEST_F(WindowControlsTest, OpensOnGeneralAndShowsOneSectionAtATime) {
    EXPECT_THAT(window->Labels(), ElementsAre("^"));
    ASSERT_TRUE(window->Press("^"));
    EXPECT_TRUE(window->showDebugControls);
    EXPECT_TRUE(window->IsExpanded(Section::General));

    const std::vector<std::string> general = window->Labels();
    EXPECT_EQ(general[0], "TESTER TOOL - CLOSE");
    EXPECT_EQ(general[1], "3.8-138");
    for (const char* label : {"Unlock\nAll Level", "Notification\nTest", "Lock\nAll", "Reload Map", "Endless",
                              "Unlock\nTill", "Unlock +", "Finish Level", "+5 balls", "-5 balls", "Rewarded Ad",
                              "Intersitial Ad", "Add Coins", " Add +25 Piggy", "Achievements\nComplete", "LT"}) {
        EXPECT_THAT(general, Contains(label));
    }
    // Only the expanded section's controls are listed, so a control of the console section must be
    // absent while General is open.
    EXPECT_THAT(general, ::testing::Not(Contains("Open console")));

    struct Expect {
        const char* header;
        Section section;
        const char* control;
    };
    // GENERAL comes last so that its header, too, is pressed while another section is open.
    for (const Expect& e : {Expect{"EVENTS", Section::Events, "Refresh Quest"},
                            Expect{"CONSOLE", Section::Console, "Open console"},
                            Expect{"Developer Only", Section::Developer, "Update Offset"},
                            Expect{"GENERAL", Section::General, "Unlock +"}}) {
        ASSERT_TRUE(window->Press(e.header));
        EXPECT_TRUE(window->IsExpanded(e.section)) << e.header;
        for (const auto& other : window->Sections()) {
            if (other.id != e.section) {
                EXPECT_FALSE(window->IsExpanded(other.id)) << e.header;
            }
        }
        EXPECT_THAT(window->Labels(), Contains(e.control)) << e.header;
    }
    EXPECT_EQ(window->Sections()[2].columns, 2) << "the console section lays out two columns";

    ASSERT_TRUE(window->Press("TESTER TOOL - CLOSE"));
    EXPECT_FALSE(window->showDebugControls);
    // An unknown label gives false, which is what makes the ASSERT_TRUE around each press a real
    // check.
    EXPECT_FALSE(window->Press("No such button"));
}

TEST_F(WindowControlsTest, AddCoinsAddsTheFieldsGemsAndNoneForAnUnreadableAmount) {
    window->coins = "25";
    ASSERT_TRUE(window->Press("Add Coins"));
    host->Step(60);
    EXPECT_EQ(ItemManager::Gems, 25);

    for (const char* text : {"x", "", "-10"}) {
        window->coins = text;
        ASSERT_TRUE(window->Press("Add Coins"));
        // A second passes before the count is read, so gems that arrive late would be noticed too.
        host->Step(60);
        EXPECT_EQ(ItemManager::Gems, 25) << "'" << text << "'";
    }
    // One line for each of the three refused amounts, and none for the accepted 25.
    EXPECT_EQ(log.Count("Tester: no gems added"), 3);
}

TEST_F(WindowControlsTest, PiggyButtonAddsTwentyFiveCoinsToTheGoldBank) {
    GoldPiggyBankManager* bank = GoldPiggyBankManager::Instance();
    // The bank starts with 10 collected coins, so the button must bring it to 35.
    bank->CreateNewPiggyBank(10, 500, false);
    ASSERT_TRUE(window->Press(" Add +25 Piggy"));
    EXPECT_EQ(bank->CollectedCoin(), 35);
}

TEST_F(WindowControlsTest, TheConsentSwitchShowsItsStateAndLogsTheConfigurationObjectWhenTurnedOn) {
    window->Open();
    window->Expand(Section::Events);
    ASSERT_TRUE(window->Press("GDPR\nFalse"));
    EXPECT_TRUE(TestLevelsWindow::TestUMP);
    EXPECT_THAT(window->Labels(), Contains("GDPR\nTrue"));
    // The name is taken from the object itself, so the check doesn't depend on how it is called.
    const std::string name = Zorv::ConfigDownloader::Instance()->gameObject()->name();
    EXPECT_EQ(log.Count(name), 1);

    ASSERT_TRUE(window->Press("GDPR\nTrue"));
    EXPECT_FALSE(TestLevelsWindow::TestUMP);
    EXPECT_EQ(log.Count(name), 1) << "turning it off logs nothing";
}

TEST_F(WindowControlsTest, CompleteQuestFillsEveryTaskAndKeepsItStored) {
    ASSERT_TRUE(window->Press("Complete\nQuest"));
    EXPECT_FALSE(ZorvQuestManager::HasInstance()) << "without a quest manager there is nothing to complete";

    ASSERT_TRUE(window->Press("New Quest"));
    // A reference to the manager's quest, so the counters filled by the press below are seen
    // through it.
    ZorvQuest& quest = ZorvQuestManager::Instance()->ActiveQuest();
    ASSERT_FALSE(quest.tasks.empty());
    ASSERT_FALSE(quest.IsCompleted());
    ASSERT_TRUE(window->Press("Complete\nQuest"));
    EXPECT_TRUE(quest.IsCompleted());

    // The press must also save: each task's full counter has to appear in the stored text, not
    // just in memory.
    const std::string stored = engine::ObscuredPrefs::GetString(ZorvQuestManager::PP_KEY_ACTIVE_QUEST, "");
    for (const ZorvQuestTask& task : quest.tasks) {
        EXPECT_NE(stored.find("\"counter\":" + std::to_string(task.endCounter)), std::string::npos) << stored;
    }
}

TEST_F(WindowControlsTest, RefreshQuestReplacesTheQuest) {
    ASSERT_TRUE(window->Press("New Quest"));
    // Emptied by hand so that a replaced quest can be told from the old one.
    ZorvQuestManager::Instance()->ActiveQuest().tasks.clear();
    ASSERT_TRUE(window->Press("Refresh Quest"));
    EXPECT_FALSE(ZorvQuestManager::Instance()->ActiveQuest().tasks.empty());
}

TEST_F(WindowControlsTest, AchievementsCompleteUnlocksEveryIdTwoSecondsApart) {
    // Held here and by GameService, so the trace can be read while the game reports to it.
    auto games = std::make_shared<platform::SandboxGameService>(platform::SandboxGameService::ForPlayers());
    platform::GameService::SetCurrent(games);
    LoginManager::Instance()->Connect();
    // Connecting takes some frames, and the achievements are only reported after it is done.
    ASSERT_TRUE(host->StepUntil([] { return LoginManager::IsConnected(); }, 60));
    auto reports = [&] {
        // Counts the trace entries that begin with "report "; rfind with position 0 looks at the
        // start of the text only.
        return std::count_if(games->trace.begin(), games->trace.end(),
                             [](const std::string& call) { return call.rfind("report ", 0) == 0; });
    };

    ASSERT_TRUE(window->Press("Achievements\nComplete"));
    EXPECT_EQ(reports(), 1);
    // At 60 frames a second the wait is 120 frames: after 110 there is still one report, after 122
    // there are two.
    host->Step(110);
    EXPECT_EQ(reports(), 1) << "the next one waits 2 s";
    host->Step(12);
    EXPECT_EQ(reports(), 2);
    // 1200 more frames have room for ten further reports, twelve in all. A longer list of ids
    // needs more frames here.
    host->Step(60 * 2 * 10);
    EXPECT_EQ(reports(), static_cast<long>(TestLevelsWindow::Ids.size()));
    for (const std::string& id : TestLevelsWindow::Ids) {
        EXPECT_THAT(games->trace, Contains("report " + id + " 100"));
    }
    // The current service is global and would otherwise stay in place for later tests.
    platform::GameService::SetCurrent(nullptr);
}

// Puts a sandbox in place of the ad provider and starts the managers the ad buttons go through.
// The sandbox is set before AdvManager is initialized, so that the manager starts on it.
class AdButtonsTest : public TesterWindowTest {
protected:
    AdButtonsTest() : sandbox(std::make_shared<platform::SandboxAds>()) {
        platform::Ads::SetCurrent(sandbox);
        Zorv::LocalAnalytics::Instance()->Initialize();
        Zorv::ZorvSetting::Instance()->Initialize();
        Zorv::AdvManager::Instance()->Initialize();
    }
    ~AdButtonsTest() override {
        // Runs before the base destructor, so the manager is reset while the host still exists and
        // before its provider is taken away.
        Zorv::AdvManager::Reset();
        platform::Ads::SetCurrent(nullptr);
    }
    std::shared_ptr<platform::SandboxAds> sandbox;
};

TEST_F(AdButtonsTest, TheAdButtonsAskForTheirTestPlacements) {
    // Each kind is made ready separately, just before its button is pressed, so there is an ad to
    // show.
    sandbox->MakeReady(platform::AdKind::Rewarded);
    ASSERT_TRUE(window->Press("Rewarded Ad"));
    host->Step(5);
    EXPECT_THAT(sandbox->trace, Contains("show rewarded Test rewarded"));

    sandbox->MakeReady(platform::AdKind::Interstitial);
    ASSERT_TRUE(window->Press("Intersitial Ad"));
    host->Step(5);
    // The placement is compared letter by letter, spelling included, so the text must match the
    // one the button passes.
    EXPECT_THAT(sandbox->trace, Contains("show interstitial Test intersitial"));
}

// The parameter is the number of polls the sandbox lets pass before it answers the permission
// request.
class NotificationButtonTest : public TesterWindowTest, public ::testing::WithParamInterface<int> {};

// The first start of the scheduler asks for the permission to post and then cancels every notification of the app
// before scheduling its own again: the test notification must come after that, however long the answer takes.
TEST_P(NotificationButtonTest, SchedulesTheLivesReminderTenSecondsAheadAfterTheSchedulersStart) {
    // The reminder's title comes from this table, and the test looks the same row up below to find
    // it among the held notifications.
    TextStrings::Instance()->Initialize("EN");
    auto service = std::make_shared<platform::SandboxNotifications>();
    service->answerAfterPolls = GetParam();
    platform::Notifications::SetCurrent(service);
    Zorv::ZorvSetting::Instance()->Initialize();
    ASSERT_TRUE(window->Press("Notification\nTest"));
    EXPECT_TRUE(Zorv::LocalNotifications::Instance()->isTest);
    // The frames for the answer plus two seconds, so the scheduler's start has the same time left
    // whatever the delay.
    host->Step(GetParam() + 120);

    const std::string title = TextStrings::Get(Localization::rowIds::ID_LIFE_FULL);
    std::vector<int64_t> due;
    for (const auto& held : service->Held()) {
        if (held.notification.title.find(title) != std::string::npos) {
            due.push_back((held.notification.fireTimeMs - engine::Clock::UtcNowMs()) / 1000);
        }
    }
    // Exactly one entry is expected: a reminder scheduled twice would fail here as well as a wrong
    // time.
    EXPECT_THAT(due, ElementsAre(10)) << "the clock stands still: ten seconds after it was scheduled";
    // Searched from the end, so both iterators point at the last entry of their kind.
    const auto cancel = std::find(service->trace.rbegin(), service->trace.rend(), "cancel all");
    const auto schedule = std::find_if(service->trace.rbegin(), service->trace.rend(), [&](const std::string& call) {
        return call.rfind("schedule ", 0) == 0 && call.find(title) != std::string::npos;
    });
    ASSERT_NE(schedule, service->trace.rend());
    // With reverse iterators the smaller one is nearer the end of the trace, so "less" means
    // "later".
    EXPECT_LT(schedule, cancel) << "scheduled after the start's cancel of everything";
    platform::Notifications::SetCurrent(nullptr);
}

// An immediate answer, one on the next poll and one after half a second.
INSTANTIATE_TEST_SUITE_P(AnswerAfterFrames, NotificationButtonTest, ::testing::Values(0, 1, 30),
                         [](const ::testing::TestParamInfo<int>& info) {
                             // Names such as After30Frames; a test name may hold only letters,
                             // digits and underscores.
                             return "After" + std::to_string(info.param) + "Frames";
                         });

TEST_F(WindowControlsTest, EndlessStartsTheEventWhereTheMapHoldsItAndDoesNothingElsewhere) {
    // No map is loaded yet, so no manager exists; the button is found all the same and must not
    // set the switch.
    ASSERT_TRUE(window->Press("Endless"));
    EXPECT_FALSE(EndlessTreasureManager::TestEndlessTreasure);

    engine::SceneManager::LoadSceneNow(SceneList::MAP);
    host->Step(3);
    ASSERT_TRUE(EndlessTreasureManager::HasInstance());
    ASSERT_TRUE(window->Press("Endless"));
    EXPECT_TRUE(EndlessTreasureManager::TestEndlessTreasure);
    EXPECT_TRUE(EndlessTreasureManager::Instance()->CanShowEventStartPopUp()) << "a new event, its start popup due";
}

TEST_F(WindowControlsTest, ReloadMapLoadsTheMapScene) {
    // Starts from another scene, so that the map becoming active can only come from the button.
    engine::SceneManager::LoadSceneNow(SceneList::HOME);
    host->Step(2);
    ASSERT_TRUE(window->Press("Reload Map"));
    ASSERT_TRUE(host->StepUntil([] { return engine::SceneManager::ActiveSceneIndex() == SceneList::MAP; }, 600));
}

TEST_F(WindowControlsTest, OpenConsoleShowsTheConsole) {
    ASSERT_TRUE(window->Press("Open console"));
    ASSERT_NE(DebugConsoleManager::Find(), nullptr);
    EXPECT_TRUE(DebugConsoleManager::Find()->IsVisible());
    // Pressing again while the console is open must reuse it, which the count below confirms.
    EXPECT_TRUE(window->Press("Open console"));
    EXPECT_EQ(engine::FindObjectsOfType<DebugConsoleManager>().size(), 1u) << "one console for the run";
}

}  // namespace
}  // namespace tester_window_test
