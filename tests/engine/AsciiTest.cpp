// Letter case and blanks of ASCII text, with UTF-8 bytes passing through untouched.
#include <gtest/gtest.h>

#include "engine/core/Ascii.h"

using engine::Ascii;

TEST(Ascii, ChangesTheCaseOfAToZOnly) {
    EXPECT_EQ(Ascii::Lower("HeLLo, World 42"), "hello, world 42");
    EXPECT_EQ(Ascii::Upper("zh_tw"), "ZH_TW");
    EXPECT_EQ(Ascii::Lower("ÄÖ Straße"), "ÄÖ straße");  // multi-byte letters are not ASCII
    EXPECT_EQ(Ascii::Upper("é"), "é");
}

TEST(Ascii, ComparesWithoutRegardToCase) {
    struct Case {
        const char* a;
        const char* b;
        bool equal;
    };
    const Case cases[] = {
        {"True", "TRUE", true}, {"true", "True ", false}, {"", "", true},
        {"Ä", "ä", false},      {"@", "`", false},        {"[", "{", false},  // neighbours of the letters
    };
    for (const Case& c : cases) EXPECT_EQ(Ascii::EqualsIgnoreCase(c.a, c.b), c.equal) << c.a << " / " << c.b;
    EXPECT_TRUE(Ascii::StartsWithIgnoreCase("HTTPS://x", "https:"));
    EXPECT_FALSE(Ascii::StartsWithIgnoreCase("http", "https:"));
    EXPECT_TRUE(Ascii::EndsWithIgnoreCase("Bird.SVG", ".svg"));
    EXPECT_FALSE(Ascii::EndsWithIgnoreCase("svg", ".svg"));
}

TEST(Ascii, TrimsTheSixBlanksAndNothingElse) {
    EXPECT_EQ(Ascii::Trim(" \t\r\n\v\f value \f\v\n\r\t "), "value");
    EXPECT_EQ(Ascii::Trim("a b"), "a b");
    EXPECT_EQ(Ascii::Trim("   "), "");
    EXPECT_EQ(Ascii::Trim("\xC2\xA0x\xC2\xA0"), "\xC2\xA0x\xC2\xA0");  // a no-break space is Unicode's to trim
}
