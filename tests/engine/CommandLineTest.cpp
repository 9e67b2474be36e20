/*
 * Feeds argument lists straight to CommandLine::Parse and reads back the result it returns. One
 * test passes good flags and checks the options, log level and help flag; the other walks a table
 * of bad lists and compares the error texts. An empty error string means the list was accepted,
 * and that holds for an empty list too.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/app/CommandLine.h"

using engine::CommandLine;

TEST(CommandLineTest, ValidFlagsFillTheOptions) {
    CommandLine cl = CommandLine::Parse({"--headless", "--frames", "120", "--screenshot", "/tmp/s.png", "--data-dir",
                                         "/tmp/d", "--assets=/a", "--log", "warning", "--seed", "42"});
    ASSERT_EQ(cl.error, "");
    EXPECT_TRUE(cl.options.headless);
    EXPECT_EQ(cl.options.frames, 120);
    EXPECT_EQ(cl.options.screenshotPath, "/tmp/s.png");
    EXPECT_EQ(cl.options.dataDir, "/tmp/d");
    EXPECT_EQ(cl.options.assetsDir, "/a");
    EXPECT_EQ(cl.logLevel, engine::LogLevel::Warning);
    ASSERT_TRUE(cl.options.seed.has_value());
    EXPECT_EQ(*cl.options.seed, 42u);
    EXPECT_TRUE(CommandLine::Parse({"--help"}).help);
    EXPECT_EQ(CommandLine::Parse({}).error, "");
}

TEST(CommandLineTest, BadFlagsGiveAOneLineError) {
    struct Case {
        std::vector<std::string> args;
        const char* error;
    };
    // A value has to parse to its end, so '12x' is refused although it starts with 12. The '-3'
    // after --frames is taken as its value, not as another option.
    const Case cases[] = {
        {{"--bogus"}, "unknown option '--bogus'"},
        {{"extra"}, "unknown option 'extra'"},
        {{"--frames"}, "--frames needs a value"},
        {{"--frames", "abc"}, "--frames: not a frame count: 'abc'"},
        {{"--frames", "-3"}, "--frames: not a frame count: '-3'"},
        {{"--frames", "12x"}, "--frames: not a frame count: '12x'"},
        {{"--seed", "-1"}, "--seed: not a number: '-1'"},
        {{"--log", "loud"}, "--log: unknown level 'loud'"},
        {{"--headless=yes"}, "--headless takes no value"},
        {{"--data-dir="}, "--data-dir: empty folder name"},
    };
    for (const auto& c : cases) {
        CommandLine cl = CommandLine::Parse(c.args);
        EXPECT_EQ(cl.error, c.error) << c.args.front();
        EXPECT_EQ(cl.error.find('\n'), std::string::npos);
    }
}
