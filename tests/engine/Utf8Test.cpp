// Counting, cutting, converting and trimming UTF-8 by code point, and what malformed bytes read as.
#include <gtest/gtest.h>

#include "engine/text/Utf8.h"

using engine::Utf8;

// Checks conversions against literal expected values, with U+FFFD standing in for whatever is not
// a character. Each test calls static functions of Utf8 on its own strings, so no state passes
// between tests.
TEST(Utf8, DecodesAndEncodesEveryLength) {
    EXPECT_EQ(Utf8::Decode("aé鸟😀"), (std::u32string{U'a', 0xE9, 0x9E1F, 0x1F600}));
    EXPECT_EQ(Utf8::Encode(Utf8::Decode("Привет, 世界")), "Привет, 世界");
    std::string written;
    for (char32_t cp : {0xD800u, 0x110000u}) Utf8::Append(written, cp);
    EXPECT_EQ(written, "\xEF\xBF\xBD\xEF\xBF\xBD");  // neither is a character
}

TEST(Utf8, CountsCodePointsAndUtf16Units) {
    struct Case {
        std::string text;
        size_t codePoints;
        size_t units;
    };
    // The balloon is one code point but a surrogate pair in UTF-16, so "a🎈b" counts 3 and 4. A
    // lead byte alone counts as one in both.
    const Case cases[] = {{"", 0, 0}, {"abc", 3, 3}, {"Grüße", 5, 5}, {"🎈", 1, 2}, {"a🎈b", 3, 4}, {"\xC3", 1, 1}};
    for (const Case& c : cases) {
        EXPECT_EQ(Utf8::Length(c.text), c.codePoints) << c.text;
        EXPECT_EQ(Utf8::Utf16Length(c.text), c.units) << c.text;
    }
}

TEST(Utf8, MalformedBytesReadAsReplacementCharacters) {
    // In order: a lead byte alone, an overlong slash, an encoded surrogate, a value above
    // U+10FFFF, a byte that UTF-8 never uses, and a three-byte sequence cut short.
    const char* cases[] = {"\xC3", "\xC0\xAF", "\xED\xA0\x80", "\xF4\x90\x80\x80", "\xFF", "\xE2\x82"};
    for (const char* text : cases) {
        EXPECT_FALSE(Utf8::IsValid(text));
        EXPECT_EQ(Utf8::Decode(text).front(), U'\xFFFD');
    }
    EXPECT_TRUE(Utf8::IsValid("🎈 ok é"));
    // One byte at a time: the good text after a bad byte reads as it stands.
    EXPECT_EQ(Utf8::Decode("\xC0\xAF"), (std::u32string{0xFFFD, 0xFFFD}));
    // The literal is split because a hex escape swallows every hex digit after it, and 'a' is one.
    EXPECT_EQ(Utf8::Decode("\xFF" "a"), (std::u32string{0xFFFD, U'a'}));
    EXPECT_EQ(Utf8::Decode("\xE2\x82" "a"), (std::u32string{0xFFFD, 0xFFFD, U'a'}));
}

TEST(Utf8, Utf16ConversionKeepsPairsAndReplacesLoneSurrogates) {
    EXPECT_EQ(Utf8::ToUtf16("a🎈"), u"a\U0001F388");
    EXPECT_EQ(Utf8::FromUtf16(u"a\U0001F388"), "a🎈");
    std::u16string lone = {u'x', static_cast<char16_t>(0xD800), u'y'};
    EXPECT_EQ(Utf8::FromUtf16(lone), "x\xEF\xBF\xBDy");
}

TEST(Utf8, SubstringAndTrimWorkOnCharacters) {
    EXPECT_EQ(Utf8::Substring("a🎈bc", 1, 2), "🎈b");
    EXPECT_EQ(Utf8::Substring("abc", 5, 2), "");
    EXPECT_EQ(Utf8::Trim("\xC2\xA0 \t name \n"), "name");
    EXPECT_EQ(Utf8::Trim("   "), "");
}
