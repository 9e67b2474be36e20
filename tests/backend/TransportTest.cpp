// The backend transport: one POST per call with the auth headers and the callback rules (a 2xx is a success
// whatever its envelope says, an HTTP error or a stall is a failure with the client's text, a caller that goes
// away hears nothing), the shared counter in the log, and the settings it starts from (trimmed, warned about once,
// an address that is not https refused).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BackendFixture.h"
#include "DravikAPI/API/Core/DravikAPIAuth.h"
#include "engine/core/GameObject.h"
#include "support/ParamNames.h"

namespace backend_test {
namespace {

using Zorv::Dravik::DravikAPISetting;
using Zorv::Dravik::API::DravikAPI;

// Tests start a request through the caller component and run frames with Settle until it is
// answered. Each finished call leaves one line in the caller's outcomes, "ok " with the body or
// "failed " with the error text.
class TransportTest : public BackendFixture {
protected:
    TransportTest() {
        // The base class constructor has already run here, so the API starts from the fixture's
        // settings.
        DravikAPI::Instance()->Initialize();
        auto* object = engine::GameObject::Create("caller");
        caller = object->AddComponent<ApiCaller>();
    }
    // The base address ends in a slash, so paths are given without a leading one, unlike the
    // "/TourneyAPI/" form the backend uses for scripting and counting.
    std::string Url(const char* path) const { return backend().BaseUrl() + path; }
    engine::Ref<ApiCaller> caller;
};

TEST_F(TransportTest, ASuccessStatusIsASuccessWhateverTheEnvelopeSays) {
    testsupport::LoopbackBackend::Fault envelope;
    // Only the status inside the JSON body is changed; the HTTP status stays a success. The
    // transport hands the body on unread, so checking Status is left to whoever receives it.
    envelope.envelopeStatus = 3;
    backend().Script("/TourneyAPI/", envelope);
    caller->Call(Url("TourneyAPI/"), R"({"GameId":"plinkory-test"})");
    Settle();
    ASSERT_EQ(caller->outcomes.size(), 1u);
    EXPECT_EQ(caller->outcomes[0], R"(ok {"ErrorMessage":"Scripted failure 3","Status":3})");
}

TEST_F(TransportTest, AnHttpErrorOrAStallIsAFailureWithTheClientsText) {
    testsupport::LoopbackBackend::Fault server;
    server.status = 500;
    backend().Script("/TourneyAPI/", server);
    testsupport::LoopbackBackend::Fault stall;
    // The stall has to outlast the client's timeout, or the call would end as a success. Each
    // fault is scripted for its own path, which keeps the two failures apart.
    stall.stallSeconds = 4;
    backend().Script("/LoadScoreAPI/", stall);
    caller->Call(Url("TourneyAPI/"), R"({"GameId":"plinkory-test"})");
    Settle();
    caller->Call(Url("LoadScoreAPI/"), R"({"GameId":"plinkory-test"})");
    Settle();
    backend().ReleaseStalls();
    ASSERT_EQ(caller->outcomes.size(), 2u);
    EXPECT_EQ(caller->outcomes[0], "failed HTTP 500") << "the error page is not handed on";
    // Only the beginning is compared, as the rest of the timeout message is not fixed by the test.
    EXPECT_EQ(caller->outcomes[1].rfind("failed Operation timed out", 0), 0u) << caller->outcomes[1];
    // The two flags in the line tell the kinds of failure apart: the first is True when the server
    // answered with an HTTP error, the second when the request itself failed, as in the timeout
    // below.
    EXPECT_EQ(Count(engine::LogLevel::Warning, "============Error GlobalLambda: True : False : HTTP 500 at "), 1);
    EXPECT_EQ(Count(engine::LogLevel::Warning, "============Error GlobalLambda: False : True : Operation timed out"), 1);
}

TEST_F(TransportTest, TwoCallsInOneFrameShareTheCounter) {
    caller->Call(Url("TourneyAPI/"), R"({"GameId":"plinkory-test"})");
    caller->Call(Url("TourneyAPI/"), R"({"GameId":"plinkory-test"})");
    // No frame runs between the calls, so the start lines carry 1 and 2. The success lines read
    // the counter when the answers arrive, by which time it is 2 for both, so that number does not
    // identify a call.
    EXPECT_EQ(Count(engine::LogLevel::Warning, "1============Dravik API CallGlobalLambdaProxy: "), 1);
    EXPECT_EQ(Count(engine::LogLevel::Warning, "2============Dravik API CallGlobalLambdaProxy: "), 1);
    Settle();
    EXPECT_EQ(Count(engine::LogLevel::Warning, "2============Success GlobalLambda Result: "), 2);
    // Each request made its own token; the bodies reach the log at debug level only.
    const auto requests = backend().Requests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_NE(requests[0].headers.at("bubble"), "");
    EXPECT_EQ(Count(engine::LogLevel::Warning, "plinkory-test"), 0);
    EXPECT_EQ(Count(engine::LogLevel::Debug, R"(with {"GameId":"plinkory-test"})"), 2);
}

TEST_F(TransportTest, TokensDifferFromSecondToSecond) {
    caller->Call(Url("TourneyAPI/"), R"({"GameId":"plinkory-test"})");
    Settle();
    // One 3600th of an hour is one second, the smallest step visible in the token, whose NowUtcISO
    // has no fraction. The frames run by Settle do not carry the clock into the next second by
    // themselves.
    AdvanceHours(1.0 / 3600.0);
    caller->Call(Url("TourneyAPI/"), R"({"GameId":"plinkory-test"})");
    Settle();
    const auto requests = backend().Requests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_NE(requests[0].headers.at("bubble"), requests[1].headers.at("bubble"));
    EXPECT_EQ(requests[0].token["NowUtcISO"], "2024-03-10T12:00:00");
    EXPECT_EQ(requests[1].token["NowUtcISO"], "2024-03-10T12:00:01");
}

TEST_F(TransportTest, ACallerDestroyedInFlightHearsNothing) {
    testsupport::LoopbackBackend::Fault stall;
    stall.stallSeconds = 1;
    backend().Script("/TourneyAPI/", stall);
    caller->Call(Url("TourneyAPI/"), R"({"GameId":"plinkory-test"})");
    // The order matters: this step gets the request going, the caller is then destroyed and
    // another frame runs while the answer is still held back, and only then is the answer
    // released. Releasing it earlier could let the callback run while the caller still exists.
    host().Step();
    engine::Object::Destroy(caller->gameObject());
    host().Step();
    backend().ReleaseStalls();
    Settle();
    // The reference turns false once its object is destroyed, so the outcomes can no longer be
    // read and the log has to show that no success was reported.
    EXPECT_FALSE(caller);
    EXPECT_EQ(Count(engine::LogLevel::Warning, "Success GlobalLambda"), 0);
}

TEST_F(TransportTest, TheBackendRefusesATokenOfAnotherPasswordOrTime) {
    backend().AddGame(GAME_ID, "another password");
    caller->Call(Url("TourneyAPI/"), R"({"GameId":"plinkory-test"})");
    Settle();
    // Adding the same game again puts the right password back, which leaves the clock as the only
    // cause of the second refusal. The backend is moved 3,600,000 ms, one hour, ahead while the
    // game's clock stays, so the token looks an hour old.
    backend().AddGame(GAME_ID, PASSWORD);
    backend().SetNowMs(START_UTC_MS + 3'600'000);
    caller->Call(Url("TourneyAPI/"), R"({"GameId":"plinkory-test"})");
    Settle();
    EXPECT_EQ(caller->outcomes, (std::vector<std::string>{"failed HTTP 401", "failed HTTP 401"}));
}

TEST_F(TransportTest, AnHttpsBackendIsReachedOnlyWithACertificateTheClientTrusts) {
    testsupport::LoopbackBackend secure(Secrets(), testsupport::LoopbackServer::Scheme::Https);
    secure.AddGame(GAME_ID, PASSWORD);
    secure.SetNowMs(START_UTC_MS);
    ASSERT_TRUE(secure.Start());
    // Drops what the API took from the fixture's plain loopback backend, so the addresses are
    // built anew from the https settings. The loopback switch is turned off to show that https
    // does not depend on it.
    DravikAPI::ResetForTests();
    Zorv::ZorvServiceAddress::AllowLoopbackHttp(false);
    DravikAPISetting::UseForTests(Setting(secure.BaseUrl()));
    ASSERT_EQ(DravikAPI::TOURNEY_API(), secure.BaseUrl() + "TourneyAPI/");

    caller->Call(DravikAPI::TOURNEY_API(), R"({"GameId":"plinkory-test"})");
    Settle();
    engine::Http::SetCaBundle(secure.Server().CaBundle());
    caller->Call(DravikAPI::TOURNEY_API(), R"({"GameId":"plinkory-test"})");
    Settle();
    // Changed again ahead of the ASSERT below, because a failed ASSERT leaves the test at once and
    // the bundle would stay in force for later tests.
    engine::Http::SetCaBundle("");
    ASSERT_EQ(caller->outcomes.size(), 2u);
    EXPECT_EQ(caller->outcomes[0].rfind("failed ", 0), 0u) << "a certificate nobody vouches for is refused";
    EXPECT_EQ(caller->outcomes[1], R"(ok {"ErrorMessage":"","Status":0})");
    // Two calls were made but one arrived: the refused certificate ends the first before any
    // request reaches the backend.
    EXPECT_EQ(secure.Count("/TourneyAPI/"), 1u);
}

// An empty expected address means that no call can be made, either because none was configured or
// because the configured one was refused.
struct AddressCase {
    std::string name;
    std::string address;
    bool loopbackSwitch;
    std::string expected;
};

class TransportAddressTest : public TransportTest, public ::testing::WithParamInterface<AddressCase> {};

TEST_P(TransportAddressTest, TakesOnlyHttpsOrTheLoopbackBehindItsSwitch) {
    const AddressCase& c = GetParam();
    DravikAPI::ResetForTests();
    DravikAPISetting::UseForTests(Setting(c.address));
    Zorv::ZorvServiceAddress::AllowLoopbackHttp(c.loopbackSwitch);
    EXPECT_EQ(DravikAPI::USER_DEVICE_API(), c.expected);
    EXPECT_EQ(Count(engine::LogLevel::Error, "DravikAPI: the configured address"), c.expected.empty() && !c.address.empty() ? 1 : 0);
}

// The switch covers the loopback only, so plain http to another host is refused even with it on. A
// missing slash before the path is added and an existing one, as in "/v2/", is not doubled.
// Credentials or a query rule an address out even over https.
INSTANTIATE_TEST_SUITE_P(
    Addresses, TransportAddressTest,
    ::testing::Values(
        AddressCase{"https", "https://api.example.com", false, "https://api.example.com/UserDeviceSyncAPI/"},
        AddressCase{"https with path", "https://api.example.com/v2/", false,
                    "https://api.example.com/v2/UserDeviceSyncAPI/"},
        AddressCase{"empty plays offline", "", false, ""},
        AddressCase{"plain http", "http://api.example.com", true, ""},
        AddressCase{"loopback without switch", "http://127.0.0.1:8080", false, ""},
        AddressCase{"loopback with switch", "http://127.0.0.1:8080", true, "http://127.0.0.1:8080/UserDeviceSyncAPI/"},
        AddressCase{"credentials", "https://user:pw@api.example.com", false, ""},
        AddressCase{"query", "https://api.example.com/?key=1", false, ""}),
    testsupport::CaseName());

TEST_F(TransportTest, TheSettingsAreTrimmedAndMissingCredentialsAreWarnedAboutOnce) {
    EXPECT_EQ(DravikAPI::Instance()->DravikGameId, GAME_ID);
    EXPECT_EQ(DravikAPI::Instance()->ZorvAPIKey, API_KEY);

    DravikAPISetting::ResetForTests();
    DravikAPISetting unset;
    // An address without credentials is the combination that warns. The log is cleared before the
    // getters run, and although both find nothing, only one warning may appear.
    unset.apiBaseUrl = "https://api.example.com";
    DravikAPISetting::UseForTests(unset);
    log.Clear();
    EXPECT_EQ(DravikAPISetting::getGameId(), "");
    EXPECT_EQ(DravikAPISetting::getAPIKey(), "");
    EXPECT_EQ(Count(engine::LogLevel::Warning, DravikAPISetting::CREDENTIALS_WARNING), 1);

    // Without an address the build is offline on purpose, and says nothing about its credentials.
    DravikAPISetting::ResetForTests();
    DravikAPISetting::UseForTests(DravikAPISetting{});
    log.Clear();
    EXPECT_EQ(DravikAPISetting::getGameId(), "");
    EXPECT_EQ(Count(engine::LogLevel::Warning, DravikAPISetting::CREDENTIALS_WARNING), 0);
}

TEST_F(TransportTest, TheShippedSettingsLeaveTheGameOffline) {
    // Both resets are needed: the first makes Instance() load the shipped settings instead of the
    // fixture's, the second drops the addresses the API derived from those.
    DravikAPISetting::ResetForTests();
    DravikAPI::ResetForTests();
    const DravikAPISetting& shipped = DravikAPISetting::Instance();
    EXPECT_EQ(shipped.apiBaseUrl, "");
    EXPECT_EQ(shipped.password, "");
    EXPECT_EQ(DravikAPI::USER_DEVICE_API(), "");
    EXPECT_TRUE(log.Texts(engine::LogLevel::Error).empty());
}

}  // namespace
}  // namespace backend_test
