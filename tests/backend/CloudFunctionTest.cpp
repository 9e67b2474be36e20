// The cloud-function and push clients: an invoke reaches a loopback function service signed with the identity's
// session credentials (the signature checked here independently), its reply or error reaches the caller once, the
// client is dropped at logout, and push registration goes through the Java bridge on Android only.
#include <gtest/gtest.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>

#include <mutex>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "BackendFixture.h"
#include "Dravik/Managers/DravikLogin.h"
#include "Dravik/Push/DravikGCM.h"
#include "Dravik/Requests/DravikCloud.h"
#include "DravikAPI/Setting/DravikAPISetting.h"
#include "support/LoopbackServer.h"
#include "support/ParamNames.h"

namespace backend_test {
namespace {

using Zorv::Dravik::DravikCloud;
using Zorv::Dravik::DravikLogin;

constexpr const char* KEY_ID = "ASIATESTKEYID0000001";
// This value is never sent. It only enters the derivation of the signing key, on the client's side
// and in the check below, so matching signatures show that both used the same one.
constexpr const char* SECRET = "test-secret-Qx9/s3cr3t+key";
constexpr const char* SESSION = "session-token-of-ann-Zz7";

// ---- an independent check of the signature --------------------------------------------------------------------

std::string Hex(const unsigned char* bytes, size_t size) {
    static constexpr char HEX[] = "0123456789abcdef";
    std::string out;
    // The high half of the byte comes first and a leading zero is kept: 0x0a gives "0a". The
    // digits are lower case because the signature is compared as text.
    for (size_t i = 0; i < size; ++i) out += {HEX[bytes[i] >> 4], HEX[bytes[i] & 0xf]};
    return out;
}
std::string Sha256Hex(const std::string& text) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int size = 0;
    // SHA-256 gives 32 bytes, hence 64 hex characters. An empty text has a digest as well, so an
    // empty body needs no special case.
    EVP_Digest(text.data(), text.size(), digest, &size, EVP_sha256(), nullptr);
    return Hex(digest, size);
}
std::string Hmac(const std::string& key, const std::string& data) {
    unsigned char out[EVP_MAX_MD_SIZE];
    unsigned int size = 0;
    HMAC(EVP_sha256(), key.data(), static_cast<int>(key.size()), reinterpret_cast<const unsigned char*>(data.data()),
         data.size(), out, &size);
    // Returns raw bytes, not hex, because each result is the key of the next step. The size is
    // passed explicitly since the bytes may contain zeros, which would end a C string early.
    return std::string(reinterpret_cast<char*>(out), size);
}
/// The signature the service expects for this request, from the shared secret.
std::string ExpectedSignature(const httplib::Request& req, const std::string& region) {
    // The time has the form 20240310T120000Z, and its first eight characters are the day used in
    // the scope and in the key.
    const std::string date = req.get_header_value("X-Amz-Date");
    // Method, path, an empty query line, the signed headers in alphabetical order, a blank line,
    // their names and the body's hash. The values are taken from the request as it arrived, so a
    // header or body that differs from what the client signed gives another signature.
    const std::string canonical = "POST\n" + req.path + "\n\nhost:" + req.get_header_value("Host") +
                                  "\nx-amz-date:" + date + "\nx-amz-security-token:" +
                                  req.get_header_value("X-Amz-Security-Token") +
                                  "\n\nhost;x-amz-date;x-amz-security-token\n" + Sha256Hex(req.body);
    const std::string scope = date.substr(0, 8) + "/" + region + "/lambda/aws4_request";
    const std::string toSign = "AWS4-HMAC-SHA256\n" + date + "\n" + scope + "\n" + Sha256Hex(canonical);
    // The key is narrowed step by step: day, region, service, closing word. The nested calls run
    // from the inside out, and another order would give a different key.
    std::string key = Hmac("AWS4" + std::string(SECRET), date.substr(0, 8));
    key = Hmac(Hmac(Hmac(key, region), "lambda"), "aws4_request");
    const std::string signature = Hmac(key, toSign);
    return Hex(reinterpret_cast<const unsigned char*>(signature.data()), signature.size());
}

// ---- the fixture ------------------------------------------------------------------------------------------------

class CloudFunctionTest : public BackendFixture {
protected:
    // What the service replies; the defaults are a successful call. AnswerWith fills it by
    // position, so the order of the members matters.
    struct Answer {
        int status = 200;
        std::string body = R"({"ok": true})";
        // When left empty, the error header is not sent at all.
        std::string functionError;
    };
    // One request as the service received it, with the verdict on its signature worked out on
    // arrival.
    struct Call {
        std::string path;
        std::string body;
        std::string authorization;
        std::string token;
        bool signatureValid = false;
    };

    CloudFunctionTest() {
        // The function name is a single path segment: a name with a slash in it would not match
        // this route.
        lambda_.Server().Post(R"(/2015-03-31/functions/([^/]+)/invocations)",
                              [this](const httplib::Request& req, httplib::Response& res) {
                                  // The server runs its handlers on threads of its own while the
                                  // test reads and sets the same members, so each access takes the
                                  // lock.
                                  std::lock_guard lock(mutex_);
                                  const std::string auth = req.get_header_value("Authorization");
                                  // Recorded before the answer is chosen, so calls that are
                                  // answered with an error are counted too. The signature is the
                                  // last field of the header, which is why comparing the end is
                                  // enough.
                                  calls_.push_back({req.path, req.body, auth, req.get_header_value("X-Amz-Security-Token"),
                                                    auth.ends_with("Signature=" + ExpectedSignature(req, DravikLogin::Region))});
                                  res.status = answer_.status;
                                  if (!answer_.functionError.empty()) {
                                      res.set_header("X-Amz-Function-Error", answer_.functionError);
                                  }
                                  res.set_content(answer_.body, "application/json");
                              });
        // The route is registered before the server starts, and the address is read only
        // afterwards.
        EXPECT_TRUE(lambda_.Start());
        Zorv::Dravik::DravikAPISetting::Instance().lambdaUrl = lambda_.Url("/");
        // The session credentials are written straight into the cache, so an invoke can be signed
        // without a login first.
        auto& cached = DravikLogin::Instance()->CachedCredentials();
        cached.AccessKeyId = KEY_ID;
        cached.SecretAccessKey = SECRET;
        cached.SessionToken = SESSION;
    }

    /// Invokes and runs frames until the response came (or 5 s passed); the responses seen.
    std::vector<std::pair<bool, std::string>> Invoke(const std::string& name, const std::string& payload) {
        std::vector<std::pair<bool, std::string>> responses;
        DravikCloud::Instance()->InvokeCloud(name, payload, [&responses](bool ok, const std::string& text) {
            responses.emplace_back(ok, text);
        });
        // At most 300 frames of 1/60 s, so a response that never comes ends in a failed size check
        // instead of a hang.
        for (int i = 0; i < 5 * FPS && responses.empty(); ++i) StepSeconds(1.0 / FPS);
        // Frames go on until nothing is in flight. A second response to the same call would be
        // collected here, so a size of one shows that the caller was told once.
        Settle();
        return responses;
    }
    void AnswerWith(Answer answer) {
        std::lock_guard lock(mutex_);
        answer_ = std::move(answer);
    }
    // Returns a copy made under the lock, so the caller can look through it while the server goes
    // on.
    std::vector<Call> Calls() {
        std::lock_guard lock(mutex_);
        return calls_;
    }
    bool LogHolds(const std::string& secret) const {
        // Covers all four levels, as a secret must not show up in debug lines either.
        for (engine::LogLevel level : {engine::LogLevel::Debug, engine::LogLevel::Info, engine::LogLevel::Warning,
                                       engine::LogLevel::Error}) {
            for (const auto& text : log.Texts(level)) {
                if (text.find(secret) != std::string::npos) return true;
            }
        }
        return false;
    }

private:
    testsupport::LoopbackServer lambda_;
    std::mutex mutex_;
    Answer answer_;
    std::vector<Call> calls_;
};

TEST_F(CloudFunctionTest, AnInvokeIsSignedWithTheSessionCredentialsAndItsReplyReachesTheCallerOnce) {
    const auto responses = Invoke("tourney", R"({"GameId": "g1"})");
    ASSERT_EQ(responses.size(), 1u);
    EXPECT_EQ(responses[0], (std::pair<bool, std::string>{true, R"({"ok": true})"}));
    const auto calls = Calls();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].path, "/2015-03-31/functions/tourney/invocations");
    EXPECT_EQ(calls[0].body, R"({"GameId": "g1"})");
    EXPECT_EQ(calls[0].token, SESSION);
    // The day in the credential scope comes from the fixture's frozen clock, 2024-03-10, and not
    // from the machine's date.
    EXPECT_TRUE(calls[0].authorization.starts_with(std::string("AWS4-HMAC-SHA256 Credential=") + KEY_ID + "/20240310/" +
                                                   DravikLogin::Region + "/lambda/aws4_request"))
        << calls[0].authorization;
    EXPECT_TRUE(calls[0].signatureValid);
    // The duration line is logged as a warning even when the call succeeds.
    EXPECT_EQ(Count(engine::LogLevel::Warning, "tourney Lambda finished in "), 1);
    EXPECT_FALSE(LogHolds(SECRET));
    EXPECT_FALSE(LogHolds(SESSION));
}

struct FailureCase {
    std::string name;
    int status;
    std::string functionError;
    std::string body;
    std::string message;
    // Lets a failing case be reported by its name instead of a dump of its members.
    friend void PrintTo(const FailureCase& c, std::ostream* os) { *os << c.name; }
};

// The base is already a test fixture, so only the parameter interface is added; TestWithParam
// would bring in a second test base.
class CloudFunctionFailureTest : public CloudFunctionTest, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(CloudFunctionFailureTest, TheServicesOrTheFunctionsErrorReachesTheCallerWithItsMessage) {
    // The table lists the function error before the body, while Answer wants the body first.
    AnswerWith({GetParam().status, GetParam().body, GetParam().functionError});
    const auto responses = Invoke("tourney", "{}");
    ASSERT_EQ(responses.size(), 1u);
    EXPECT_FALSE(responses[0].first);
    EXPECT_EQ(responses[0].second, GetParam().message);
    EXPECT_EQ(Count(engine::LogLevel::Error, "tourney Error  :" + GetParam().message), 1);
}

// The message is found under "Message", "message" or "errorMessage". FunctionFails has status 200,
// so the error header alone makes it a failure. A body that is not JSON leaves only the status to
// report, as "HTTP 500".
INSTANTIATE_TEST_SUITE_P(
    Errors, CloudFunctionFailureTest,
    ::testing::Values(FailureCase{"ServiceRefuses", 403, "", R"({"Message": "The security token is invalid"})",
                                  "The security token is invalid"},
                      FailureCase{"NoSuchFunction", 404, "", R"({"Type": "User", "message": "Function not found"})",
                                  "Function not found"},
                      FailureCase{"FunctionFails", 200, "Unhandled", R"({"errorMessage": "boom"})", "boom"},
                      FailureCase{"UnreadableError", 500, "", "<html>", "HTTP 500"}),
    testsupport::CaseName());

TEST_F(CloudFunctionTest, CallsThatCannotBeSentStillAnswerTheirCaller) {
    // A name that would step out of the functions path is refused before sending, but the caller
    // still gets its one failed response.
    auto responses = Invoke("../admin", "{}");
    ASSERT_EQ(responses.size(), 1u);
    EXPECT_FALSE(responses[0].first);
    // Drops the client first, so that the next invoke builds one with the address set below.
    DravikCloud::Instance()->Logout();
    // Plain http to a host that is not loopback: the fixture allows http for loopback only, so
    // this call fails without being sent.
    Zorv::Dravik::DravikAPISetting::Instance().lambdaUrl = "http://cloud.example.com/";
    responses = Invoke("tourney", "{}");
    ASSERT_EQ(responses.size(), 1u);
    EXPECT_FALSE(responses[0].first);
    EXPECT_TRUE(Calls().empty());
}

TEST_F(CloudFunctionTest, TheClientIsKeptUntilTheIdentityLogsOut) {
    Invoke("tourney", "{}");
    EXPECT_TRUE(DravikCloud::Instance()->HasClient());
    DravikLogin::Instance()->LogoutAll();
    EXPECT_FALSE(DravikCloud::Instance()->HasClient());
    // The logged-out identity's credentials are gone: the next client has none to sign with.
    const auto responses = Invoke("tourney", "{}");
    ASSERT_EQ(responses.size(), 1u);
    EXPECT_FALSE(responses[0].first);
    // Still only the call from before the logout: the second invoke failed on the client's side
    // and never reached the service.
    EXPECT_EQ(Calls().size(), 1u);
}

// ---- push registration --------------------------------------------------------------------------------------

TEST_F(BackendFixture, PushRegistrationGoesThroughTheJavaBridgeOnAndroidOnly) {
    Zorv::Dravik::DravikAPISetting::Instance().pushWrapperClass = "com.example.PushWrapper";
    // The test device answers by class and method name joined with a dot.
    device().javaAnswers["com.example.PushWrapper.register"] = "reg-id-0123456789abcdef";
    std::string handed;
    const auto id = Zorv::Dravik::DravikGCM::Register([&](const std::string& regId) { handed = regId; },
                                                      {"1001", "1002"});
    EXPECT_EQ(id, "reg-id-0123456789abcdef");
    // The id is handed to the callback as well as returned, and both must be the same.
    EXPECT_EQ(handed, *id);
    ASSERT_EQ(device().javaCalls.size(), 1u);
    // The sender ids travel as one text joined with commas, not as one argument each.
    EXPECT_EQ(device().javaCalls[0].args, (std::vector<platform::JavaArg>{platform::JavaArg::Text("1001,1002")}));
    // The first eight characters are enough to recognise the id in a log.
    EXPECT_EQ(Count(engine::LogLevel::Info, "regId = reg-id-0..."), 1);
    EXPECT_EQ(Count(engine::LogLevel::Info, "0123456789abcdef"), 0) << "the registration id is a device credential";

    EXPECT_FALSE(Zorv::Dravik::DravikGCM::Unregister()) << "the wrapper answers nothing: the call failed";
    device().javaAnswers["com.example.PushWrapper.unregister"] = "";
    EXPECT_TRUE(Zorv::Dravik::DravikGCM::Unregister());
    // From here on the device is an iPhone, where Unregister reports success without calling Java:
    // the number of calls stays as it was.
    device().platform = platform::RuntimePlatform::IPhonePlayer;
    const size_t calls = device().javaCalls.size();
    EXPECT_TRUE(Zorv::Dravik::DravikGCM::Unregister());
    EXPECT_EQ(device().javaCalls.size(), calls);
    device().javaAnswers.clear();
    // Off Android there is no id to give, so the result has no value, and a null callback is
    // accepted.
    EXPECT_FALSE(Zorv::Dravik::DravikGCM::Register(nullptr, {"1"}).has_value());
}

}  // namespace
}  // namespace backend_test
