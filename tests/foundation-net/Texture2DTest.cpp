// Pictures from outside: the PNG header check before decoding, the limits, and a round trip through a file.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "PngBytes.h"
#include "ZorvLib/Core/Texture2D.h"

using Zorv::Texture2D;

namespace {

TEST(Texture2DTest, RefusesAnythingButAPngWithinTheLimits) {
    struct Case {
        const char* name;
        std::string bytes;
    };
    // PngHeaderOnly writes 29 bytes before its filler, so a filler of MAX_PNG_BYTES ends 29 bytes
    // over the limit although the claimed picture is only 10 x 10. The 40 x 40 case has an
    // acceptable size and must fail for want of picture data.
    const Case cases[] = {
        {"empty", ""},
        {"text", "<html>404 Not Found</html>"},
        {"wider than the limit", net_test::PngHeaderOnly(Texture2D::MAX_SIDE + 1, 10)},
        {"taller than the limit", net_test::PngHeaderOnly(10, 100000)},
        {"a header of zero width", net_test::PngHeaderOnly(0, 10)},
        {"more bytes than the limit", net_test::PngHeaderOnly(10, 10, Texture2D::MAX_PNG_BYTES)},
        {"a header with nothing decodable after it", net_test::PngHeaderOnly(40, 40)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // No case claims a width of 2, so a texture altered by a refused load would show in the
        // width.
        Texture2D texture(2, 2, Texture2D::Format::RGBA4444);
        std::string error;
        EXPECT_FALSE(texture.LoadImage(c.bytes, &error));
        EXPECT_FALSE(error.empty());
        EXPECT_EQ(texture.width(), 2);  // unchanged
    }
}

TEST(Texture2DTest, DecodesIntoItsOwnFormatAndSavesAPng) {
    std::string bytes = net_test::PngBytes(40, 33, SDL_Color{0x11, 0x88, 0xee, 0xff});
    int w = 0, h = 0;
    ASSERT_TRUE(Texture2D::ReadPngSize(bytes, w, h));
    EXPECT_EQ(w, 40);
    EXPECT_EQ(h, 33);

    Texture2D texture(2, 2, Texture2D::Format::RGBA4444);
    ASSERT_TRUE(texture.LoadImage(bytes));
    EXPECT_EQ(texture.width(), 40);
    EXPECT_EQ(texture.height(), 33);
    EXPECT_EQ(texture.Surface()->format->format, SDL_PIXELFORMAT_RGBA4444);
    SDL_Color pixel = texture.GetPixel(5, 5);
    // RGBA4444 keeps four bits a channel. 0x11, 0x88 and 0xee each have two equal hex digits, so
    // they come back exact: 0x88 is stored as 8 and widened to 0x88 again.
    EXPECT_EQ(pixel.r, 0x11);
    EXPECT_EQ(pixel.g, 0x88);
    EXPECT_EQ(pixel.b, 0xee);

    // A name of its own: copies of this test may run side by side.
    auto path = std::filesystem::temp_directory_path() /
                ("plinkory-texture-roundtrip-" + std::to_string(getpid()) + ".png");
    ASSERT_TRUE(texture.SavePng(path));
    // No .part file may stay beside the finished picture.
    EXPECT_FALSE(std::filesystem::exists(path.string() + ".part"));
    Texture2D back(1, 1, Texture2D::Format::RGB24);
    std::ifstream in(path, std::ios::binary);
    std::string saved((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ASSERT_TRUE(back.LoadImage(saved));
    // (39, 32) is the last pixel of the 40 x 33 picture, so a file cut short would show here.
    EXPECT_EQ(back.GetPixel(39, 32).b, 0xee);
    std::filesystem::remove(path);

    texture.Destroy();
    EXPECT_TRUE(texture.IsDestroyed());
    EXPECT_EQ(texture.width(), 0);
    // A destroyed texture has no picture left, so saving must report failure.
    EXPECT_FALSE(texture.SavePng(path));
}

}  // namespace
