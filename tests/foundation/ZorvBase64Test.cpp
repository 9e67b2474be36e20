/*
 * Checks Base64 in both directions on byte vectors, and that the decoder refuses malformed text
 * without touching its output.
 */
#include "ZorvLib/Serializers/ZorvBase64.h"

#include <gtest/gtest.h>

using Zorv::ZorvBase64;

TEST(ZorvBase64, Rfc4648TestVectors) {
    struct Case {
        std::string plain;
        std::string encoded;
    };
    const Case cases[] = {{"", ""},          {"f", "Zg=="},         {"fo", "Zm8="},        {"foo", "Zm9v"},
                          {"foob", "Zm9vYg=="}, {"fooba", "Zm9vYmE="}, {"foobar", "Zm9vYmFy"}, {"\xff\xfe", "//4="}};
    for (const Case& c : cases) {
        std::vector<uint8_t> bytes(c.plain.begin(), c.plain.end());
        EXPECT_EQ(ZorvBase64::Encode(bytes), c.encoded);
        // Starts filled, so the decoder has to replace the content and not append; the empty text
        // must leave it empty.
        std::vector<uint8_t> decoded = {9};
        ASSERT_TRUE(ZorvBase64::TryDecode(c.encoded, decoded)) << c.encoded;
        EXPECT_EQ(decoded, bytes);
    }
    std::vector<uint8_t> decoded;
    // Line breaks inside the text are skipped.
    ASSERT_TRUE(ZorvBase64::TryDecode("Zm9v\r\nYmFy", decoded));
    EXPECT_EQ(std::string(decoded.begin(), decoded.end()), "foobar");
}

TEST(ZorvBase64, MalformedTextsAreRefused) {
    // Wrong lengths, foreign characters, and padding that is early, excessive or followed by more
    // data.
    const char* cases[] = {"Zg=", "Zg", "Z===", "Zm9v!", "=Zm9", "Zg==Zg==", "Zm=v", "Zm9v====", "é123"};
    for (const char* text : cases) {
        std::vector<uint8_t> decoded = {9};
        EXPECT_FALSE(ZorvBase64::TryDecode(text, decoded)) << text;
        EXPECT_EQ(decoded, std::vector<uint8_t>{9});
    }
}
