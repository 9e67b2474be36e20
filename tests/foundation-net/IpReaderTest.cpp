// The geo-IP reader's outcomes and the re-arms of its named timer, its pause and resume, and the location reader.
#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <mutex>
#include <string>

#include "NetFixture.h"
#include "ZorvLib/Core/ZorvEventManager.h"
#include "ZorvLib/Core/ZorvIpReader.h"
#include "ZorvLib/Core/ZorvLocationReader.h"
#include "engine/storage/ObscuredPrefs.h"
#include "support/LoopbackServer.h"

using Zorv::ZorvEventManager;

namespace {

// Runs the geo-IP reader against a loopback service whose next reply the test chooses, and the
// location reader against its stored record. A fetch passes from StartFetching through an optional
// delay to the request, and its outcome updates the reply, raises the country event and re-arms a
// named timer in the event manager. That timer then decides whether a later fetch may start. The
// reply served is shared with the server's threads under a mutex, and an atomic counter shows how
// many requests really arrived.
class IpReaderTest : public net_test::NetFixture {
protected:
    struct Served {
        int status = 200;
        std::string body;
    };

    IpReaderTest() {
        server.Server().Get("/geo", [this](const httplib::Request&, httplib::Response& res) {
            // Counted for every request, whatever status is served, so tests can tell a refused
            // fetch from a failed one.
            ++hits;
            std::lock_guard lock(mutex);
            res.status = answer.status;
            res.set_content(answer.body, "application/json");
        });
        EXPECT_TRUE(server.Start());
        timers = ZorvEventManager::Instance();
        timers->Initialize();
        // The event is static and outlives the fixture. The fixture's address serves as the key
        // for removing the callback in the destructor; left behind, it would write to a destroyed
        // counter.
        ZorvIpReader::OnCountryUpdate.Add(this, [this] { ++updates; });
        reader = ZorvIpReader::Instance();
        reader->URL = server.Url("/geo");
    }
    ~IpReaderTest() override {
        ZorvIpReader::OnCountryUpdate.Remove(this);
        engine::Http::Shutdown();
    }

    void Serve(Served served) {
        std::lock_guard lock(mutex);
        answer = std::move(served);
    }
    /// Starts a fetch without delay and waits for it to end.
    bool Fetch() {
        reader->StartFetching(0);
        // Also ends when StartFetching declined to start, as nothing is running then either. A
        // true result alone doesn't prove that a request was made; the hit counter does.
        return StepUntil([&] { return !reader->isFetching && engine::Http::PendingCount() == 0; });
    }
    /// Hours until the timer lets the next fetch through; -1 when it was never armed.
    double HoursToNextFetch() {
        // Asked first because the remaining time of an unknown timer is zero, which would look
        // like one that is due right now.
        if (!timers->Validate(ZorvIpReader::EVENT_FETCH_IP)) return -1;
        return timers->GetTimeRemaining(ZorvIpReader::EVENT_FETCH_IP).TotalHours();
    }

    testsupport::LoopbackServer server;
    std::mutex mutex;
    Served answer;
    std::atomic<int> hits{0};
    int updates = 0;
    ZorvEventManager* timers = nullptr;
    ZorvIpReader* reader = nullptr;
};

TEST_F(IpReaderTest, EachOutcomeSetsItsOwnWait) {
    struct Case {
        const char* name;
        Served served;
        bool closedPort;
        double hoursAfter;  // -1: the timer stays as it stood
        const char* code;
        const char* countryName;
        const char* regionName;
        int updates;
        engine::LogLevel level;
        const char* logged;
    };
    // A failed connection, an error status, unreadable JSON and a reply without a country code all
    // wait 1 hour, a usable reply waits 360, and an empty body leaves the timer alone. Without a
    // country code the names in the reply are dropped too. Where both are present, country_name
    // wins over country and region_name over region.
    const Case cases[] = {
        {"connection failure", {}, true, 1, "", "", "", 0, engine::LogLevel::Warning, nullptr},
        {"HTTP error status", {503, "busy"}, false, 1, "", "", "", 0, engine::LogLevel::Warning, " Failed: HTTP 503"},
        {"empty body", {200, ""}, false, -1, "", "", "", 0, engine::LogLevel::Warning, nullptr},
        {"unreadable JSON", {200, "{\"country_code\": "}, false, 1, "", "", "", 0, engine::LogLevel::Error, ""},
        {"no country code",
         {200, R"({"country_name":"Germany","region_name":"Bavaria"})"}, false, 1, "", "", "", 0,
         engine::LogLevel::Error, "Failed to get ip-config: "},
        {"country code with fallbacks",
         {200, R"({"ip":"1.2.3.4","country_code":"DE","country":"Germany","region":"Bavaria"})"}, false, 360, "DE",
         "Germany", "Bavaria", 1, engine::LogLevel::Warning, nullptr},
        {"preferred names",
         {200, R"({"country_code":"FR","country":"FR","country_name":"France","region":"IDF","region_name":"Ile-de-France"})"},
         false, 360, "FR", "France", "Ile-de-France", 1, engine::LogLevel::Warning, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts due, with no timer and no reply.
        timers->eventDict.clear();
        reader->result.reset();
        updates = 0;
        log.Clear();
        // Nothing is expected to listen on this local port, so the request fails before any HTTP
        // status exists.
        reader->URL = c.closedPort ? "http://127.0.0.1:9/geo" : server.Url("/geo");
        Serve(c.served);
        ASSERT_TRUE(Fetch());

        EXPECT_NEAR(HoursToNextFetch(), c.hoursAfter, 1e-6);
        EXPECT_EQ(reader->CountryCodeISO2(), c.code);
        EXPECT_EQ(reader->CountryName(), c.countryName);
        EXPECT_EQ(reader->RegionName(), c.regionName);
        EXPECT_EQ(updates, c.updates);
        // Searching backwards from position 0 can only match at the start of the text, so this
        // accepts a line only if it begins with the engine's prefix.
        if (c.logged == nullptr) {
            // The engine's own HTTP line aside, the reader says nothing.
            for (const auto& text : log.Texts(c.level)) EXPECT_EQ(text.rfind("Http: ", 0), 0u) << text;
        } else {
            EXPECT_EQ(Count(c.level, c.logged), 1);
        }
    }
}

TEST_F(IpReaderTest, TheTimerLetsAFetchThroughOnlyWhenDue) {
    Serve({200, R"({"country_code":"DE","country":"Germany"})"});
    ASSERT_TRUE(Fetch());
    ASSERT_EQ(hits.load(), 1);

    reader->StartFetching(0);
    EXPECT_FALSE(reader->isFetching);  // not due for 360 hours
    // Moves exactly to the due time, which already counts as due.
    AdvanceHours(360);
    Serve({500, ""});
    ASSERT_TRUE(Fetch());
    EXPECT_EQ(hits.load(), 2);
    EXPECT_NEAR(HoursToNextFetch(), 1.0, 1e-6);  // the failure sets its own wait, not 360 hours
    EXPECT_EQ(reader->CountryCodeISO2(), "DE");  // a failed request keeps the earlier reply
}

TEST_F(IpReaderTest, APauseStopsTheFetchAndTheResumeStartsItAgainAfterFiveSeconds) {
    Serve({200, R"({"country_code":"DE"})"});
    reader->StartFetching(5);
    ASSERT_TRUE(reader->isFetching);
    reader->StartFetching(0);  // a fetch is running: nothing
    // Only 2 of the 5 seconds pass, so the pause arrives during the delay and before any request.
    StepSeconds(2);
    host().FocusLost();
    host().Step();
    EXPECT_FALSE(reader->isFetching);
    // The pause writes the reply even when there is none, as JSON null, which differs from a key
    // that was never written.
    EXPECT_EQ(engine::ObscuredPrefs::GetString(ZorvIpReader::PP_RESULT_KEY, "<missing>"), "null");
    // Well past the 3 seconds that were left, so a delay that survived the pause would show as a
    // hit.
    StepSeconds(10);
    EXPECT_EQ(hits.load(), 0);

    host().FocusGained();
    host().Step();
    EXPECT_TRUE(reader->isFetching);
    // The resume starts a new delay of 5 seconds instead of continuing the old one; after 4.5
    // nothing may have been asked.
    StepSeconds(4.5);
    EXPECT_EQ(hits.load(), 0);
    ASSERT_TRUE(StepUntil([&] { return !reader->isFetching && engine::Http::PendingCount() == 0; }));
    EXPECT_EQ(hits.load(), 1);
    EXPECT_EQ(reader->CountryCodeISO2(), "DE");

    host().FocusLost();
    host().Step();
    // Fields the service left out are stored as null, not omitted.
    EXPECT_EQ(engine::ObscuredPrefs::GetString(ZorvIpReader::PP_RESULT_KEY, ""),
              R"({"country_name":null,"country":null,"country_code":"DE","region_name":null,"region":null})");
}

TEST_F(IpReaderTest, InitializeAnnouncesTheStoredReplyAndFetchesAfterTenSeconds) {
    engine::ObscuredPrefs::SetString(ZorvIpReader::PP_RESULT_KEY, R"({"country_code":"IT","country":"Italy"})");
    Serve({200, R"({"country_code":"ES"})"});
    // The stored reply is available and announced within this call, before any request, so the
    // first update comes from the store and the second from the service.
    reader->Initialize();
    EXPECT_EQ(updates, 1);
    EXPECT_EQ(reader->CountryCodeISO2(), "IT");
    // Country, code and region are joined with colons; the missing region leaves the text ending
    // after the last separator.
    EXPECT_EQ(reader->result->ToString(), "Italy : IT : ");
    StepSeconds(9.5);
    EXPECT_EQ(hits.load(), 0);
    ASSERT_TRUE(StepUntil([&] { return !reader->isFetching && engine::Http::PendingCount() == 0; }));
    // The new reply replaces the stored one as a whole, and the country event is raised again.
    EXPECT_EQ(reader->CountryCodeISO2(), "ES");
    EXPECT_EQ(updates, 2);
}

TEST_F(IpReaderTest, WithoutAConfiguredServiceNothingIsAsked) {
    reader->URL.clear();
    // An empty address ends the call quietly: no fetch is marked as running, and neither a warning
    // nor an error is logged.
    reader->StartFetching(0);
    StepSeconds(1);
    EXPECT_FALSE(reader->isFetching);
    EXPECT_EQ(hits.load(), 0);
    EXPECT_TRUE(log.Texts(engine::LogLevel::Warning).empty());
    EXPECT_TRUE(log.Errors().empty());
}

// ---- the location reader ---------------------------------------------------------------------------------

class LocationReaderTest : public net_test::NetFixture {
protected:
    // Subscribes before a test first asks for the reader, because creating it may already raise
    // the event.
    LocationReaderTest() { ZorvLocationReader::OnCountryUpdate.Add(this, [this] { ++updates; }); }
    ~LocationReaderTest() override { ZorvLocationReader::OnCountryUpdate.Remove(this); }
    int updates = 0;
};

TEST_F(LocationReaderTest, NothingStoredGivesEmptyTextsAndNoEvent) {
    auto* reader = ZorvLocationReader::Instance();
    // With no record at all the texts are empty but present; a record that lacks the name gives no
    // value instead, as the next test shows.
    EXPECT_EQ(reader->CountryCodeISO2(), std::optional<std::string>(""));
    EXPECT_EQ(reader->CountryName(), std::optional<std::string>(""));
    EXPECT_EQ(updates, 0);
    // A null record is ignored and not announced.
    reader->LocationFetched(nullptr);
    EXPECT_EQ(updates, 0);
}

TEST_F(LocationReaderTest, AFetchedRecordIsStoredAndAnnouncedAgainAtTheNextCreation) {
    auto* reader = ZorvLocationReader::Instance();
    auto data = std::make_shared<Zorv::Dravik::API::ViewerData>();
    data->Country = "NL";
    data->IsDesktop = true;
    reader->LocationFetched(data);
    EXPECT_EQ(updates, 1);
    EXPECT_EQ(engine::ObscuredPrefs::GetString(ZorvLocationReader::PP_LOCATION_DATA, ""),
              R"({"Country":"NL","CountryName":null,"IsDesktop":true})");

    // Destroying the reader at once makes the next Instance call create a new one, which has to
    // take its record from the store. The old pointer is replaced before it is used again.
    engine::Object::DestroyImmediate(reader->gameObject());
    reader = ZorvLocationReader::Instance();
    // One update came from the fetched record and one from the new reader loading it.
    EXPECT_EQ(updates, 2);
    EXPECT_EQ(reader->CountryCodeISO2(), std::optional<std::string>("NL"));
    EXPECT_EQ(reader->CountryName(), std::nullopt);  // the record holds none
    EXPECT_TRUE(reader->viewerData->IsDesktop);
}

}  // namespace
