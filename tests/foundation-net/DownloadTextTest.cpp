// Text downloads (the daily stamp, failures never reaching the handler) and the web-request cache (expiry on the
// corrected clock, the stored table, the purge at resume).
#include <gtest/gtest.h>

#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "NetFixture.h"
#include "ZorvLib/Core/DownloadText.h"
#include "ZorvLib/Core/WebCacher.h"
#include "ZorvLib/Core/ZorvReachability.h"
#include "ZorvLib/Core/ZorvUnbiasedTime.h"
#include "engine/storage/ObscuredPrefs.h"
#include "support/LoopbackServer.h"

using Zorv::DownloadText;
using Zorv::ZorvReachability;

namespace {

// Drives text downloads against a loopback HTTP server and the web-request cache against stored
// prefs, both under the fixture's movable clock. Route handlers write each request's query values
// into lists guarded by a mutex, while the download handler fills a separate unguarded list as the
// test steps frames. A test starts a download, steps until the server has seen the request and
// nothing is pending, and only then compares the lists and the log. The cache tests switch between
// the table in memory and its stored JSON text, using focus changes or RefreshPause to make the
// cache read it again.
class DownloadTextTest : public net_test::NetFixture {
protected:
    DownloadTextTest() {
        server.Server().Get("/text", [this](const httplib::Request& req, httplib::Response& res) {
            Record(req);
            res.set_content("level table", "text/plain");
        });
        server.Server().Get("/fail", [this](const httplib::Request& req, httplib::Response& res) {
            Record(req);
            res.status = 500;
            res.set_content("<html>error page</html>", "text/html");
        });
        EXPECT_TRUE(server.Start());
        reach = ZorvReachability::Instance();
        // The error for a failed download is expected only while the device counts as reachable,
        // so both statuses start out Online and a test changes the one it needs.
        reach->pingStatus = reach->osStatus = ZorvReachability::InternetStatus::Online;
        texts = DownloadText::Instance();
    }
    // The client is shut down in the destructor body, while every member still exists. The server
    // is declared first and so destroyed last, after the mutex and the lists its route handlers
    // write to.
    ~DownloadTextTest() override { engine::Http::Shutdown(); }

    // A missing parameter is recorded as an empty text, so both lists grow by one per request and
    // the same index in each means the same request.
    void Record(const httplib::Request& req) {
        std::lock_guard lock(mutex);
        stamps.push_back(req.has_param("dtDay") ? req.get_param_value("dtDay") : "");
        others.push_back(req.has_param("v") ? req.get_param_value("v") : "");
    }
    size_t RequestCount() {
        std::lock_guard lock(mutex);
        return stamps.size();
    }
    DownloadText::Handler Recorder() {
        // The received list is written without the mutex, so the download handler must run on the
        // thread that steps the frames.
        return [this](const std::string& text) { received.push_back(text); };
    }
    bool WaitRequests(size_t count) {
        // The request count rises as soon as the server sees a request, before the reply is back,
        // so the wait also needs the client to have nothing pending. The count is cumulative: a
        // second download in the same test waits for 2, not 1.
        return StepUntil([&] { return RequestCount() >= count && engine::Http::PendingCount() == 0; });
    }

    testsupport::LoopbackServer server;
    std::mutex mutex;
    std::vector<std::string> stamps;
    std::vector<std::string> others;
    std::vector<std::string> received;
    ZorvReachability* reach = nullptr;
    DownloadText* texts = nullptr;
};

TEST_F(DownloadTextTest, HandsTheTextOverInALaterFrame) {
    texts->Download(server.Url("/text"), Recorder(), false);
    // The handler must not run inside Download itself; nothing may arrive before a frame is
    // stepped.
    EXPECT_TRUE(received.empty());
    ASSERT_TRUE(WaitRequests(1));
    EXPECT_EQ(received, (std::vector<std::string>{"level table"}));
    EXPECT_EQ(stamps[0], "");
    EXPECT_EQ(Count(engine::LogLevel::Debug, "Downloading text file  at: " + server.Url("/text")), 1);
}

TEST_F(DownloadTextTest, TheDailyStampFollowsTheLocalDate) {
    // This address already has a query and the later one ends in a bare question mark. The stamp
    // has to join both without damaging them, which v arriving as 2 confirms.
    texts->Download(server.Url("/text?v=2"), Recorder(), true);
    ASSERT_TRUE(WaitRequests(1));
    AdvanceHours(12);  // 14:00 local on 10 March becomes 02:00 on the 11th
    texts->Download(server.Url("/text?"), Recorder(), true);
    ASSERT_TRUE(WaitRequests(2));
    EXPECT_EQ(stamps, (std::vector<std::string>{"20240310", "20240311"}));
    EXPECT_EQ(others, (std::vector<std::string>{"2", ""}));
    EXPECT_EQ(received.size(), 2u);
    // The stamp is in the query, which the log leaves out.
    EXPECT_EQ(Count(engine::LogLevel::Debug, "dtDay"), 0);
}

TEST_F(DownloadTextTest, AFailedRequestNeverReachesTheHandler) {
    for (bool reachable : {true, false}) {
        SCOPED_TRACE(reachable ? "reachable" : "offline");
        // Only the ping status changes and the system status stays Online, so one Offline status
        // is enough to silence the error.
        reach->pingStatus = reachable ? ZorvReachability::InternetStatus::Online : ZorvReachability::InternetStatus::Offline;
        log.Clear();
        // The recorded requests are not cleared between the two rounds, so each round waits for
        // one more than it found: 1, then 2.
        size_t before = RequestCount();
        texts->Download(server.Url("/fail?token=abc"), Recorder(), false);
        ASSERT_TRUE(WaitRequests(before + 1));
        // Keeps stepping after the request has ended, so that a late call of the handler would
        // still be noticed.
        StepAnswered(2);
        EXPECT_TRUE(received.empty());  // the error page is not the file
        // The expected address has no query: the token must not appear in this message, nor in any
        // other entry checked below.
        EXPECT_EQ(Count(engine::LogLevel::Error, server.Url("/fail") + " Failed to download text: HTTP 500"),
                  reachable ? 1 : 0);
        for (const auto& entry : log.Entries()) EXPECT_EQ(entry.text.find("token=abc"), std::string::npos);
    }
}

TEST_F(DownloadTextTest, AnEmptyUrlIsAnErrorAndNothingIsCalled) {
    // The stamp is asked for as well, so the url has to be tested for emptiness before anything is
    // appended to it.
    texts->Download("", Recorder(), true);
    StepAnswered(3);
    EXPECT_TRUE(received.empty());
    EXPECT_EQ(Count(engine::LogLevel::Error, "DownloadText. Download: url is empty"), 1);
    EXPECT_EQ(RequestCount(), 0u);
}

// ---- the web-request cache -------------------------------------------------------------------------------

class WebCacherTest : public net_test::NetFixture {
protected:
    WebCacherTest() {
        cache = WebCacher::Instance();
        cache->Initialize();
    }
    // The fallback text tells a key that was never written from one that holds an empty table.
    std::string Stored() const { return engine::ObscuredPrefs::GetString(WebCacher::PP_KEY, "<missing>"); }

    WebCacher* cache = nullptr;
};

TEST_F(WebCacherTest, EntriesCountUntilTheirExpiryAndLeaveAtTheNextResume) {
    // The last argument is the lifetime in hours: 2 expires once the clock has moved two hours,
    // and 0 expires at once.
    cache->AddToCache("GET me", R"({"id":"1"})", 2);
    cache->AddToCache("GET friends", "[]", 0);
    EXPECT_TRUE(cache->HasCache("GET me"));
    EXPECT_EQ(cache->GetCache("GET me"), std::optional<std::string>(R"({"id":"1"})"));
    EXPECT_FALSE(cache->HasCache("GET friends"));  // expires the moment it is stored
    EXPECT_EQ(cache->GetCache("GET friends"), std::nullopt);
    EXPECT_EQ(cache->GetCache("GET unknown"), std::nullopt);

    AdvanceHours(2);
    EXPECT_FALSE(cache->HasCache("GET me"));  // an expiry equal to now has passed
    // Asking about an expired entry does not remove it, so both are still in the table until the
    // purge.
    EXPECT_EQ(cache->CachedRequests.size(), 2u);

    // The background notice writes the expired entries too; the return drops them.
    host().FocusLost();
    host().Step();
    EXPECT_NE(Stored().find("GET friends"), std::string::npos);
    host().FocusGained();
    host().Step();
    EXPECT_TRUE(cache->CachedRequests.empty());
}

TEST_F(WebCacherTest, TheTableIsStoredWithLocalExpiriesAndReadBack) {
    cache->AddToCache("GET me", "one", 1.5);
    // Adding under an existing key replaces both response and expiry: 14:00 plus 3 hours gives the
    // 17:00 stored below, not the 15:30 of the first call.
    cache->AddToCache("GET me", "two", 3);
    cache->Save();
    EXPECT_EQ(Stored(), R"({"GET me":{"response":"two","expiry":"2024-03-10T17:00:00+02:00"}})");

    // Memory is emptied first, so the value found afterwards can only have come from the store.
    cache->CachedRequests.clear();
    cache->RefreshPause();
    EXPECT_EQ(cache->GetCache("GET me"), std::optional<std::string>("two"));
    EXPECT_EQ(cache->CachedRequests.at("GET me").expiry.Kind(), Zorv::DateTimeKind::Local);
}

TEST_F(WebCacherTest, AnUnreadableStoredTableGivesAnEmptyCache) {
    cache->AddToCache("GET me", "kept in memory only", 5);
    engine::ObscuredPrefs::SetString(WebCacher::PP_KEY, "{\"GET me\": [broken");
    // The read replaces the table in memory even when the stored text can't be parsed, so an entry
    // with five hours left is lost too, and one error is logged.
    cache->RefreshPause();
    EXPECT_TRUE(cache->CachedRequests.empty());
    EXPECT_EQ(log.Errors().size(), 1u);
    engine::ObscuredPrefs::SetString(WebCacher::PP_KEY, R"({"GET me":null,"GET you":{"response":"x"}})");
    cache->RefreshPause();  // records without an expiry count as expired
    EXPECT_TRUE(cache->CachedRequests.empty());
}

TEST_F(WebCacherTest, TheExpiryMovesWithTheNetworkOffsetInForce) {
    auto* clock = ZorvUnbiasedTime::Instance();
    clock->TIME_SERVER.clear();
    // The offset is subtracted from the device time. Stored at device time T, the entry expires at
    // T - 1 h + 2 h = T + 1 h. After 1.5 hours an offset of 0 gives T + 1.5 h, which is past the
    // expiry, while an offset of 3600 gives T + 0.5 h, which is before it.
    clock->ntpTimeOffset = 3600.0f;  // the device is an hour ahead
    cache->AddToCache("GET me", "x", 2);
    clock->ntpTimeOffset = 0.0f;
    AdvanceHours(1.5);
    EXPECT_FALSE(cache->HasCache("GET me"));
    clock->ntpTimeOffset = 3600.0f;
    EXPECT_TRUE(cache->HasCache("GET me"));
}

}  // namespace
