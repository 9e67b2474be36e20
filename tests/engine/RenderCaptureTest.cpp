// Reading drawn pixels back: rectangles with the origin at the bottom left, margins, PNG files.
#include <gtest/gtest.h>

#include <filesystem>

#include "RenderTestSupport.h"
#include "engine/gfx/ScreenCapture.h"

namespace engine {
namespace {

using testing_support::SoftwareTarget;

TEST(ScreenCapture, ReadsARectangleMeasuredFromTheBottomLeftWithAMargin) {
    SoftwareTarget target(40, 30);
    target.Clear(0, 0, 0);
    // A red block in the bottom-left corner of the screen (render rows 20..29).
    SDL_SetRenderDrawColor(target.Renderer(), 255, 0, 0, 255);
    const SDL_Rect block{0, 20, 10, 10};
    SDL_RenderFillRect(target.Renderer(), &block);
    SDL_RenderFlush(target.Renderer());

    const Bitmap image = ScreenCapture::ReadPixels(target.Renderer(), Rect{0, 0, 20, 15}, 2);
    ASSERT_EQ(image.Width(), 24);
    ASSERT_EQ(image.Height(), 19);
    // The rectangle's lower-left corner lands at (border, border) from the image's bottom.
    EXPECT_EQ(image.At(2, image.Height() - 1 - 2).r, 255);
    EXPECT_EQ(image.At(2 + 9, image.Height() - 1 - 2 - 9).r, 255);
    EXPECT_EQ(image.At(2 + 10, image.Height() - 1 - 2).r, 0);
    EXPECT_EQ(image.At(2 + 10, image.Height() - 1 - 2).a, 255);
    // The margin stays as it was created.
    EXPECT_EQ(image.At(0, 0).a, 0);
    EXPECT_EQ(image.At(1, image.Height() - 1).a, 0);
}

TEST(ScreenCapture, PartsOutsideTheScreenStayEmpty) {
    SoftwareTarget target(10, 10);
    target.Clear(0, 255, 0);
    const Bitmap image = ScreenCapture::ReadPixels(target.Renderer(), Rect{5, 5, 10, 10}, 0);
    ASSERT_EQ(image.Width(), 10);
    EXPECT_EQ(image.At(0, 9).g, 255);   // screen (5, 5)
    EXPECT_EQ(image.At(9, 0).a, 0);     // screen (14, 14): off the screen
    EXPECT_TRUE(ScreenCapture::ReadPixels(nullptr, Rect{0, 0, 4, 4}).At(0, 0).a == 0);
}

TEST(ScreenCapture, SavesTheScreenAsPng) {
    SoftwareTarget target(16, 8);
    target.Clear(10, 20, 30);
    const std::string path = (std::filesystem::temp_directory_path() / "plinkory-capture.png").string();
    ASSERT_TRUE(ScreenCapture::SaveScreenPng(target.Renderer(), path));
    const auto back = Bitmap::Load(path);
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(back->Width(), 16);
    EXPECT_EQ(back->At(3, 3).b, 30);
    EXPECT_FALSE(Bitmap(0, 0).SavePng(path));
}

}  // namespace
}  // namespace engine
