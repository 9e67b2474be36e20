// Text from outside in log lines: quoted and escaped, cut to a sane length, and never more than one line a record.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "PrefsTestSupport.h"
#include "engine/core/Log.h"

using engine::Log;

namespace {

struct EscapeCase {
    const char* name;
    std::string input;
    size_t maxBytes;
    std::string expected;
};

class LogEscapeTest : public ::testing::TestWithParam<EscapeCase> {};

TEST_P(LogEscapeTest, EscapesAndCuts) {
    const EscapeCase& c = GetParam();
    EXPECT_EQ(Log::Escape(c.input, c.maxBytes), c.expected);
}

// The control-character input is built with an explicit length of 6, because it holds a zero byte
// that would end a plain literal. In the last cut case the text is 5 bytes and the limit of 4
// falls inside the three-byte character, so the cut moves back to byte 2 and 3 bytes are reported
// as left out.
INSTANTIATE_TEST_SUITE_P(
    Cases, LogEscapeTest,
    ::testing::Values(
        EscapeCase{"Plain", "1,2,3", 200, "1,2,3"},
        EscapeCase{"LineBreaksAndTabs", "a\r\nb\tc", 200, "a\\r\\nb\\tc"},
        EscapeCase{"OtherControls", std::string("\x1b[2J\x00\x7f", 6), 200, "\\x1b[2J\\x00\\x7f"},
        EscapeCase{"Backslashes", "say \"hi\" \\o/", 200, "say \"hi\" \\\\o/"},
        EscapeCase{"Utf8Kept", "Жук 鸟", 200, "Жук 鸟"},
        EscapeCase{"BrokenUtf8", "\xC3(\xF0\x9F\x98", 200, "\\xc3(\\xf0\\x9f\\x98"},
        EscapeCase{"OverlongForm", "\xC0\xAF", 200, "\\xc0\\xaf"},
        EscapeCase{"CutWithCount", std::string(300, 'z'), 10, "zzzzzzzzzz... (290 more bytes)"},
        EscapeCase{"NeverCutsInsideACharacter", "ab鸟", 4, "ab... (3 more bytes)"},
        EscapeCase{"Empty", "", 200, ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LogSinkTest, ARecordIsOneLineInTheFileAndAFloodIsCut) {
    prefstest::TempDir dir;
    const std::string path = dir.File("log.txt");
    Log::SetFile(path);
    Log::SetConsole(false);
    // Written raw, the text after the line break would look like a record of its own.
    Log::Warning("bad row: 1,2\n00:00:00.000 [ERROR] forged record\x1b[31m");
    // Three times the limit leaves twice the limit to be cut, which is the count expected at the
    // end of the second line.
    Log::Warning(std::string(3 * Log::MAX_LINE_BYTES, 'f'));
    Log::SetConsole(true);
    Log::SetFile("");

    std::ifstream in(path);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_NE(lines[0].find("bad row: 1,2\\n00:00:00.000 [ERROR] forged record\\x1b[31m"), std::string::npos);
    // The extra 100 bytes leave room for what the sink adds around the cut text.
    EXPECT_LT(lines[1].size(), Log::MAX_LINE_BYTES + 100);
    EXPECT_NE(lines[1].find("(" + std::to_string(2 * Log::MAX_LINE_BYTES) + " more bytes)"), std::string::npos);
}

TEST(LogSinkTest, ListenersStillHearTheTextAsWritten) {
    std::string heard;
    // The listener writes to a local by reference, so it is removed before the test returns.
    const int id = Log::AddListener([&](const engine::LogEntry& entry) { heard = entry.text; });
    Log::SetConsole(false);
    Log::Info("two\nlines");
    Log::SetConsole(true);
    Log::RemoveListener(id);
    EXPECT_EQ(heard, "two\nlines");
}

}  // namespace
