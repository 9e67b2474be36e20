// The image cache: cache file names, the handler calls per case with file ages set on disk, the memory cache,
// refused pictures and addresses, the wait for a download in flight, and the folder wipe.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "NetFixture.h"
#include "PngBytes.h"
#include "ZorvLib/Core/DownloadImage.h"
#include "ZorvLib/Core/ZorvPlayerPrefs.h"
#include "ZorvLib/Core/ZorvReachability.h"
#include "engine/app/App.h"
#include "support/LoopbackServer.h"

using Zorv::DateTime;
using Zorv::DownloadImage;
using Zorv::ZorvReachability;
namespace fs = std::filesystem;

namespace {

// ---- cache file names ------------------------------------------------------------------------------------

TEST(CacheFileName, IsTheEscapedHostPortAndPath) {
    struct Case {
        const char* url;
        const char* name;  // "" for refused
        bool invalidUrlLogged;
    };
    const Case cases[] = {
        {"https://Cdn.Example.com/icons/app%20one.png?size=2#top", "cdn.example.com%2ficons%2fapp%2520one.png", false},
        {"https://cdn.example.com/icons/app%20one.png", "cdn.example.com%2ficons%2fapp%2520one.png", false},
        {"http://h.example:8080/a b.png", "h.example%3a8080%2fa%2520b.png", false},
        {"https://h.example:443/x.png", "h.example%2fx.png", false},
        {"https://user:secret@h.example/x.png", "h.example%2fx.png", false},
        {"http://h.example/p/../../../etc/passwd", "h.example%2fetc%2fpasswd", false},
        {"http://h.example/%2e%2e/%2E%2E/secret", "h.example%2fsecret", false},
        {"http://h.example/a\\..\\..\\b", "h.example%2fb", false},
        {"http://h.example/ünï.png", "h.example%2f%25C3%25BCn%25C3%25AF.png", false},
        {"not a url/../../x", "not+a+url%2f..%2f..%2fx", true},
        {"..", "", true},
        {".", "", true},
        {"", "", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.url);
        foundation_test::LogRecorder log;
        std::string name = DownloadImage::GetCleanedUrl(c.url);
        EXPECT_EQ(name, c.name);
        EXPECT_EQ(name.find('/'), std::string::npos);
        EXPECT_EQ(name.find('\\'), std::string::npos);
        bool logged = !log.Errors().empty() && log.Errors()[0].rfind("Invalid Url: ", 0) == 0;
        EXPECT_EQ(logged, c.invalidUrlLogged);
    }
}

TEST(CacheFileName, LongNamesAreShortenedWithAHash) {
    std::string base = "https://h.example/" + std::string(400, 'a');
    std::string one = DownloadImage::GetCleanedUrl(base + "1.png");
    std::string two = DownloadImage::GetCleanedUrl(base + "2.png");
    EXPECT_LE(one.size(), DownloadImage::MAX_FILE_NAME_LENGTH);
    EXPECT_NE(one, two);
    EXPECT_EQ(one, DownloadImage::GetCleanedUrl(base + "1.png?v=3"));
    EXPECT_EQ(one.rfind("h.example%2faaaa", 0), 0u);
    EXPECT_NE(one.find("1.png"), std::string::npos);
}

// ---- the cache with frames -------------------------------------------------------------------------------

class DownloadImageTest : public net_test::NetFixture {
protected:
    struct Served {
        int status = 200;
        std::string body;
    };
    struct Call {
        int width;  // 0 for nothing
        const Zorv::Texture2D* texture;
    };

    DownloadImageTest() {
        server.Server().Get(R"(/.*)", [this](const httplib::Request& req, httplib::Response& res) {
            std::lock_guard lock(mutex);
            requests.push_back(req.path);
            auto it = served.find(req.path);
            Served answer = it != served.end() ? it->second : Served{200, net_test::PngBytes(64, 64)};
            res.status = answer.status;
            res.set_content(answer.body, "image/png");
        });
        EXPECT_TRUE(server.Start());
        auto* reach = ZorvReachability::Instance();
        reach->pingStatus = reach->osStatus = ZorvReachability::InternetStatus::Online;
        images = DownloadImage::Instance();
        host().Step();  // the first frame: wipe test and folder
    }
    ~DownloadImageTest() override { engine::Http::Shutdown(); }

    void Serve(const std::string& path, Served answer) {
        std::lock_guard lock(mutex);
        served[path] = std::move(answer);
    }
    size_t RequestCount() { return Requests().size(); }
    std::vector<std::string> Requests() {
        std::lock_guard lock(mutex);
        return requests;
    }
    DownloadImage::Handler Recorder(std::vector<Call>& calls) {
        return [&calls](DownloadImage::TexturePtr texture) {
            calls.push_back({texture ? texture->width() : 0, texture.get()});
        };
    }
    /// Puts a cached picture on disk, last written `ageHours` ago on the device clock.
    void PutFile(const std::string& url, const std::string& bytes, double ageHours) {
        fs::path path = images->GetPersistentFilePath(url);
        std::ofstream(path, std::ios::binary) << bytes;
        SetAge(path, ageHours);
    }
    static void SetAge(const fs::path& path, double ageHours) {
        auto written = engine::Clock::UtcNow() - std::chrono::milliseconds(static_cast<int64_t>(ageHours * 3.6e6));
        fs::last_write_time(path, std::chrono::file_clock::from_sys(written));
    }
    fs::path Folder() const { return engine::App::DataDir() / "img"; }
    size_t FilesInFolder() const {
        size_t n = 0;
        for ([[maybe_unused]] const auto& entry : fs::directory_iterator(Folder())) ++n;
        return n;
    }
    bool WaitCalls(const std::vector<Call>& calls, size_t count) {
        return StepUntil([&] { return calls.size() >= count && !DownloadImage::isDownloading; }, 600);
    }

    testsupport::LoopbackServer server;
    std::mutex mutex;
    std::map<std::string, Served> served;
    std::vector<std::string> requests;
    DownloadImage* images = nullptr;
};

TEST_F(DownloadImageTest, HandlerCallsPerCase) {
    struct Case {
        const char* name;
        int fileWidth;      // 0: no file on disk
        double fileAgeHours;
        bool memory;
        int servedWidth;    // 0: the server answers 404
        std::vector<int> widths;
        size_t requests;
        int fileWidthAfter;  // 0: no file
    };
    const std::vector<Case> cases = {
        {"fresh file, 119 h", 48, 119, false, 64, {48}, 0, 48},
        {"old file, 120 h", 48, 120, false, 64, {48, 48, 64}, 1, 64},
        {"old file, 120 h, kept in memory", 48, 120, true, 64, {48, 48}, 0, 48},
        {"no file", 0, 0, false, 64, {64}, 1, 64},
        {"no file, download fails", 0, 0, false, 0, {0}, 1, 0},
        {"old file, download fails", 48, 200, false, 0, {48, 48, 0}, 1, 48},
        {"no file, picture 31 px wide", 0, 0, false, 31, {0}, 1, 0},
        {"no file, picture 32 px wide", 0, 0, false, 32, {32}, 1, 32},
    };
    int index = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::string path = "/case" + std::to_string(index++) + ".png";
        std::string url = server.Url(path) + "?token=secret";
        Serve(path, c.servedWidth > 0 ? Served{200, net_test::PngBytes(c.servedWidth, 40)} : Served{404, "missing"});
        if (c.fileWidth > 0) PutFile(url, net_test::PngBytes(c.fileWidth, 40), c.fileAgeHours);
        size_t before = RequestCount();

        std::vector<Call> calls;
        images->Download(url, Recorder(calls), c.memory);
        ASSERT_TRUE(WaitCalls(calls, c.widths.size()));
        StepAnswered(3);  // nothing more comes
        std::vector<int> widths;
        for (const auto& call : calls) widths.push_back(call.width);
        EXPECT_EQ(widths, c.widths);
        EXPECT_EQ(RequestCount() - before, c.requests);
        if (c.memory && calls.size() == 2) {
            EXPECT_EQ(calls[0].texture, calls[1].texture);
        }

        std::string file = images->GetPersistentFilePath(url);
        int w = 0, h = 0;
        if (c.fileWidthAfter == 0) {
            EXPECT_FALSE(fs::exists(file));
        } else {
            std::ifstream in(file, std::ios::binary);
            std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            ASSERT_TRUE(Zorv::Texture2D::ReadPngSize(bytes, w, h));
            EXPECT_EQ(w, c.fileWidthAfter);
        }
    }
    // Failures while reachable are errors, with the url's query left out.
    EXPECT_EQ(Count(engine::LogLevel::Error, " Failed to download image: "), 2);
    for (const auto& entry : log.Entries()) EXPECT_EQ(entry.text.find("token=secret"), std::string::npos) << entry.text;
}

TEST_F(DownloadImageTest, MemoryHitsAreServedWithoutAge) {
    std::string url = server.Url("/mem.png");
    auto texture = std::make_shared<Zorv::Texture2D>(40, 40, DownloadImage::FORMAT);
    images->AddToMemory(url, texture);
    std::vector<Call> calls;
    images->Download(url, Recorder(calls), false);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].texture, texture.get());

    // A texture a caller destroyed is passed over until a read with the memory flag replaces it.
    texture->Destroy();
    calls.clear();
    images->Download(url, Recorder(calls), true);
    ASSERT_TRUE(WaitCalls(calls, 1));
    EXPECT_EQ(calls[0].width, 64);
    EXPECT_TRUE(DownloadImage::IsValidTex2D(images->memCache.at(url)));
    EXPECT_NE(images->memCache.at(url).get(), texture.get());
}

TEST_F(DownloadImageTest, UrlsThatDifferOnlyInTheirQueryShareOneFile) {
    std::vector<Call> calls;
    images->Download(server.Url("/shared.png?v=1"), Recorder(calls), false);
    ASSERT_TRUE(WaitCalls(calls, 1));
    images->Download(server.Url("/shared.png?v=2#frag"), Recorder(calls), false);
    ASSERT_EQ(calls.size(), 2u);  // from the file, at once
    EXPECT_EQ(calls[1].width, 64);
    EXPECT_EQ(RequestCount(), 1u);
    EXPECT_EQ(FilesInFolder(), 1u);
}

TEST_F(DownloadImageTest, TraversalAndOversizedPicturesAreRefused) {
    // Whatever the path says, the file lands inside the folder.
    std::vector<Call> calls;
    images->Download(server.Url("/a/../../../../outside.png"), Recorder(calls), false);
    ASSERT_TRUE(WaitCalls(calls, 1));
    EXPECT_EQ(calls[0].width, 64);
    EXPECT_FALSE(fs::exists(engine::App::DataDir() / "outside.png"));
    EXPECT_FALSE(fs::exists(engine::App::DataDir().parent_path() / "outside.png"));
    EXPECT_EQ(FilesInFolder(), 1u);

    // A header claiming more than 4096 pixels on a side is never decoded, from the network or from the disk.
    Serve("/huge.png", {200, net_test::PngHeaderOnly(20000, 20000)});
    calls.clear();
    images->Download(server.Url("/huge.png"), Recorder(calls), false);
    ASSERT_TRUE(WaitCalls(calls, 1));
    EXPECT_EQ(calls[0].width, 0);
    EXPECT_EQ(Count(engine::LogLevel::Warning, "Invalid image downloaded: "), 1);
    PutFile(server.Url("/huge-cached.png"), net_test::PngHeaderOnly(20000, 20000), 1);
    EXPECT_FALSE(images->TryReadFromCache(server.Url("/huge-cached.png"), Recorder(calls), false));
    EXPECT_EQ(Count(engine::LogLevel::Warning, "Error when image caching: "), 1);

    // An address that names no file gets no cache file and still reaches its handler.
    calls.clear();
    images->Download("..", Recorder(calls), false);
    ASSERT_TRUE(WaitCalls(calls, 1));
    EXPECT_EQ(calls[0].width, 0);
}

TEST_F(DownloadImageTest, EmptyUrlsAndMissingHandlersAreErrors) {
    std::vector<Call> calls;
    images->Download("", Recorder(calls), false);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].width, 0);
    images->Download(server.Url("/x.png"), nullptr, false);
    EXPECT_EQ(Count(engine::LogLevel::Error, "DownloadImageInternal- Download: url is empty"), 2);
    StepAnswered(3);
    EXPECT_EQ(RequestCount(), 0u);
}

TEST_F(DownloadImageTest, OfflineFailuresAreNotLoggedAndValidDownloadsSkipNothing) {
    ZorvReachability::Instance()->pingStatus = ZorvReachability::InternetStatus::Offline;
    Serve("/gone.png", {404, ""});
    Serve("/narrow.png", {200, net_test::PngBytes(31, 31)});
    std::vector<Call> calls;
    images->DownloadValid(server.Url("/gone.png"), Recorder(calls), false);
    images->DownloadValid(server.Url("/narrow.png"), Recorder(calls), false);
    images->DownloadValid(server.Url("/fine.png"), Recorder(calls), false);
    ASSERT_TRUE(StepUntil([&] { return RequestCount() == 3 && !DownloadImage::isDownloading; }));
    StepAnswered(3);
    ASSERT_EQ(calls.size(), 1u);  // DownloadValid never hands over nothing or a narrow picture
    EXPECT_EQ(calls[0].width, 64);
    EXPECT_EQ(Count(engine::LogLevel::Error, "Failed to download image"), 0);
}

TEST_F(DownloadImageTest, ASecondDownloadWaitsForTheFirstOrTenSecondsOfGameTime) {
    std::vector<Call> first;
    std::vector<Call> second;
    images->Download(server.Url("/one.png"), Recorder(first), false);
    images->Download(server.Url("/two.png"), Recorder(second), false);
    ASSERT_TRUE(WaitCalls(first, 1));
    ASSERT_TRUE(WaitCalls(second, 1));
    // They went one after the other.
    EXPECT_EQ(Requests(), (std::vector<std::string>{"/one.png", "/two.png"}));

    // A flag left set by a request that never ends holds others for 10 s of game time, none while time stands.
    DownloadImage::isDownloading = true;
    std::vector<Call> third;
    images->Download(server.Url("/three.png"), Recorder(third), false);
    engine::Time::SetTimeScale(0.0f);
    StepSeconds(12);
    EXPECT_EQ(RequestCount(), 2u);
    engine::Time::SetTimeScale(1.0f);
    StepSeconds(9.5);
    EXPECT_EQ(RequestCount(), 2u);
    // Past the 10 s the held download goes out and its answer arrives.
    ASSERT_TRUE(StepUntil([&] { return RequestCount() == 3u; }, 600));
    ASSERT_TRUE(WaitCalls(third, 1));
    EXPECT_EQ(third[0].width, 64);
    EXPECT_EQ(Requests().back(), "/three.png");
}

TEST_F(DownloadImageTest, ClearInTheMiddleOfARunKeepsDownloadsAndMemoryWorking) {
    std::vector<Call> calls;
    images->Download(server.Url("/kept.png"), Recorder(calls), true);
    ASSERT_TRUE(WaitCalls(calls, 1));
    images->Clear();
    EXPECT_FALSE(fs::exists(Folder()));
    EXPECT_EQ(Count(engine::LogLevel::Warning, "Deleting: " + Folder().string()), 1);
    EXPECT_EQ(Zorv::ZorvPlayerPrefs::GetDate(DownloadImage::LAST_CLEAN_KEY), DateTime::Now().SpecifyKind({}));

    images->Download(server.Url("/kept.png"), Recorder(calls), true);
    EXPECT_EQ(calls.size(), 2u);  // from memory
    images->Download(server.Url("/after.png"), Recorder(calls), false);
    ASSERT_TRUE(WaitCalls(calls, 3));
    EXPECT_EQ(calls[2].width, 64);
    EXPECT_TRUE(fs::exists(images->GetPersistentFilePath(server.Url("/after.png"))));
}

// The wipe test runs on the manager's first frame, so these set the store up before creating it.
class ImageFolderWipeTest : public net_test::NetFixture {
protected:
    fs::path Folder() const { return engine::App::DataDir() / "img"; }
    void PutStaleFile() {
        fs::create_directories(Folder());
        std::ofstream(Folder() / "stale") << "x";
    }
};

TEST_F(ImageFolderWipeTest, AFreshInstallStoresTheDateAndKeepsTheFolder) {
    PutStaleFile();
    DownloadImage::Instance();
    host().Step();
    EXPECT_TRUE(fs::exists(Folder() / "stale"));
    EXPECT_EQ(Zorv::ZorvPlayerPrefs::GetDate(DownloadImage::LAST_CLEAN_KEY).Ticks(), DateTime::Now().Ticks());
}

TEST_F(ImageFolderWipeTest, MoreThanFifteenDaysAfterTheLastWipeTheFolderGoes) {
    struct Case {
        double daysAgo;
        bool wiped;
    };
    for (const Case c : {Case{14.9, false}, Case{15.1, true}}) {
        SCOPED_TRACE(c.daysAgo);
        PutStaleFile();
        Zorv::ZorvPlayerPrefs::SetDate(DownloadImage::LAST_CLEAN_KEY, DateTime::Now().AddDays(-c.daysAgo));
        DownloadImage::Instance();
        host().Step();
        EXPECT_EQ(fs::exists(Folder() / "stale"), !c.wiped);
        EXPECT_TRUE(fs::is_directory(Folder()));
        if (c.wiped) {
            EXPECT_EQ(Zorv::ZorvPlayerPrefs::GetDate(DownloadImage::LAST_CLEAN_KEY).Ticks(), DateTime::Now().Ticks());
        }
        engine::Object::DestroyImmediate(DownloadImage::Instance()->gameObject());
    }
}

}  // namespace
