// The platform's display: the desktop one reports the window the game draws in and no insets; reported insets are
// made usable before anyone lays a screen out with them.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/testing/Host.h"
#include "platform/screen/DesktopDisplay.h"
#include "platform/screen/Display.h"
#include "platform/screen/TestDisplay.h"

namespace launch_test {
namespace {

using Insets = platform::Display::Insets;
using PixelSize = platform::Display::PixelSize;

// Compares each side with its own EXPECT, so a failure names the side and the other sides are
// still checked.
void ExpectInsets(const Insets& got, const Insets& want) {
    EXPECT_EQ(got.left, want.left);
    EXPECT_EQ(got.top, want.top);
    EXPECT_EQ(got.right, want.right);
    EXPECT_EQ(got.bottom, want.bottom);
}

TEST(DisplayTest, InsetsAreClampedIntoTheScreen) {
    struct Case {
        const char* name;
        Insets reported;
        PixelSize size;
        Insets usable;
    };
    // Insets are written left, top, right, bottom. When two opposite sides don't fit, one keeps
    // its size and the other gets the rest: on a height of 960 the bottom keeps 500 and the top
    // drops from 700 to 460. Across the width the left side goes first: 2000 is cut to 1080, which
    // leaves 0 for the right.
    const std::vector<Case> cases = {
        {"a notch and a home bar", {0, 96, 0, 48}, {1080, 2400}, {0, 96, 0, 48}},
        {"none", {}, {1080, 1920}, {}},
        {"negative sides", {-5, -1, 12, -40}, {1080, 1920}, {0, 0, 12, 0}},
        {"top and bottom more than the height", {0, 700, 0, 500}, {540, 960}, {0, 460, 0, 500}},
        {"one side more than the width", {2000, 0, 30, 0}, {1080, 1920}, {1080, 0, 0, 0}},
        {"a screen without size", {10, 10, 10, 10}, {0, 0}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case runs twice, through the static clamp and through a display that reports the
        // raw insets, so SafeAreaInsets must hand out clamped values itself.
        ExpectInsets(platform::Display::ClampInsets(c.reported, c.size), c.usable);
        auto display = std::make_shared<platform::TestDisplay>();
        display->size = c.size;
        display->insets = c.reported;
        ExpectInsets(display->SafeAreaInsets(), c.usable);
    }
}

TEST(DisplayTest, TheDesktopDisplayIsTheWindowWithNothingCutOut) {
    engine::testing::HostOptions options;
    options.width = 320;
    options.height = 748;
    engine::testing::Host host(options);
    // Null selects the desktop display again, so the test doesn't depend on what was current
    // before it.
    platform::Display::SetCurrent(nullptr);
    platform::Display& display = platform::Display::Current();
    ASSERT_NE(dynamic_cast<platform::DesktopDisplay*>(&display), nullptr);
    EXPECT_EQ(display.Size().width, 320);
    EXPECT_EQ(display.Size().height, 748);
    ExpectInsets(display.SafeAreaInsets(), {});

    auto scripted = std::make_shared<platform::TestDisplay>();
    scripted->size = {1080, 2640};
    platform::Display::SetCurrent(scripted);
    EXPECT_EQ(platform::Display::Current().Size().height, 2640);
    // Puts the desktop display back, which also keeps the scripted one from staying current for
    // later tests.
    platform::Display::SetCurrent(nullptr);
    EXPECT_EQ(platform::Display::Current().Size().height, 748);
}

}  // namespace
}  // namespace launch_test
