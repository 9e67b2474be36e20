/*
 * Checks which ZorvLog calls reach the engine log, and in what form. loggingLevel is one threshold
 * shared by all callers: an operation writes when the threshold is not above its own level, so a
 * higher number means fewer lines. The tests set it directly or through SetLoggingLevel and read
 * the outcome from a LogRecorder. As the value is shared, DefaultLevelIsInfo depends on it being
 * back at its default when other tests ran before.
 */
#include "ZorvLib/Core/ZorvLog.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "TestScopes.h"

using foundation_test::LogRecorder;

namespace {

struct Context {
    // The leading blank belongs to this text: Dbg joins message and context with nothing in
    // between, giving "missing sprite (Icon)".
    std::string ToString() const { return " (Icon)"; }
};

// Writes one line through each of the five operations.
void WriteAll() {
    // The order counts, since the tests compare the recorded lines by position.
    ZorvLog::Dbg("dbg");
    ZorvLog::Info("info");
    ZorvLog::Warn("warn");
    ZorvLog::Error("error");
    ZorvLog::Exception(std::runtime_error("exception"));
}

}  // namespace

TEST(ZorvLog, EachOperationWritesWhenTheLevelIsAtMostItsOwn) {
    struct Case {
        int level;
        std::vector<std::string> written;
    };
    // Each step up drops the mildest operation left. 5 already silences everything, exceptions
    // included, just as NONE (10) does.
    const Case cases[] = {
        {ZorvLog::LEVEL_DEBUG, {"dbg", "info", "warn", "error", "exception"}},
        {ZorvLog::LEVEL_INFO, {"info", "warn", "error", "exception"}},
        {ZorvLog::LEVEL_WARNING, {"warn", "error", "exception"}},
        {ZorvLog::LEVEL_ERROR, {"error", "exception"}},
        {ZorvLog::LEVEL_EXCEPTION, {"exception"}},
        {5, {}},
        {ZorvLog::LEVEL_NONE, {}},
    };
    for (const Case& c : cases) {
        LogRecorder log;
        ZorvLog::loggingLevel = c.level;
        WriteAll();
        std::vector<std::string> texts;
        for (const auto& entry : log.Entries()) texts.push_back(entry.text);
        EXPECT_EQ(texts, c.written) << "level " << c.level;
    }
}

TEST(ZorvLog, RecordKindsStayDistinguishable) {
    LogRecorder log;
    ZorvLog::loggingLevel = ZorvLog::LEVEL_DEBUG;
    WriteAll();
    auto entries = log.Entries();
    ASSERT_EQ(entries.size(), 5u);
    EXPECT_EQ(entries[0].level, engine::LogLevel::Debug);
    EXPECT_EQ(entries[1].level, engine::LogLevel::Info);
    EXPECT_EQ(entries[2].level, engine::LogLevel::Warning);
    EXPECT_EQ(entries[3].level, engine::LogLevel::Error);
    EXPECT_EQ(entries[4].level, engine::LogLevel::Exception);
}

TEST(ZorvLog, DefaultLevelIsInfo) {
    EXPECT_EQ(ZorvLog::loggingLevel, ZorvLog::LEVEL_INFO);
    EXPECT_EQ(static_cast<int>(ZorvLog::LoggingLevel::NONE), 10);
}

TEST(ZorvLog, DbgAppendsTheContextTextWhileTheOthersWriteTheMessageAlone) {
    LogRecorder log;
    ZorvLog::loggingLevel = ZorvLog::LEVEL_DEBUG;
    Context context;
    ZorvLog::Dbg("missing sprite", context);
    ZorvLog::Info("missing sprite", context);
    ZorvLog::Warn("missing sprite", &context);
    // A null context adds nothing, so the message comes out alone.
    const Context* none = nullptr;
    ZorvLog::Dbg("no context", none);
    auto entries = log.Entries();
    ASSERT_EQ(entries.size(), 4u);
    EXPECT_EQ(entries[0].text, "missing sprite (Icon)");
    EXPECT_EQ(entries[1].text, "missing sprite");
    EXPECT_EQ(entries[2].text, "missing sprite");
    EXPECT_EQ(entries[3].text, "no context");
}

TEST(ZorvLog, SettingDebugOpensTheEngineFilter) {
    LogRecorder log;
    // The engine has a filter of its own, which now holds back debug lines. Lowering loggingLevel
    // alone would not make the line below appear; SetLoggingLevel has to open that filter as well.
    engine::Log::SetMinLevel(engine::LogLevel::Info);
    ZorvLog::SetLoggingLevel(ZorvLog::LoggingLevel::DEBUG);
    ZorvLog::Dbg("visible");
    EXPECT_EQ(log.Texts(engine::LogLevel::Debug), std::vector<std::string>{"visible"});
    ZorvLog::SetLoggingLevel(ZorvLog::LoggingLevel::WARNING);
    EXPECT_EQ(ZorvLog::loggingLevel, 2);
}
