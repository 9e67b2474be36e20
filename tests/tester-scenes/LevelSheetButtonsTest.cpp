// --level-table: the level table's release check over the tester build's game, with its four buttons.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Orbline/Scripts/Gameplay/GlobalData.h"
#include "Orbline/Scripts/Utilities/LevelsConfigDownloader.h"
#include "ZorvLib/Core/ZorvEngineClock.h"
#include "editor/TestLevelsCloudConfig.h"
#include "engine/app/App.h"
#include "engine/core/GameObject.h"
#include "engine/scene/Resources.h"
#include "engine/storage/ObscuredPrefs.h"
#include "engine/testing/Host.h"
#include "support/LogRecorder.h"
#include "support/ResetGameStatics.h"
#include "tester/TesterTools.h"

namespace scenes_test {
namespace {

// Makes a table that can be told from the packaged one: the first line becomes "version,99" and
// the start of level 1's row changes from 1,1,1,6 to 1,1,1,16. The leading newline ties the search
// to a row's start, so a row such as 11,1,1,6 does not match. If the packaged row changes, find
// gives npos and replace throws, failing the test at once.
std::string Uploaded() {
    std::string text = *engine::Resources::LoadText(LevelsConfigDownloader::RESOURCE_PATH);
    text.replace(0, text.find('\n'), "version,99");
    const std::string row = "\n1,1,1,6,";
    text.replace(text.find(row), row.size(), "\n1,1,1,16,");
    return text;
}

// The number that tells which table is loaded: 6 for the packaged one, 16 for the one from
// Uploaded.
int ShotsOfLevelOne() { return GlobalData::GetLevelConfig(1)->Balls; }

class LevelSheetButtonsTest : public ::testing::Test {
protected:
    // The installer is registered process-wide, so it is removed by name once the host is gone;
    // otherwise later hosts in this process would get the level sheet too.
    ~LevelSheetButtonsTest() override {
        host.reset();
        engine::App::RemoveInstaller("LevelSheet");
        testsupport::ResetGameStatics();
    }
    // Install must come before the host is built, since the host's app picks up the sheet as it
    // starts. The arguments have to be used up completely, which the empty vector proves.
    void Start(std::vector<std::string> args) {
        ASSERT_EQ(tester::Install(args), "");
        EXPECT_TRUE(args.empty());
        testsupport::ResetGameStatics();
        engine::testing::HostOptions options;
        options.assetsDir = PLINKORY_ASSETS_DIR;
        host = std::make_unique<engine::testing::Host>(options);
        Zorv::ZorvEngineClock::Install();
    }
    // The pointer rests on the button for a frame before the press. Callers pass a button's
    // centre: the rectangle (10, 50, 100, 40) gives (10 + 50, 50 + 20) = (60, 70).
    void Tap(int x, int y) {
        host->MouseMove(x, y);
        host->Step();
        host->Click(x, y);
        host->Step(2);
    }

    testsupport::LogRecorder log;
    std::unique_ptr<engine::testing::Host> host;
};

TEST_F(LevelSheetButtonsTest, BeforeTheUploadTheGamePlaysThePackagedTableAndTheButtonsStayOverIt) {
    Start({"--level-table", "TEST_BEFORE_UPLOAD"});
    auto* sheet = engine::FindObjectOfType<TestLevelsCloudConfig>();
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(sheet->status, TestLevelsCloudConfig::TestStatus::TEST_BEFORE_UPLOAD);
    // The stored copy is loaded first, and 16 proves it takes effect. The 6 found after the next
    // frames therefore shows the sheet replacing it, not a stored copy that was ignored.
    engine::ObscuredPrefs::SetString(LevelsConfigDownloader::PP_KEY, Uploaded());
    GlobalData::LoadLevelData(true);
    ASSERT_EQ(ShotsOfLevelOne(), 16);

    host->Step(3);
    EXPECT_FALSE(LevelsConfigDownloader::Instance()->CanLoadFromCloud);
    EXPECT_EQ(ShotsOfLevelOne(), 6);

    // "TestLocalNow" (10, 50, 100, 40): the packaged table again, and the cloud copy allowed afterwards.
    Tap(60, 70);
    EXPECT_TRUE(LevelsConfigDownloader::Instance()->CanLoadFromCloud);
    EXPECT_EQ(ShotsOfLevelOne(), 6);
    // "CopyS3Local" (10, 110, 100, 40): without a mirror configured it says so and writes nothing.
    Tap(60, 130);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "-----COPYING-----"), 1);
    EXPECT_GE(log.Count(engine::LogLevel::Error, "TestLevelsCloudConfig: no cloud base"), 1);
}

// Install reports a refusal through its returned text, so no host is started here and the
// destructor resets an empty pointer.
TEST_F(LevelSheetButtonsTest, AnUnknownStatusOrSettingsFileIsRefused) {
    std::vector<std::string> status = {"--level-table", "LATER"};
    EXPECT_NE(tester::Install(status).find("unknown table status 'LATER'"), std::string::npos);
    std::vector<std::string> settings = {"--editor-settings", "/nonexistent/editor.json"};
    EXPECT_NE(tester::Install(settings).find("cannot read the settings file"), std::string::npos);
}

}  // namespace
}  // namespace scenes_test
