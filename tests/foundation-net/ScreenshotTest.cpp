// Screen capture at the end of the frame: into a texture with a margin, and into a PNG file in the data folder.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "NetFixture.h"
#include "ZorvLib/Core/ZorvScreenshot.h"
#include "engine/app/App.h"
#include "engine/core/FrameHooks.h"

using Zorv::Texture2D;
using Zorv::ZorvScreenshot;
namespace fs = std::filesystem;

namespace {

constexpr SDL_Color RED{200, 0, 0, 255};
constexpr SDL_Color BLUE{0, 0, 200, 255};
constexpr SDL_Color GREEN{0, 200, 0, 255};

bool Same(SDL_Color a, SDL_Color b) { return a.r == b.r && a.g == b.g && a.b == b.b; }

// Draws a known picture through a Render hook and collects what the two events deliver, so a test
// asks for a capture, steps frames and compares pixels. The textures are held by shared_ptr and so
// outlive the event.
class ScreenshotTest : public net_test::NetFixture {
protected:
    ScreenshotTest() {
        // Left half red, right half blue, one green pixel at (5, 5).
        engine::FrameHooks::Add(engine::FramePhase::Render, [] {
            SDL_Renderer* r = engine::App::Renderer();
            SDL_Rect left{0, 0, 32, 48};
            SDL_Rect right{32, 0, 32, 48};
            SDL_SetRenderDrawColor(r, RED.r, RED.g, RED.b, 255);
            SDL_RenderFillRect(r, &left);
            SDL_SetRenderDrawColor(r, BLUE.r, BLUE.g, BLUE.b, 255);
            SDL_RenderFillRect(r, &right);
            // Drawn last, over the red half: this single pixel gives away a picture that is
            // shifted or flipped.
            SDL_SetRenderDrawColor(r, GREEN.r, GREEN.g, GREEN.b, 255);
            SDL_RenderDrawPoint(r, 5, 5);
        });
        shots = ZorvScreenshot::Instance();
        shots->ScreenCaptured.Add(this, [this](std::shared_ptr<Texture2D> texture) { captured.push_back(texture); });
        shots->ScreenshotCompleted.Add(this, [this](const std::string& path) { completed.push_back(path); });
    }

    ZorvScreenshot* shots = nullptr;
    std::vector<std::shared_ptr<Texture2D>> captured;
    std::vector<std::string> completed;
};

TEST_F(ScreenshotTest, TheWholeScreenWithAndWithoutAMargin) {
    shots->CaptureScreen(0);
    // Both requests wait for the same frame end, and each must give a texture of its own, in the
    // order asked.
    shots->CaptureScreen(10);
    EXPECT_TRUE(captured.empty());  // only at the end of the frame
    host().Step();
    ASSERT_EQ(captured.size(), 2u);

    const Texture2D& plain = *captured[0];
    EXPECT_EQ(plain.width(), 64);
    EXPECT_EQ(plain.height(), 48);
    EXPECT_EQ(plain.format(), Texture2D::Format::RGB24);
    EXPECT_TRUE(Same(plain.GetPixel(5, 5), GREEN));
    EXPECT_TRUE(Same(plain.GetPixel(10, 40), RED));
    EXPECT_TRUE(Same(plain.GetPixel(63, 47), BLUE));

    const Texture2D& framed = *captured[1];
    // The margin is added on every side: 64 + 2 * 10 = 84 and 48 + 2 * 10 = 68. Screen pixel (x,
    // y) moves to (x + 10, y + 10), so the green one is at (15, 15) and the last, (63, 47), at
    // (73, 57).
    EXPECT_EQ(framed.width(), 84);
    EXPECT_EQ(framed.height(), 68);
    EXPECT_TRUE(Same(framed.GetPixel(15, 15), GREEN));
    EXPECT_TRUE(Same(framed.GetPixel(10, 10), RED));
    EXPECT_TRUE(Same(framed.GetPixel(73, 57), BLUE));
    // Two outer corners, the last column of the left margin (9) and the first of the right one (10
    // + 64 = 74).
    for (auto [x, y] : {std::pair{0, 0}, std::pair{9, 30}, std::pair{83, 67}, std::pair{74, 20}}) {
        EXPECT_TRUE(Same(framed.GetPixel(x, y), SDL_Color{0, 0, 0, 255})) << x << "," << y;
    }
    // The logged rectangle is the screen area without the margin, so both captures write the same
    // line.
    EXPECT_EQ(Count(engine::LogLevel::Debug, "Capturing Screen at: (x:0.00, y:0.00, width:64.00, height:48.00)"), 2);
}

TEST_F(ScreenshotTest, ARectangleReachingPastTheScreenKeepsTheRestBlank) {
    // From (50, 40) the 64 x 48 screen has 14 columns and 8 rows left, so (13, 7) is the last
    // pixel with a picture and (14, 8) lies past it on both axes.
    shots->CaptureScreenPixels(engine::Rect(50, 40, 20, 20), 0);
    host().Step();
    ASSERT_EQ(captured.size(), 1u);
    EXPECT_EQ(captured[0]->width(), 20);
    EXPECT_EQ(captured[0]->height(), 20);
    EXPECT_TRUE(Same(captured[0]->GetPixel(0, 0), BLUE));
    EXPECT_TRUE(Same(captured[0]->GetPixel(13, 7), BLUE));
    EXPECT_TRUE(Same(captured[0]->GetPixel(14, 8), SDL_Color{0, 0, 0, 255}));
}

TEST_F(ScreenshotTest, CaptureReplacesTheFileAndReportsItsPathOneFrameLater) {
    fs::path path = engine::App::DataDir() / "shot.png";
    std::ofstream(path) << "an older picture";
    shots->Capture("shot.png");
    // The old file goes inside the Capture call, before a frame runs, so a file found later must
    // be the new picture.
    EXPECT_FALSE(fs::exists(path));
    EXPECT_EQ(Count(engine::LogLevel::Debug, "Deleting the file at: " + path.string()), 1);

    host().Step();  // written at the end of this frame
    EXPECT_TRUE(fs::exists(path));
    EXPECT_TRUE(completed.empty());
    host().Step();
    ASSERT_EQ(completed, (std::vector<std::string>{path.string()}));

    std::ifstream in(path, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Starts at 1 x 1, so the size checked below can only come from the file.
    Texture2D picture(1, 1, Texture2D::Format::RGBA32);
    ASSERT_TRUE(picture.LoadImage(bytes));
    EXPECT_EQ(picture.width(), 64);
    EXPECT_EQ(picture.height(), 48);
    EXPECT_TRUE(Same(picture.GetPixel(5, 5), GREEN));
    EXPECT_TRUE(Same(picture.GetPixel(40, 20), BLUE));

    shots->Capture("second.png");
    EXPECT_EQ(Count(engine::LogLevel::Debug, "[not deleting] File does not exists at:  " +
                                                 (engine::App::DataDir() / "second.png").string()),
              1);
}

TEST_F(ScreenshotTest, NamesThatReachOutsideTheDataFolderAreRefused) {
    fs::path outside = engine::App::DataDir().parent_path() / "plinkory-escape.png";
    for (const char* name : {"../plinkory-escape.png", "img/x.png", "", ".."}) {
        SCOPED_TRACE(name);
        shots->Capture(name);
    }
    // Had a name been accepted, two frames would cover the write at the end of the first and the
    // report in the second.
    host().Step(2);
    EXPECT_FALSE(fs::exists(outside));
    EXPECT_TRUE(completed.empty());
    EXPECT_EQ(Count(engine::LogLevel::Error, "ZorvScreenshot: not a plain file name"), 4);
}

TEST_F(ScreenshotTest, WithoutHandlersTheResultIsDropped) {
    shots->ScreenCaptured.Remove(this);
    shots->ScreenshotCompleted.Remove(this);
    shots->CaptureScreen(4);
    shots->Capture("quiet.png");
    host().Step(3);
    EXPECT_TRUE(captured.empty());
    EXPECT_TRUE(completed.empty());
    // Handlers matter only for the reports: the file must still be written when nobody listens.
    EXPECT_TRUE(fs::exists(engine::App::DataDir() / "quiet.png"));
}

}  // namespace
