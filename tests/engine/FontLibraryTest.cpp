// Fonts whose files are damaged: the default font stands in, and every handle is closed exactly once.
#include <gtest/gtest.h>

#include <SDL2/SDL_ttf.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <string>

#include "engine/text/FontLibrary.h"


using engine::FontLibrary;
namespace fs = std::filesystem;

namespace {

struct DamagedFont {
    const char* name;
    std::string bytes;
};

std::string RandomBytes(size_t count) {
    std::mt19937 random(25);
    std::string bytes(count, '\0');
    for (char& c : bytes) c = static_cast<char>(random() & 0xFF);
    return bytes;
}

class FontLibraryTest : public ::testing::TestWithParam<DamagedFont> {
protected:
    void SetUp() override {
        dir = fs::temp_directory_path() / ("plinkory-fonts-" + std::to_string(::getpid()) + "-" + GetParam().name);
        fs::create_directories(dir);
        std::ofstream(dir / "Broken.ttf", std::ios::binary) << GetParam().bytes;
    }
    void TearDown() override {
        std::error_code error;
        fs::remove_all(dir, error);
    }
    fs::path dir;
};

TEST_P(FontLibraryTest, ADamagedFontBorrowsTheDefaultAndTheLibraryClosesEachHandleOnce) {
    auto fonts = std::make_unique<FontLibrary>(dir.string());
    ASSERT_TRUE(fonts->Has("Broken"));
    TTF_Font* standIn = fonts->Get("Broken", 24);
    TTF_Font* fallback = fonts->Get(FontLibrary::kDefaultFont, 24);
    ASSERT_NE(fallback, nullptr);
    EXPECT_EQ(standIn, fallback);
    EXPECT_EQ(fonts->Get("Broken", 24), fallback);  // asked again: the same stand-in, nothing new opened
    EXPECT_EQ(fonts->OpenCount(), 1u);
    EXPECT_GT(fonts->Measure("Broken", 24, {}, "Plinkory"), 0);

    // A style the default font has not been opened in yet: the stand-in opens it once.
    engine::FontStyle bold;
    bold.bold = true;
    EXPECT_EQ(fonts->Get("Broken", 24, bold), fonts->Get(FontLibrary::kDefaultFont, 24, bold));
    EXPECT_EQ(fonts->OpenCount(), 2u);

    // Closing a shared handle twice aborts or crashes right here.
    fonts.reset();
    SUCCEED();
}

INSTANTIATE_TEST_SUITE_P(Damage, FontLibraryTest,
                         ::testing::Values(DamagedFont{"RandomBytes", RandomBytes(4096)},
                                           DamagedFont{"Empty", std::string()},
                                           DamagedFont{"TruncatedHeader", std::string("\x00\x01\x00\x00\x00\x0c", 6)}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
