// The tester build's start-up flags: how they are read from the command line, and what each does to an install
// when the game starts on its data folder.
#include <gmock/gmock.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "Orbline/Scripts/Gameplay/LevelPlayerPrefs.h"
#include "Orbline/Scripts/SceneScript/Map/LevelSelectController.h"
#include "Scripts/ItemManager.h"
#include "ZorvLib/Core/DownloadImage.h"
#include "TesterWindowFixture.h"
#include "Scripts/TesterTool/DebugTools.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/ObscuredPrefs.h"
#include "engine/storage/PlayerPrefs.h"
#include "tester/TesterTools.h"

namespace tester_window_test {
namespace {

namespace fs = std::filesystem;

// What tester::Install sets up for every later App besides the flags stays out of the other tests of this program.
class StartupFlags : public ::testing::Test {
protected:
    StartupFlags() { ResetTesterStatics(); }
    ~StartupFlags() override {
        ResetTesterStatics();
        DebugTools::AddContent("TestLevels", nullptr);
        DebugTools::AddContent("DebugConsole", nullptr);
    }
};

TEST_F(StartupFlags, AreTakenOutOfTheCommandLineWithTheirValues) {
    ResetTesterStatics();
    // Covers both spellings: the value as the next argument ("--unlock-till 30") and joined with
    // an equals sign ("--goto-level=12").
    std::vector<std::string> args = {"--unlock-till", "30", "--headless", "--lock-all", "--goto-level=12",
                                     "--fresh-start", "--frames", "5"};
    ASSERT_EQ(tester::Install(args), "");
    // Install edits the list in place. The tester's flags go together with their values, the rest
    // keeps its order, and "5" stays because it belongs to --frames.
    EXPECT_THAT(args, ::testing::ElementsAre("--headless", "--frames", "5"));
    const TestLevelsStartup::Options& o = TestLevelsStartup::options;
    EXPECT_TRUE(o.unlock);
    EXPECT_EQ(o.unlockTill, 30);
    EXPECT_TRUE(o.lockAll);
    EXPECT_EQ(o.gotoLevel, 12);
    EXPECT_TRUE(o.freshStart);
    EXPECT_THAT(tester::FlagsHelp(), ::testing::HasSubstr("--goto-level VALUE"));
    // The options are static, so leaving them set would make a later start in this process unlock
    // and wipe.
    ResetTesterStatics();
}

TEST_F(StartupFlags, RefuseALevelThatIsNoWholeNumberOfAtLeastOne) {
    struct Case {
        std::vector<std::string> args;
        const char* error;
    };
    // 0 is a whole number but below the first level, so it is refused like "abc". A flag at the
    // end of the line with nothing after it gets a message of its own, "needs a value".
    for (const Case& c : {Case{{"--goto-level", "abc"}, "--goto-level needs a level number"},
                          Case{{"--unlock-till", "0"}, "--unlock-till needs a level number"},
                          Case{{"--goto-level=-3"}, "--goto-level needs a level number"},
                          Case{{"--unlock-till"}, "--unlock-till needs a value"}}) {
        ResetTesterStatics();
        // Install removes what it reads from the list, and the case is const, so it works on a
        // copy.
        std::vector<std::string> args = c.args;
        EXPECT_THAT(tester::Install(args), ::testing::HasSubstr(c.error)) << c.args[0];
    }
    ResetTesterStatics();
}

// A game started on a kept data folder with the options set, as plinkory-tester starts after reading its flags.
class StartupOptionsTest : public ::testing::Test {
protected:
    // Once for the whole suite: these tests read no command line but put the options in place
    // themselves, in Launch.
    static void SetUpTestSuite() { TestLevelsStartup::RegisterFlags(); }

    StartupOptionsTest()
        : dataDir(fs::temp_directory_path() / (std::string("plinkory-tester-startup-") + RunName() + "-" +
                                               std::to_string(::getpid()))) {
        // The name holds the test and the process id, so test programs running side by side don't
        // share a folder. It is still emptied first, because an id can come back after a run that
        // left its folder behind.
        fs::remove_all(dataDir);
        ResetTesterStatics();
        testsupport::ResetGameStatics();
    }
    ~StartupOptionsTest() override {
        // The host goes first, while the statics and the data folder it uses are still there.
        host.reset();
        testsupport::ResetGameStatics();
        ResetTesterStatics();
        fs::remove_all(dataDir);
    }

    static std::string RunName() { return ::testing::UnitTest::GetInstance()->current_test_info()->name(); }

    void Launch(const TestLevelsStartup::Options& options) {
        // One call is one start of the game. The order matters: the previous host ends before its
        // statics are cleared, and the options are set before the new host is made, because a
        // fresh start has to act before the first scene. The data folder isn't emptied here, so a
        // second Launch finds what the first one saved.
        host.reset();
        testsupport::ResetGameStatics();
        TestLevelsStartup::options = options;
        engine::testing::HostOptions hostOptions = RealAssets();
        hostOptions.dataDir = dataDir.string();
        host = std::make_unique<engine::testing::Host>(hostOptions);
        GlobalData::LoadLevelData(false);
        SceneList::RegisterAll();
    }

    // An earlier run's saved game: progress to level 40 with scores, a setting and a downloaded picture.
    void EarlierRun() {
        Launch({});
        LevelPlayerPrefs::SetMaxUnlockedLevel(40);
        for (int level = 1; level <= 40; ++level) LevelPlayerPrefs::SetScore(level, 5000);
        engine::PlayerPrefs::SetInt("SomeSetting", 7);
        // Puts the settings on disk, where the next Launch has to find them.
        engine::PlayerPrefs::Save();
        fs::create_directories(dataDir / Zorv::DownloadImage::FOLDER_NAME);
        // The temporary stream closes at the end of the statement, so the file is complete before
        // the next start looks at the folder.
        std::ofstream(dataDir / Zorv::DownloadImage::FOLDER_NAME / "photo.png") << "png";
    }

    // Takes a plain function pointer, so only lambdas without captures fit; options the lambda
    // doesn't touch keep their defaults.
    static TestLevelsStartup::Options With(void (*set)(TestLevelsStartup::Options&)) {
        TestLevelsStartup::Options o;
        set(o);
        return o;
    }

    // Members are destroyed in reverse order, so the recorder declared first outlives the host.
    testsupport::LogRecorder log;
    fs::path dataDir;
    std::unique_ptr<engine::testing::Host> host;
};

TEST_F(StartupOptionsTest, WithoutOptionsNothingIsMade) {
    Launch({});
    // Well past the fifth of a second after which an unlock would be made, so a late one would be
    // noticed.
    host->Step(30);
    EXPECT_EQ(engine::FindObjectOfType<TestLevelsStartup>(), nullptr);
}

TEST_F(StartupOptionsTest, FreshStartDeletesEverySettingAndThePictureCacheBeforeTheFirstScene) {
    EarlierRun();
    // No frame is stepped between this start and the checks, so the wipe has to be done by the
    // time Launch returns.
    Launch(With([](TestLevelsStartup::Options& o) { o.freshStart = true; }));
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("SomeSetting"));
    EXPECT_FALSE(engine::ObscuredPrefs::HasKey(LevelPlayerPrefs::MAX_UNLOCKED_LEVEL_KEY));
    EXPECT_EQ(LevelPlayerPrefs::GetMaxUnlockedLevel(), 1);
    EXPECT_FALSE(fs::exists(dataDir / Zorv::DownloadImage::FOLDER_NAME));

    // The wipe reached the disk: a later run without the flag finds the fresh install.
    Launch({});
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("SomeSetting"));
    EXPECT_EQ(LevelPlayerPrefs::GetMaxUnlockedLevel(), 1);
}

TEST_F(StartupOptionsTest, UnlockTillUnlocksAFifthOfASecondAfterTheStart) {
    Launch(With([](TestLevelsStartup::Options& o) {
        o.unlock = true;
        o.unlockTill = 30;
    }));
    // The host steps 60 frames a second, so the delay is 12 frames. After 6 nothing may have
    // happened; after 18 the unlock must be done.
    host->Step(6);
    EXPECT_EQ(LevelPlayerPrefs::GetMaxUnlockedLevel(), 1);
    host->Step(12);
    EXPECT_EQ(LevelPlayerPrefs::GetMaxUnlockedLevel(), 30);
    EXPECT_EQ(LevelPlayerPrefs::GetScore(30), 100);
}

TEST_F(StartupOptionsTest, LockAllLocksAnEarlierRunsProgress) {
    EarlierRun();
    Launch(With([](TestLevelsStartup::Options& o) { o.lockAll = true; }));
    // Locking has no delay like the unlock's: two frames are enough.
    host->Step(2);
    EXPECT_EQ(LevelPlayerPrefs::GetMaxUnlockedLevel(), 1);
    EXPECT_EQ(LevelPlayerPrefs::GetScore(20), 0);
    EXPECT_TRUE(engine::PlayerPrefs::HasKey("SomeSetting")) << "only the levels are locked";
}

TEST_F(StartupOptionsTest, GotoLevelOpensTheLevelWhenTheMapLoadsAndOnlyOnce) {
    Launch(With([](TestLevelsStartup::Options& o) { o.gotoLevel = 12; }));
    host->Step(20);
    // The level to open is unlocked first, together with those before it, while no map is loaded
    // yet.
    EXPECT_EQ(LevelPlayerPrefs::GetMaxUnlockedLevel(), 12);
    ItemManager::Instance();
    ItemManager::Lifes = 5;

    engine::SceneManager::LoadSceneNow(SceneList::MAP);
    // Checked without a step in between: loading the map has already centred it on level 12 and
    // queued the level, which opens some frames later.
    EXPECT_EQ(LevelSelectController::LastVisit, 12);
    EXPECT_EQ(LevelSelectController::QueuedLevel, 12);
    ASSERT_TRUE(host->StepUntil([] { return engine::SceneManager::ActiveSceneIndex() == SceneList::GAME; }, 1200));
    EXPECT_EQ(GlobalData::GetCurrentLevel(), 12);

    engine::SceneManager::LoadSceneNow(SceneList::MAP);
    // Five seconds on the map, so that a second jump would have time to happen.
    host->Step(300);
    EXPECT_EQ(engine::SceneManager::ActiveSceneIndex(), SceneList::MAP) << "the jump is made once a run";
}

TEST_F(StartupOptionsTest, GotoLevelPastTheLastLevelMakesNoJump) {
    // One past the last level, the smallest number that must be refused.
    Launch(With([](TestLevelsStartup::Options& o) { o.gotoLevel = 20001; }));
    host->Step(20);
    engine::SceneManager::LoadSceneNow(SceneList::MAP);
    host->Step(300);
    // Staying on the map isn't enough: the refusal must also be logged, and once only, although
    // the map was loaded after it was due.
    EXPECT_EQ(engine::SceneManager::ActiveSceneIndex(), SceneList::MAP);
    EXPECT_EQ(log.Count("is past the last level 20000; no level is opened"), 1);
}

}  // namespace
}  // namespace tester_window_test
