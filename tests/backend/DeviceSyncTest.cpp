// The device sync against the loopback backend: the first request 10 s after start with its token, its asks and the
// whole device record; the reply taken into the configuration, the purchase summary and the device copy; the
// 12-hour rhythm across resumes and restarts; and every way a sync can fail leaving the state as it was.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

#include "BackendFixture.h"
#include "Scripts/Ads/AdvManager.h"
#include "ZorvLib/Core/ZorvEventManager.h"
#include "support/ParamNames.h"

namespace backend_test {
namespace {

using nlohmann::json;
using Devices = Zorv::Dravik::API::DravikAPIUserDeviceManager;

// Each test plays a launch, frames and resumes through the backend fixture and then looks at two
// sides: the requests the loopback backend recorded, and the configuration, purchase and device
// state left in the game. The fixture's constructor gives the backend its game and starts counting
// announcements before the test body can launch. A parameterized scenario replays one failed sync
// with several faults and expects the next resume to make up for it. The last test gathers the
// secret values of a whole run and searches the captured log for them, which is what the hex
// helper serves.
template <size_t N>
std::string Hex(const std::array<uint8_t, N>& bytes) {
    static constexpr char DIGITS[] = "0123456789abcdef";
    std::string text;
    // The high half goes first and leading zeros stay: 0xA7 gives "a7" (0xA7 >> 4 = 10, 0xA7 &
    // 0x0F = 7) and 0x05 gives "05".
    for (uint8_t b : bytes) {
        text += DIGITS[b >> 4];
        text += DIGITS[b & 0x0F];
    }
    return text;
}

class DeviceSyncTest : public BackendFixture {
protected:
    DeviceSyncTest() {
        // The scripted values differ from the defaults, so a merge is visible: MinGap 30 against
        // 90, Adjust 1.5 against 1.0. The precision map holds "de" alone, which lets a test see
        // whether the default entries survive.
        backend().WithGame(GAME_ID, [](testsupport::LoopbackBackend::Game& game) {
            game.config = {{"setting", {{"MinGap", 30}, {"Adjust", 1.5}}}, {"adPrecisionMap", {{"de", 5}}}};
            game.purchases[ADV_ID] = {{"TierValue", 12.5}, {"BestTime", 3}, {"BestDay", 2}};
        });
        // Registered under `this`, the key the destructor removes it by.
        Zorv::ConfigDownloader::ConfigUpdated.Add(this, [this] { ++configUpdates; });
    }
    // ConfigUpdated is static and outlives the fixture; a handler left in it would count into a
    // destroyed object.
    ~DeviceSyncTest() override { Zorv::ConfigDownloader::ConfigUpdated.Remove(this); }

    /// Starts and runs past the first check.
    void LaunchAndSync() {
        Launch();
        // Half a second more than the 10 s at which the first check falls due, so the check has
        // run before anything is counted.
        StepSeconds(10.5);
        Settle();
    }
    // Hands out copies in the order of recording, so index 0 is the first sync. The result is a
    // temporary at most call sites: take a copy of an element, not a reference.
    std::vector<testsupport::LoopbackBackend::Request> Syncs() const {
        std::vector<testsupport::LoopbackBackend::Request> out;
        for (auto& request : backend().Requests()) {
            if (request.path == SYNC) out.push_back(request);
        }
        return out;
    }

    // Announcements since the handler was added. The restart test sets it back to 0 to count its
    // second run alone.
    int configUpdates = 0;
};

// Probes both sides of the 10 s mark: no sync at 9.5 s, exactly one at 10.5 s. The half hour added
// to the device clock does not count as running time, or the sync would already be there at the
// first look.
TEST_F(DeviceSyncTest, AFreshStoreAsksForEverythingOnceTenSecondsAfterStart) {
    Launch();
    EXPECT_FLOAT_EQ(Zorv::AdvManager::GlobalTierValue(), 0.0f) << "no summary yet";
    AdvanceHours(0.5);  // the device clock stands still between frames here; the token must show its moment
    StepSeconds(9.5);
    Settle();
    EXPECT_EQ(backend().Count(SYNC), 0u);
    StepSeconds(1.0);
    Settle();
    // Fatal, because the next line indexes the first element, which an empty list does not have.
    ASSERT_EQ(Syncs().size(), 1u);
    const auto request = Syncs()[0];
    EXPECT_EQ(request.status, 200);

    // The token: the six members in order, the trimmed id and password, the time of the request.
    EXPECT_EQ(request.headers.at("bubbleid"), "1");
    ASSERT_TRUE(request.token.is_object());
    std::vector<std::string> keys;
    for (const auto& [key, value] : request.token.items()) keys.push_back(key);
    // HandlerId before GameId is not alphabetical, so this also shows that the token keeps its
    // insertion order; a plain nlohmann::json would have sorted the keys.
    EXPECT_EQ(keys, (std::vector<std::string>{"HandlerId", "GameId", "NowUtcISO", "Platform", "SecretKey", "ZorvAdvId"}));
    EXPECT_EQ(request.token["HandlerId"], 1);
    EXPECT_EQ(request.token["GameId"], GAME_ID);
    EXPECT_EQ(request.token["NowUtcISO"], "2024-03-10T12:30:00");
    EXPECT_EQ(request.token["Platform"], "Android");
    EXPECT_EQ(request.token["SecretKey"], PASSWORD);
    EXPECT_EQ(request.token["ZorvAdvId"], ADV_ID);
    EXPECT_EQ(request.headers.at("Content-Type"), "application/json; charset=utf-8");
    EXPECT_EQ(request.headers.count("Content-Length"), 0u) << "the body goes chunked";

    // The body: all three asks and the whole device record.
    const json& body = request.json;
    EXPECT_EQ(body["AdvId"], ADV_ID);
    EXPECT_EQ(body["GameId"], GAME_ID);
    EXPECT_TRUE(body["OpGetDevice"]);
    EXPECT_TRUE(body["OpGetPurchase"]);
    EXPECT_TRUE(body["OpGetGameConfig"]);
    EXPECT_EQ(body["ConfigColName"], "Config");
    // Refers into `request`, the copy this test owns. A const json cannot add a missing member on
    // lookup, so each key read with [] has to exist; members that may be absent are asked for with
    // contains.
    const json& device = body["ToSaveDevice"];
    EXPECT_EQ(device["AdvId"], ADV_ID);
    EXPECT_EQ(device["GameId"], GAME_ID);
    EXPECT_EQ(device["OrigAdvId"], ADV_ID);
    EXPECT_EQ(device["AppVersion"], "1.0.0");
    EXPECT_EQ(device["DeviceId"], "device-0042");
    EXPECT_EQ(device["Platform"], "Android");
    EXPECT_EQ(device["SysDetails"],
              "Model=Pixel 7, Name=Kim's phone,Type=Handheld, OS=Android OS 13 / API-33 (TQ3A.230805.001/10316531), "
              "Processor=8, Ram=7680MB");
    EXPECT_EQ(device["SysLang"], "English");
    EXPECT_EQ(device["Resolution"], "64 x 48 @ 90Hz");
    // A tier of 0 is written out, whereas the two unset members below are left out altogether and
    // not sent as null.
    EXPECT_EQ(device["Tier"], 0);
    EXPECT_FALSE(device.contains("FbId"));
    EXPECT_FALSE(device.contains("FirebasePushToken"));

    // The reply: the configuration merged onto the defaults, announced once; the summary and the device copy kept.
    EXPECT_EQ(configUpdates, 1);
    ASSERT_TRUE(Config().setting.has_value());
    EXPECT_EQ(Config().setting->MinGap, 30);
    EXPECT_FLOAT_EQ(Config().setting->Adjust, 1.5f);
    // The reply has no AdLevelMenu, so 200 can only come from the defaults. It would be lost if
    // the reply replaced the setting object instead of being merged into it.
    EXPECT_EQ(Config().setting->AdLevelMenu, 200);
    // The map is merged by key too: "de" from the reply joins "us" and "default".
    EXPECT_EQ(*Config().adPrecisionMap, (std::map<std::string, int32_t>{{"us", 20}, {"default", 1}, {"de", 5}}));
    EXPECT_FLOAT_EQ(Devices().TierValue(), 12.5f);
    EXPECT_FLOAT_EQ(Zorv::AdvManager::GlobalTierValue(), 12.5f) << "the advertisement manager reads it";
    ASSERT_NE(Devices().lastFetchDevice, nullptr);
    EXPECT_EQ(Devices().lastFetchDevice->SysLang, "English");
    EXPECT_EQ(backend().GameCopy(GAME_ID).devices.at(ADV_ID)["DeviceId"], "device-0042");
}

// Follows one install through four syncs. Two hours after the first nothing is due; at 2 + 10.5 =
// 12.5 h the second goes out, and 12.5 h later the third. The purchase summary is asked for in the
// first alone and is still not due about 25 h on.
TEST_F(DeviceSyncTest, ResumesAskOnlyForWhatIsDueAndARestartWaitsForItsTimers) {
    LaunchAndSync();
    ASSERT_EQ(backend().Count(SYNC), 1u);

    AdvanceHours(2);
    device().systemLanguageName = "German";  // a change waits for the next due check
    PauseAndResume();
    Settle();
    EXPECT_EQ(backend().Count(SYNC), 1u);

    AdvanceHours(10.5);
    PauseAndResume();
    Settle();
    ASSERT_EQ(backend().Count(SYNC), 2u);
    // Copied, since the vector returned by Syncs() is gone at the end of the statement and a
    // reference into it would dangle.
    json body = Syncs()[1].json;
    EXPECT_TRUE(body["OpGetGameConfig"]);
    EXPECT_FALSE(body["OpGetPurchase"]);
    EXPECT_TRUE(body["OpGetDevice"]) << "the changed record asks for the stored copy back";
    // The record is a delta against the last fetched copy: the changed SysLang, plus AdvId, GameId
    // and Tier, which go along although they are the same as before.
    EXPECT_EQ(body["ToSaveDevice"], (json{{"AdvId", ADV_ID}, {"GameId", GAME_ID}, {"SysLang", "German"}, {"Tier", 0}}));
    EXPECT_EQ(configUpdates, 2);

    AdvanceHours(12.5);
    PauseAndResume();
    Settle();
    ASSERT_EQ(backend().Count(SYNC), 3u);
    body = Syncs()[2].json;
    EXPECT_TRUE(body["OpGetGameConfig"]);
    EXPECT_FALSE(body["OpGetPurchase"]);
    EXPECT_FALSE(body["OpGetDevice"]);
    EXPECT_FALSE(body.contains("ToSaveDevice")) << "nothing changed";

    // A restart loads the caches, puts the cached configuration in force without an announcement, sends nothing.
    Restart();
    configUpdates = 0;
    // Added again for the second run. The final count of 1 holds only if a single handler is in
    // place.
    Zorv::ConfigDownloader::ConfigUpdated.Add(this, [this] { ++configUpdates; });
    // Set before Launch, so the new run starts with the language last sent and brings no change of
    // its own.
    device().systemLanguageName = "German";
    Launch();
    EXPECT_EQ(Config().setting->MinGap, 30);
    EXPECT_FLOAT_EQ(Devices().TierValue(), 12.5f);
    // Runs past the mark at which a fresh store would sync. The count stays at 3 because the
    // twelve hours run from the third sync, before the restart.
    StepSeconds(11);
    Settle();
    EXPECT_EQ(backend().Count(SYNC), 3u);
    EXPECT_EQ(configUpdates, 0);

    AdvanceHours(12);
    PauseAndResume();
    Settle();
    EXPECT_EQ(backend().Count(SYNC), 4u);
    EXPECT_EQ(configUpdates, 1);
}

// Focus goes at 5 s and frames run on to about 15 s, so the 10 s mark passes while the game is
// paused. The resume then syncs at once instead of starting a new 10 s wait.
TEST_F(DeviceSyncTest, APauseBeforeTheFirstCheckDropsItAndTheResumeChecksInstead) {
    Launch();
    StepSeconds(5);
    host().FocusLost();
    host().Step();
    StepSeconds(10);
    Settle();
    EXPECT_EQ(backend().Count(SYNC), 0u);
    host().FocusGained();
    host().Step();
    Settle();
    EXPECT_EQ(backend().Count(SYNC), 1u);
}

// A fault for the first sync and the log line it has to produce. The text and the level are
// checked together, and the line has to appear exactly once.
struct FailureCase {
    std::string name;
    testsupport::LoopbackBackend::Fault fault;
    /// A fragment of the line that names the outcome, and its level.
    engine::LogLevel level;
    std::string line;
};

// gtest builds the fixture anew for each case, so no case sees the backend, the counter or the log
// of another.
class DeviceSyncFailureTest : public DeviceSyncTest, public ::testing::WithParamInterface<FailureCase> {};

// The second sync comes without any hours being advanced: a failed sync does not start the 12-hour
// wait, a successful one does.
TEST_P(DeviceSyncFailureTest, LeavesTheStateAsItWasAndTriesAgainAtTheNextResume) {
    const FailureCase& c = GetParam();
    // Has to be in place before the launch sends its first request. That request uses the fault
    // up, which is why the resume further down gets a good reply.
    backend().Script(SYNC, c.fault);
    LaunchAndSync();
    // Matters to the stall case: the held reply is let go before the state is checked, so an
    // answer that comes after the time-out is covered as well.
    backend().ReleaseStalls();
    Settle();
    ASSERT_EQ(backend().Count(SYNC), 1u);
    EXPECT_EQ(Count(c.level, c.line), 1) << c.line;
    EXPECT_EQ(configUpdates, 0);
    // 90 is the default; the backend's 30 here would mean that part of the failed reply had been
    // taken in.
    EXPECT_EQ(Config().setting->MinGap, 90);
    EXPECT_EQ(Devices().lastFetchConfig, nullptr);
    EXPECT_EQ(Devices().lastFetchPurchases, nullptr);
    EXPECT_EQ(Devices().lastFetchDevice, nullptr);
    // The event stands ready after a failure too, so it tells that the fetch has ended, not that
    // data arrived.
    EXPECT_TRUE(Zorv::ZorvEventManager::Instance()->IsReady(Devices::EVENT_LAST_FETCH_GAME, true));

    PauseAndResume();
    Settle();
    ASSERT_EQ(backend().Count(SYNC), 2u);
    EXPECT_EQ(Config().setting->MinGap, 30);
    EXPECT_EQ(configUpdates, 1);
}

testsupport::LoopbackBackend::Fault Http(int status) {
    testsupport::LoopbackBackend::Fault fault;
    fault.status = status;
    return fault;
}
// The status inside the reply, apart from the HTTP status, which this leaves at its default.
testsupport::LoopbackBackend::Fault Envelope(int status) {
    testsupport::LoopbackBackend::Fault fault;
    fault.envelopeStatus = status;
    return fault;
}
testsupport::LoopbackBackend::Fault Stall(double seconds) {
    testsupport::LoopbackBackend::Fault fault;
    fault.stallSeconds = seconds;
    return fault;
}
testsupport::LoopbackBackend::Fault Body(std::string text) {
    testsupport::LoopbackBackend::Fault fault;
    fault.body = std::move(text);
    return fault;
}

// The backend's own status is logged as an error, the three other outcomes as warnings.
// BodyNotJson expects "Success= True" because the transfer itself went well and the text fails
// only as JSON.
INSTANTIATE_TEST_SUITE_P(
    Outcomes, DeviceSyncFailureTest,
    ::testing::Values(
        FailureCase{"Http500", Http(500), engine::LogLevel::Warning, "GetUserReader: Failed to get: HTTP 500"},
        FailureCase{"EnvelopeStatus3", Envelope(3), engine::LogLevel::Error, "GetUserReader : Failed: Status=3"},
        FailureCase{"StallPastTheTimeOut", Stall(4.0), engine::LogLevel::Warning,
                    "GetUserReader: Failed to get: Operation timed out"},
        FailureCase{"BodyNotJson", Body("<html>gateway</html>"), engine::LogLevel::Warning,
                    "GetUserReader: Success= True"}),
    testsupport::CaseName());

// The check finds no id, logs that once and leaves the timers alone. Once the id is answered, a
// plain resume with no hours advanced is enough to send the sync.
TEST_F(DeviceSyncTest, WithoutAnAdvertisingIdNothingIsSentAndTheTimersStayDue) {
    device().acceptsAdvertisingIdRequests = true;
    device().trackingStatus = platform::TrackingStatus::NotDetermined;
    Launch("");
    StepSeconds(10.5);
    Settle();
    EXPECT_EQ(backend().Count(SYNC), 0u);
    EXPECT_EQ(Count(engine::LogLevel::Error, "DravikGetUserReader: Not Reading User Data: True. zorvAdv =missing"), 1);
    EXPECT_EQ(Devices().lastFetchConfig, nullptr);

    device().AnswerAdvertisingId(ADV_ID, true, "");
    PauseAndResume();
    Settle();
    EXPECT_EQ(backend().Count(SYNC), 1u);
}

// Unlike a missing id, the dummy id does not hold the sync back. "Device:" plus the device id
// stands in as AdvId, while OrigAdvId still carries the id the platform gave.
TEST_F(DeviceSyncTest, AnAllZeroAdvertisingIdStillSyncsUnderTheFallbackIdentity) {
    Launch(Zorv::ZorvIdentifiers::DUMMY_ADV_ID);
    StepSeconds(10.5);
    Settle();
    ASSERT_EQ(backend().Count(SYNC), 1u);
    const json body = Syncs()[0].json;
    EXPECT_EQ(body["AdvId"], "Device:device-0042");
    EXPECT_EQ(body["ToSaveDevice"]["OrigAdvId"], Zorv::ZorvIdentifiers::DUMMY_ADV_ID);
}

TEST_F(DeviceSyncTest, OfflineSendsNothingAndSaysNothing) {
    // Both sources are set, and before the launch, so neither can report a connection when the
    // check runs.
    Zorv::ZorvReachability::Instance()->pingStatus = Zorv::ZorvReachability::InternetStatus::Offline;
    Zorv::ZorvReachability::Instance()->osStatus = Zorv::ZorvReachability::InternetStatus::Offline;
    LaunchAndSync();
    EXPECT_EQ(backend().Count(SYNC), 0u);
    EXPECT_EQ(Count(engine::LogLevel::Warning, "Device is connected"), 0);
}

TEST_F(DeviceSyncTest, OutOfRangeValuesFallBackToTheirDefaults) {
    testsupport::LoopbackBackend::Fault fault;
    fault.edit = [](json& reply) {
        // Replaces the whole setting object, so the fixture's 30 and 1.5 are not in this reply.
        // Each value is judged by itself: -40, -2.0 and 999999 give way to 90, 1.0 and 100, while
        // the 7 beside them is kept.
        reply["GameConfig"]["setting"] = {{"MinGap", -40}, {"Adjust", -2.0}, {"AdLevelMap", 999999}, {"AdLevelMenu", 7}};
        reply["MyPurchase"]["TierValue"] = 3.0;
    };
    backend().Script(SYNC, fault);
    LaunchAndSync();
    ASSERT_TRUE(Config().setting.has_value());
    EXPECT_EQ(Config().setting->MinGap, 90);
    EXPECT_FLOAT_EQ(Config().setting->Adjust, 1.0f);
    EXPECT_EQ(Config().setting->AdLevelMap, 100);
    EXPECT_EQ(Config().setting->AdLevelMenu, 7);
    EXPECT_EQ(Count(engine::LogLevel::Warning, "the remote MinGap is out of range"), 1);
    EXPECT_EQ(configUpdates, 1);
}

TEST_F(DeviceSyncTest, ACapturedLogOfAWholeRunHoldsNoSecret) {
    LaunchAndSync();
    AdvanceHours(13);
    PauseAndResume();
    Settle();
    Restart();
    Launch();
    StepSeconds(11);
    Settle();
    // Makes sure the log covers what it should: a first sync, a second after 13 hours, and a
    // restart that loads the caches and sends none.
    ASSERT_EQ(backend().Count(SYNC), 2u);
    std::vector<std::string> secrets = {PASSWORD, API_KEY};
    // Taken from all recorded requests, not just the syncs. A request without the header makes
    // at() throw, which fails the test.
    for (const auto& request : backend().Requests()) secrets.push_back(request.headers.at("bubble"));
    const testsupport::LoopbackBackend::Secrets cipher = Secrets();
    // Key and vector are raw bytes, so the log is searched for their lowercase hex form.
    secrets.push_back(Hex(cipher.key));
    secrets.push_back(Hex(cipher.vector));
    // With an empty log the loops below would pass without checking anything.
    ASSERT_FALSE(log.Entries().empty());
    for (const auto& entry : log.Entries()) {
        for (const std::string& secret : secrets) {
            // A plain substring search. An empty string is found in any text, so an empty value in
            // the list would fail at the first entry.
            EXPECT_EQ(entry.text.find(secret), std::string::npos) << entry.text;
        }
    }
}

}  // namespace
}  // namespace backend_test
