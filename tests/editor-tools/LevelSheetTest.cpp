// The level table's release check: which table the game plays at start, the copy into the local mirror with its
// dated backup, and the sync script.
#include <gtest/gtest.h>

#include <algorithm>
#include <mutex>
#include <regex>
#include <string>
#include <vector>

#include "EditorToolsFixture.h"
#include "Orbline/Scripts/Gameplay/GlobalData.h"
#include "Orbline/Scripts/Utilities/LevelsConfigDownloader.h"
#include "Scripts/TesterTool/TesterBuild.h"
#include "ZorvLib/Core/DateTime.h"
#include "editor/TestLevelsCloudConfig.h"
#include "engine/core/GameObject.h"
#include "engine/net/Http.h"
#include "engine/scene/Resources.h"
#include "engine/storage/ObscuredPrefs.h"
#include "support/LoopbackServer.h"

namespace editor_test {
namespace {

using Status = TestLevelsCloudConfig::TestStatus;

// Joined to the mirror folder this gives the local copy's path; joined to the storage host it
// gives the address.
constexpr const char* TABLE_BELOW_HOST = "games/plinkory/ref/config_level_config_v2.csv";

// The result is dereferenced unchecked, so the packaged table has to be there, which the fixture's
// host over the real assets provides.
std::string Packaged() { return *engine::Resources::LoadText(LevelsConfigDownloader::RESOURCE_PATH); }

// The packaged table as a newer upload: version 99, level 1 with 16 shots instead of 6.
std::string Uploaded() {
    // Only the text before the first line end is exchanged, so the rows below keep their places.
    std::string text = Packaged();
    text.replace(0, text.find('\n'), "version,99");
    // The leading line end ties the match to the start of a row. If the packaged row for level 1
    // changes, find returns npos and replace throws std::out_of_range, so this text must follow
    // the table.
    const std::string row = "\n1,1,1,6,";
    text.replace(text.find(row), row.size(), "\n1,1,1,16,");
    return text;
}

// Reads the table GlobalData holds at the moment: 6 means the packaged one is in force, 16 the
// uploaded one.
int ShotsOfLevelOne() { return GlobalData::GetLevelConfig(1)->Balls; }

// Puts a TestLevelsCloudConfig on an object created inactive, so a test can call its methods
// directly without the component's start choosing a table first. The mirror folder is only named
// here, not created; a test that needs an earlier copy writes it with WriteFile.
class LevelSheetTest : public EditorTest {
protected:
    LevelSheetTest() {
        downloader = LevelsConfigDownloader::Instance();
        sheet = engine::GameObject::Create("Sheet", nullptr, false)->AddComponent<TestLevelsCloudConfig>();
        sheet->localFilePath = scratch.path() / "mirror";
        EXPECT_TRUE(downloader->SetDownloadBase("https://storage.example.com/games/plinkory"));
    }
    std::filesystem::path Mirrored() const { return scratch.path() / "mirror" / TABLE_BELOW_HOST; }
    std::vector<std::string> MirrorFiles() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(Mirrored().parent_path())) {
            names.push_back(entry.path().filename().string());
        }
        // A directory iterator gives no fixed order, and the tests compare by position.
        std::sort(names.begin(), names.end());
        return names;
    }

    LevelsConfigDownloader* downloader = nullptr;
    TestLevelsCloudConfig* sheet = nullptr;
};

TEST_F(LevelSheetTest, TheMirrorPathIsTheAddressBelowItsHostUnderTheMirrorFolder) {
    EXPECT_EQ(sheet->url(), "https://storage.example.com/games/plinkory/ref/config_level_config_v2.csv");
    EXPECT_EQ(sheet->GetFilePath(), Mirrored());

    struct Case {
        const char* name;
        const char* base;
        bool mirror;
    };
    // Each case spoils one thing: the base, the mirror folder, or the path, whose two ".." steps
    // would leave the folder. All three must give an empty path and a single error.
    for (const Case c : {Case{"no cloud base", "", true}, Case{"no mirror folder", "https://s.example.com/g", false},
                         Case{"address climbing out", "https://s.example.com/g/../../etc", true}}) {
        SCOPED_TRACE(c.name);
        downloader->SetDownloadBase(c.base);
        sheet->localFilePath = c.mirror ? scratch.path() / "mirror" : std::filesystem::path();
        log.Clear();
        EXPECT_TRUE(sheet->GetFilePath().empty());
        EXPECT_EQ(log.Errors().size(), 1u);
    }
}

TEST_F(LevelSheetTest, IdenticalTablesAreNotCopied) {
    WriteFile(Mirrored(), Packaged());
    ASSERT_TRUE(sheet->CopyToS3());
    // The table alone in the folder shows that no backup was made either.
    EXPECT_EQ(MirrorFiles(), std::vector<std::string>{"config_level_config_v2.csv"});
    EXPECT_EQ(log.Texts(engine::LogLevel::Warning),
              (std::vector<std::string>{"-----COPYING-----", "Local files are same. No need to copy: " +
                                                                  Mirrored().string(),
                                        "----------"}));
}

TEST_F(LevelSheetTest, ADifferentTableIsBackedUpUnderItsStampAndReplaced) {
    WriteFile(Mirrored(), "version,1\nold\n");
    ASSERT_TRUE(sheet->CopyToS3());
    EXPECT_EQ(ReadFile(Mirrored()), Packaged());
    const std::vector<std::string> files = MirrorFiles();
    ASSERT_EQ(files.size(), 2u);
    // The backup's name is the table's name with a suffix, so it sorts after the table and lands
    // at index 1.
    const std::string backup = files[1];
    EXPECT_TRUE(std::regex_match(backup, std::regex(R"(config_level_config_v2\.csv- \d{12})"))) << backup;
    // The stamp can be compared exactly because the fixture froze the clock: the copy and this
    // line read the same instant.
    EXPECT_EQ(backup, "config_level_config_v2.csv- " + Zorv::DateTime::Now().ToString("yyMMddHHmmss"));
    EXPECT_EQ(ReadFile(Mirrored().parent_path() / backup), "version,1\nold\n");
    const auto warnings = log.Texts(engine::LogLevel::Warning);
    ASSERT_EQ(warnings.size(), 4u);
    // The file name has 26 characters and "- " adds 2, so substr(28) leaves the 12 digits of the
    // stamp.
    EXPECT_EQ(warnings[1], "Backing original file to : " + Mirrored().string() + "- " + backup.substr(28));
    EXPECT_EQ(warnings[2], "Copying to : " + Mirrored().string());
}

TEST_F(LevelSheetTest, AMissingMirrorCopyStopsTheCopyBeforeAnythingIsWritten) {
    EXPECT_FALSE(sheet->CopyToS3());
    // Even the folder is absent, so the copy gave up before creating directories.
    EXPECT_FALSE(std::filesystem::exists(Mirrored().parent_path()));
    ASSERT_EQ(log.Errors().size(), 1u);
    EXPECT_NE(log.Errors()[0].find(Mirrored().string()), std::string::npos);
}

// Adds a loopback server that offers the uploaded table and counts its requests. A test first sets
// which table is in force, then either starts the sheet with StartWith or calls its methods and
// Settle, and last reads the shots of level 1 and the hits.
class LevelSheetStartTest : public LevelSheetTest {
protected:
    // Runs after the constructors, so the loopback address replaces the storage base set there.
    // The checks can use ASSERT here, which a constructor does not allow.
    void SetUp() override {
        server.Server().Get(LevelsConfigDownloader::REMOTE_FILE, [this](const httplib::Request&, httplib::Response& res) {
            // The handler runs on a server thread while the test reads the count on its own, so
            // both sides take the lock.
            std::lock_guard lock(mutex);
            ++hits;
            res.set_content(Uploaded(), "text/csv");
        });
        ASSERT_TRUE(server.Start());
        ASSERT_TRUE(downloader->SetDownloadBase(server.Url("")));
    }
    // Comes before the members are destroyed, so the HTTP side is shut down while the server and
    // the host still exist.
    void TearDown() override { engine::Http::Shutdown(); }
    int Hits() {
        std::lock_guard lock(mutex);
        return hits;
    }
    // Alternates between waiting for a reply and stepping the host, so the game gets a frame to
    // take the reply in. The frame limit ends the loop if a download never finishes; the loop
    // reports nothing itself, and the caller's checks then fail.
    void Settle() {
        for (int frame = 0; frame < 600 && downloader->IsDownloading(); ++frame) {
            engine::Http::WaitForReply(5000);
            host.Step();
        }
    }
    /// A game that already plays the uploaded table.
    static void UploadedInForce() {
        // The stored text must be in place before the reload that reads it. A failed ASSERT here
        // leaves only this helper, not the calling test.
        engine::ObscuredPrefs::SetString(LevelsConfigDownloader::PP_KEY, Uploaded());
        GlobalData::LoadLevelData(true);
        ASSERT_EQ(ShotsOfLevelOne(), 16);
    }
    void StartWith(Status status) {
        // The status has to be set before the object is activated, as the start acts on it.
        sheet->status = status;
        sheet->gameObject()->SetActive(true);
        host.Step();
        Settle();
    }

    std::mutex mutex;
    int hits = 0;
    testsupport::LoopbackServer server;
};

TEST_F(LevelSheetStartTest, BeforeTheUploadThePackagedTableIsPlayed) {
    // Starting from 16 shots makes the later 6 proof that the start switched tables.
    UploadedInForce();
    StartWith(Status::TEST_BEFORE_UPLOAD);
    EXPECT_FALSE(downloader->CanLoadFromCloud);
    EXPECT_EQ(ShotsOfLevelOne(), 6);
    EXPECT_EQ(Hits(), 0);
    // Until something allows the cloud copy again, a reload keeps the packaged table.
    GlobalData::LoadLevelData(true);
    EXPECT_EQ(ShotsOfLevelOne(), 6);
}

TEST_F(LevelSheetStartTest, AfterTheUploadTheCloudTableIsFetchedOnceAndPlayed) {
    // Starts from the packaged table, so the 16 at the end can only have come from the one
    // request.
    GlobalData::LoadLevelData(false);
    ASSERT_EQ(ShotsOfLevelOne(), 6);
    StartWith(Status::TEST_AFTER_UPLOAD);
    EXPECT_TRUE(downloader->CanLoadFromCloud);
    EXPECT_EQ(Hits(), 1);
    EXPECT_EQ(ShotsOfLevelOne(), 16);
}

TEST_F(LevelSheetStartTest, ReadyToReleaseLeavesTheGamesOwnChoice) {
    // Set against the expected result, so that finding true afterwards shows the start changed it.
    downloader->CanLoadFromCloud = false;
    StartWith(Status::READY_TO_RELEASE);
    EXPECT_TRUE(downloader->CanLoadFromCloud);
    EXPECT_EQ(Hits(), 0);
}

TEST_F(LevelSheetStartTest, TestLocalNowPlaysThePackagedTableAndThenAllowsTheCloudAgain) {
    UploadedInForce();
    // The sheet stays inactive in this test: both steps are direct calls, and the first leaves the
    // cloud allowed so that the second can bring the uploaded table back.
    sheet->TestLocalNow();
    EXPECT_EQ(ShotsOfLevelOne(), 6);
    EXPECT_TRUE(downloader->CanLoadFromCloud);
    sheet->DownloadNow();
    Settle();
    EXPECT_EQ(Hits(), 1);
    EXPECT_EQ(ShotsOfLevelOne(), 16);
}

TEST_F(LevelSheetTest, TheSyncScriptRunsWithTheGamesName) {
    TesterBuild::MarkHasTools();
    sheet->scriptsFolder = scratch.path() / "scripts";
    // printf repeats its format for each argument, so "Quenford|" also proves that there was
    // exactly one; a second would add another part ending in a bar.
    WriteFile(sheet->scriptsFolder / "SyncRef.sh", "printf '%s|' \"$@\" > \"$(dirname \"$0\")/ran.txt\"\n");
    sheet->currentGame = TestLevelsCloudConfig::GameName::Quenford;
    ASSERT_TRUE(sheet->SyncRef());
    EXPECT_EQ(ReadFile(sheet->scriptsFolder / "ran.txt"), "Quenford|");

    // The same call must fail in two further ways: a script that runs and exits with an error, and
    // a script that is gone.
    WriteFile(sheet->scriptsFolder / "SyncRef.sh", "exit 4\n");
    EXPECT_FALSE(sheet->SyncRef());
    std::filesystem::remove(sheet->scriptsFolder / "SyncRef.sh");
    log.Clear();
    EXPECT_FALSE(sheet->SyncRef());
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "missing script"), 1);
}

TEST_F(LevelSheetTest, StatusAndGameNamesReadBack) {
    for (const Status s : {Status::TEST_BEFORE_UPLOAD, Status::TEST_AFTER_UPLOAD, Status::READY_TO_RELEASE}) {
        EXPECT_EQ(TestLevelsCloudConfig::ParseStatus(TestLevelsCloudConfig::Name(s)), s);
    }
    EXPECT_EQ(TestLevelsCloudConfig::ParseGame("Ostrelle"), TestLevelsCloudConfig::GameName::Ostrelle);
    // Names are matched with their exact case and in full; anything else gives nullopt rather than
    // a default.
    EXPECT_EQ(TestLevelsCloudConfig::ParseGame("ostrelle"), std::nullopt);
    EXPECT_EQ(TestLevelsCloudConfig::ParseStatus("READY"), std::nullopt);
}

}  // namespace
}  // namespace editor_test
