// The remote refresh of the level configuration, against a download host on this machine.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <fstream>
#include <mutex>
#include <sstream>

#include "LevelDataFixture.h"
#include "Orbline/Scripts/Utilities/LevelsConfigDownloader.h"
#include "ZorvLib/Core/ZorvPlayerPrefs.h"
#include "engine/net/Http.h"
#include "engine/storage/ObscuredPrefs.h"
#include "engine/storage/PlayerPrefs.h"
#include "support/LoopbackServer.h"

namespace leveldata_test {
namespace {

using namespace std::chrono_literals;

std::string PackagedTestTable() {
    std::ifstream file(std::string(PLINKORY_TEST_DATA_DIR) + "/leveldata/MapData/config_level_config.csv");
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

// The test table under another version, with level 2 played with `balls` shots.
std::string Table(int version, int balls) {
    std::string text = PackagedTestTable();
    text.replace(0, text.find('\n'), "version," + std::to_string(version));
    const std::string row = "1,2,2,25,";
    text.replace(text.find(row), row.size(), "1,2,2," + std::to_string(balls) + ",");
    return text;
}

class LevelsConfigDownloaderTest : public LevelDataTest {
protected:
    void SetUp() override {
        UseTestAssets();
        server.Server().Get(LevelsConfigDownloader::REMOTE_FILE, [this](const httplib::Request& req, httplib::Response& res) {
            std::lock_guard lock(mutex);
            ++hits;
            lastDay = req.get_param_value("d");
            res.set_content(body, "text/csv");
        });
        ASSERT_TRUE(server.Start());
        downloader = LevelsConfigDownloader::Instance();
        ASSERT_NE(downloader, nullptr);
        ASSERT_TRUE(downloader->SetDownloadBase(server.Url("")));
        GlobalData::LoadLevelData(false);
    }
    void TearDown() override { engine::Http::Shutdown(); }

    void Serve(std::string text) {
        std::lock_guard lock(mutex);
        body = std::move(text);
    }
    int Hits() {
        std::lock_guard lock(mutex);
        return hits;
    }
    /// Runs frames until the download under way has been answered; the reply is waited for before each frame, so
    /// a slow server costs no game time.
    bool AwaitReply() {
        for (int frame = 0; frame < 600 && downloader->IsDownloading(); ++frame) {
            engine::Http::WaitForReply(5000);
            host.Step();
        }
        return !downloader->IsDownloading();
    }
    std::string LastDay() {
        std::lock_guard lock(mutex);
        return lastDay;
    }
    int Balls(int level) { return GlobalData::GetLevelConfig(level)->Balls; }

    std::mutex mutex;
    std::string body;
    int hits = 0;
    std::string lastDay;
    LevelsConfigDownloader* downloader = nullptr;
    // Last, so that it stops before the state its handler touches goes.
    testsupport::LoopbackServer server;
};

TEST_F(LevelsConfigDownloaderTest, AHigherVersionIsUsedAtOnce) {
    ASSERT_EQ(Balls(2), 25);
    EXPECT_EQ(downloader->levelConfigVersion, 3);
    Serve(Table(4, 99));
    downloader->Initialize();  // first start: no date yet, so it downloads
    ASSERT_TRUE(AwaitReply());
    EXPECT_EQ(Hits(), 1);
    EXPECT_EQ(LastDay(), "20240310");
    EXPECT_EQ(Balls(2), 99);
    EXPECT_EQ(downloader->levelConfigVersion, 4);
    EXPECT_EQ(engine::ObscuredPrefs::GetString("LevelConfigKey"), Table(4, 99));
    EXPECT_EQ(Zorv::ZorvPlayerPrefs::GetDate("LevelConfigFetchDate", Zorv::DateTime::MinValue).Ticks(),
              Zorv::DateTime::UtcNow().Ticks());
    EXPECT_EQ(log.Count(engine::LogLevel::Info, "Reading level config data from cloud"), 1);
}

TEST_F(LevelsConfigDownloaderTest, AnEqualVersionIsKeptButNotUsed) {
    Serve(Table(3, 99));
    downloader->DownloadNow();
    ASSERT_TRUE(AwaitReply());
    EXPECT_FALSE(engine::ObscuredPrefs::GetString("LevelConfigKey").empty());
    EXPECT_EQ(Balls(2), 25);
    EXPECT_EQ(downloader->levelConfigVersion, 3);
    EXPECT_EQ(log.Count(engine::LogLevel::Info, "Local level config [3] is higher version than cloud: 3"), 1);
}

TEST_F(LevelsConfigDownloaderTest, DownloadsAgainOnlyAfterTwelveHours) {
    Serve(Table(4, 99));
    downloader->Initialize();
    ASSERT_TRUE(AwaitReply());
    ASSERT_EQ(Hits(), 1);
    Advance(11h);
    downloader->RefreshPause();
    EXPECT_FALSE(downloader->IsDownloading());
    host.Step(3);
    EXPECT_EQ(Hits(), 1);
    Advance(2h);  // 13 hours after the download
    Serve(Table(5, 77));
    downloader->RefreshPause();
    ASSERT_TRUE(downloader->IsDownloading());
    ASSERT_TRUE(AwaitReply());
    EXPECT_EQ(Hits(), 2);
    EXPECT_EQ(Balls(2), 77);
}

TEST_F(LevelsConfigDownloaderTest, ACutOffTableIsRejected) {
    const std::string full = Table(6, 99);
    const struct {
        const char* what;
        std::string text;
        const char* reason;
    } cases[] = {
        {"cut inside a row", full.substr(0, full.size() - 5), "did not read completely"},
        {"cut at the end of a line", full.substr(0, full.find("7,4001")), "it lacks level 4001"},
        {"a redirect to a missing level", "version,9\n0,4001,1,1,3999,0,0\n" + full.substr(full.find('\n') + 1),
         "level 4001 reuses level 3999"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        log.Clear();
        downloader->FileDownloaded(c.text);
        EXPECT_EQ(log.Count(engine::LogLevel::Error, c.reason), 1);
        EXPECT_FALSE(engine::ObscuredPrefs::HasKey("LevelConfigKey"));
        EXPECT_EQ(Balls(2), 25);
    }
    // The broken copy still counts as this period's download: it is not fetched again at the next resume.
    Serve(full);
    downloader->RefreshPause();
    EXPECT_FALSE(downloader->IsDownloading());
}

TEST_F(LevelsConfigDownloaderTest, AFailedDownloadChangesNothing) {
    Serve(std::string(LevelsConfigDownloader::MAX_DOWNLOAD_BYTES + 1, '1'));
    downloader->DownloadNow();
    ASSERT_TRUE(AwaitReply());
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "/ref/config_level_config_v2.csv Failed to download text: "), 1);
    EXPECT_FALSE(engine::ObscuredPrefs::HasKey("LevelConfigKey"));
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("LevelConfigFetchDate"));
    // An empty reply is no table either.
    Serve("");
    downloader->DownloadNow();
    ASSERT_TRUE(AwaitReply());
    EXPECT_FALSE(engine::ObscuredPrefs::HasKey("LevelConfigKey"));
}

TEST_F(LevelsConfigDownloaderTest, AStoredCopyThatNoLongerReadsFallsBackToThePackagedTable) {
    engine::ObscuredPrefs::SetString("LevelConfigKey", "version,99\n0,1,2\n");
    GlobalData::LoadLevelData(true);
    EXPECT_EQ(downloader->levelConfigVersion, 3);
    EXPECT_EQ(log.Count(engine::LogLevel::Exception, "the stored level config is not usable"), 1);
    EXPECT_EQ(log.Count(engine::LogLevel::Info, "- Reading level config data from local ---"), 2);

    engine::ObscuredPrefs::SetString("LevelConfigKey", Table(8, 99));
    downloader->CanLoadFromCloud = false;
    GlobalData::LoadLevelData(true);
    EXPECT_EQ(Balls(2), 25);
    downloader->CanLoadFromCloud = true;
    GlobalData::LoadLevelData(true);
    EXPECT_EQ(Balls(2), 99);

    downloader->DeleteCache();
    EXPECT_FALSE(engine::ObscuredPrefs::HasKey("LevelConfigKey"));
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("LevelConfigFetchDate"));
}

TEST_F(LevelsConfigDownloaderTest, OnlyTheConfiguredHttpsBaseIsFetched) {
    const struct {
        const char* base;
        bool accepted;
    } cases[] = {
        {"", true},  // no downloads: the game plays offline
        {"https://files.example.com", true},
        {"https://files.example.com/game/", true},
        {"http://files.example.com", false},
        {"ftp://files.example.com", false},
        {"https://user:secret@files.example.com", false},
        {"https://files.example.com/?x=1", false},
        {"http://127.0.0.1:8080", true},  // local test hosts only
        {"http://localhost", true},
        {"http://127.0.0.1.example.com", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.base);
        EXPECT_EQ(downloader->SetDownloadBase(c.base), c.accepted);
        if (!c.accepted || std::string_view(c.base).empty()) {
            EXPECT_EQ(downloader->PATH, "");
        }
    }
    downloader->SetDownloadBase("https://files.example.com/game/");
    EXPECT_EQ(downloader->PATH, "https://files.example.com/game/ref/config_level_config_v2.csv");

    downloader->SetDownloadBase("");
    downloader->Initialize();
    EXPECT_FALSE(downloader->IsDownloading());
    EXPECT_EQ(Hits(), 0);
}

TEST_F(LevelsConfigDownloaderTest, ThePackagedSettingsAssetIsEmptySoTheGamePlaysOffline) {
    engine::Resources::SetAssetsDir(PLINKORY_ASSETS_DIR);
    downloader->Init();
    EXPECT_EQ(downloader->PATH, "");
}

}  // namespace
}  // namespace leveldata_test
