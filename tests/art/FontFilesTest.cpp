// The packaged fonts open, and the two fallbacks cover the scripts they are there for.
#include <SDL2/SDL_ttf.h>
#include <gtest/gtest.h>

#include <string>

namespace {

const std::string FONTS = std::string(PLINKORY_ASSETS_DIR) + "/Fonts/";

class FontFilesTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { ASSERT_EQ(TTF_Init(), 0) << TTF_GetError(); }
    static void TearDownTestSuite() { TTF_Quit(); }
};

TEST_F(FontFilesTest, EveryHouseFontOpensAndDrawsLatinText) {
    for (const char* file : {"Comfortaa-Bold.ttf", "LiberationSans-Regular.ttf", "LiberationSans-Bold.ttf",
                             "Lobster-Regular.otf", "DancingScript-Bold.otf", "ComicNeue-Bold.otf",
                             "CherryBomb-Regular.otf", "DejaVuSans.ttf", "DejaVuSans-Bold.ttf",
                             "NanumSquareRoundB.ttf"}) {
        TTF_Font* font = TTF_OpenFont((FONTS + file).c_str(), 24);
        ASSERT_NE(font, nullptr) << file << ": " << TTF_GetError();
        EXPECT_TRUE(TTF_GlyphIsProvided32(font, 'P')) << file;
        TTF_CloseFont(font);
    }
}

// Droid Sans Fallback has Chinese and Japanese but neither Hangul nor Cyrillic: Korean needs Nanum, Russian DejaVu.
TEST_F(FontFilesTest, FallbacksCoverCjkAndCyrillic) {
    struct Case {
        const char* file;
        Uint32 glyph;
    };
    for (const Case& c : {Case{"DroidSansFallbackFull.ttf", 0x4E2D}, Case{"DroidSansFallbackFull.ttf", 0x3042},
                          Case{"NanumSquareRoundB.ttf", 0xD55C},
                          Case{"NanumSquareRoundB.ttf", 0xAE00}, Case{"DejaVuSans.ttf", 0x0416}}) {
        TTF_Font* font = TTF_OpenFont((FONTS + c.file).c_str(), 24);
        ASSERT_NE(font, nullptr) << c.file;
        EXPECT_TRUE(TTF_GlyphIsProvided32(font, c.glyph)) << c.file << " U+" << std::hex << c.glyph;
        TTF_CloseFont(font);
    }
}

}  // namespace
