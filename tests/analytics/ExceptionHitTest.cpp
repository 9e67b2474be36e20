// Error lines become exception hits only while online, only errors and exceptions, and never with a secret in them.
#include <string>
#include <thread>
#include <vector>

#include "AnalyticsFixture.h"
#include "DravikAPI/Setting/DravikAPISetting.h"
#include "ZorvLib/Lib/Singletons/AnalyticsRedactor.h"
#include "support/ParamNames.h"

namespace analytics_test {
namespace {

using Zorv::ZorvGoogleAnalytics;

class ExceptionHitTest : public AnalyticsFixture {
protected:
    void LaunchPastTheHold() {
        Launch();
        StepSeconds(ZorvGoogleAnalytics::CAMPAIGN_HOLD_SECONDS + 1.0);
        Settle();
        collector().Clear();
    }
};

struct LineCase {
    const char* name;
    engine::LogLevel level;
    std::string text;
    bool online;
    /// The exception hit's fatal flag; none: no hit.
    std::optional<std::string> fatal;
};

class LogLineTest : public ExceptionHitTest, public ::testing::WithParamInterface<LineCase> {};

TEST_P(LogLineTest, BecomesAnExceptionHitOnlyWhenItShould) {
    const LineCase& c = GetParam();
    LaunchPastTheHold();
    if (!c.online) GoOffline();
    engine::Log::Write(c.level, c.text);
    Settle();
    if (!c.online) {
        // Errors logged while offline are not reported later either.
        GoOnline();
        Settle();
    }
    const std::vector<CollectedHit> hits = collector().OfType("exception");
    if (!c.fatal) {
        EXPECT_TRUE(hits.empty());
        return;
    }
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits.front().Get("exd"), c.text);
    EXPECT_EQ(hits.front().Get("exf"), *c.fatal);
    EXPECT_TRUE(hits.front().Has("cd")) << "the active scene's name";
    EXPECT_FALSE(hits.front().Has("cd7")) << "exception hits carry no custom dimensions";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LogLineTest,
    ::testing::Values(
        LineCase{"error online", engine::LogLevel::Error, "Level file 12 is broken", true, "0"},
        LineCase{"exception online", engine::LogLevel::Exception, "Unhandled failure in a step", true, "1"},
        LineCase{"error offline", engine::LogLevel::Error, "Level file 12 is broken", false, std::nullopt},
        LineCase{"warning online", engine::LogLevel::Warning, "Something odd", true, std::nullopt},
        LineCase{"information online", engine::LogLevel::Info, "Loaded", true, std::nullopt},
        LineCase{"graphics driver error", engine::LogLevel::Error, "EGL: context lost", true, std::nullopt},
        LineCase{"tagged graphics driver error", engine::LogLevel::Error, "[EGL] swap failed", true, std::nullopt},
        LineCase{"steps on an inactive object", engine::LogLevel::Error,
                 "StartSteps on 'Panel' refused: the component is not active and enabled", true, std::nullopt}),
    testsupport::CaseName{});

TEST_F(ExceptionHitTest, AnErrorLineOfAnotherThreadArrivesOnceByWayOfTheMainThread) {
    LaunchPastTheHold();
    std::thread worker([] { engine::Log::Error("Decoder thread failed on picture 3"); });
    worker.join();
    StepSeconds(0.5);
    Settle();
    const std::vector<CollectedHit> hits = collector().OfType("exception");
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits.front().Get("exd"), "Decoder thread failed on picture 3");
}

TEST_F(ExceptionHitTest, AnErrorLineWithoutACollectorSendsNothingAndStaysQuiet) {
    Configure("");
    Launch();
    StepSeconds(ZorvGoogleAnalytics::CAMPAIGN_HOLD_SECONDS + 1.0);
    engine::Log::Error("Level file 12 is broken");
    Settle();
    EXPECT_TRUE(collector().Hits().empty());
    EXPECT_TRUE(Analytics().blockedQueue.empty());
}

struct SecretCase {
    const char* name;
    std::string line;
    /// Must not arrive.
    std::string secret;
    /// Must arrive.
    std::string kept;
};

class SecretTest : public ExceptionHitTest, public ::testing::WithParamInterface<SecretCase> {};

TEST_P(SecretTest, ArrivesRedactedInTheDescriptionAndTheStack) {
    const SecretCase& c = GetParam();
    Zorv::Dravik::DravikAPISetting backend;
    backend.password = "pw-Zq9-s3cr3t ";
    backend.apiKey = "key-Hk2-s3cr3t";
    Zorv::Dravik::DravikAPISetting::UseForTests(backend);
    LaunchPastTheHold();
    Analytics().HandleLog(c.line, "at Request()\n" + c.line, engine::LogLevel::Error);
    Settle();
    const std::vector<CollectedHit> hits = collector().OfType("exception");
    ASSERT_EQ(hits.size(), 1u);
    for (const char* key : {"exd", "dt"}) {
        const std::string text = hits.front().Get(key);
        EXPECT_EQ(text.find(c.secret), std::string::npos) << key << ": " << text;
        EXPECT_NE(text.find(c.kept), std::string::npos) << key << ": " << text;
        EXPECT_NE(text.find(Zorv::AnalyticsRedactor::MARK), std::string::npos) << key << ": " << text;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SecretTest,
    ::testing::Values(
        SecretCase{"named token", "refresh failed: token=abc123SECRET; retry later", "abc123SECRET", "retry later"},
        SecretCase{"json password", R"(login reply {"user":"kim","password":"hunter2"})", "hunter2", "\"user\":\"kim\""},
        SecretCase{"api key with a colon", "request refused, apiKey: k3y-value-1 was rejected", "k3y-value-1",
                   "was rejected"},
        SecretCase{"bearer header", "401 with Authorization: Bearer eyJhbGciOi.x9", "eyJhbGciOi", "401 with"},
        SecretCase{"address query", "GET https://api.example/scores?access_token=q9w8e7&page=2 failed", "q9w8e7",
                   "https://api.example/scores"},
        SecretCase{"address credentials", "cannot reach https://kim:pa55word@api.example/x", "pa55word",
                   "api.example/x"},
        SecretCase{"opaque run", "reply carried Zm9vYmFyYmF6cXV4MTIzNDU2Nzg5MA in its body",
                   "Zm9vYmFyYmF6cXV4MTIzNDU2Nzg5MA", "in its body"},
        SecretCase{"configured backend password", "auth failed for pw-Zq9-s3cr3t at 12:00", "pw-Zq9-s3cr3t",
                   "at 12:00"},
        SecretCase{"configured backend key", "header key-Hk2-s3cr3t refused", "key-Hk2-s3cr3t", "refused"}),
    testsupport::CaseName{});

TEST(AnalyticsRedactorTest, KeepsOrdinaryTextAndStackFrames) {
    const std::string frame =
        "./plinkory(_ZN4Zorv19ZorvGoogleAnalytics9HandleLogERKNSt7__cxx1112basic_stringIcEE+0x1f) [0x55d4c3a0]";
    EXPECT_EQ(Zorv::AnalyticsRedactor::Redact(frame), frame);
    const std::string plain = "Level file MapData/config_level_data_42 has 3 broken rows";
    EXPECT_EQ(Zorv::AnalyticsRedactor::Redact(plain), plain);
}

TEST(AnalyticsRedactorTest, ReadsLinesOfAnyLengthAndShapeInOnePass) {
    const size_t n = 200'000;
    const std::string lines[] = {std::string(n, 'a'),
                                 "https://" + std::string(n, 'b'),
                                 "token=" + std::string(n, 'c'),
                                 std::string(n, '7') + "x",
                                 "\"password\":\"" + std::string(n, 'd'),
                                 "Bearer " + std::string(n, 'e'),
                                 std::string(n, ':'),
                                 [] {
                                     std::string mixed;
                                     while (mixed.size() < 200'000) mixed += "token=:://\"' Bearer a1";
                                     return mixed;
                                 }()};
    for (const std::string& line : lines) {
        const std::string out = Zorv::AnalyticsRedactor::Redact(line);
        EXPECT_FALSE(out.empty()) << line.substr(0, 20);
        EXPECT_EQ(out.find("Bearer a1"), std::string::npos);
    }
    EXPECT_EQ(Zorv::AnalyticsRedactor::Redact("token=" + std::string(n, 'c')),
              std::string("token=") + Zorv::AnalyticsRedactor::MARK);
}

}  // namespace
}  // namespace analytics_test
