#pragma once
// A scriptable display for tests: the size and the insets are public fields the test sets, so a phone's shape can
// be tried on this machine whatever the window's size.
//
//     auto display = std::make_shared<platform::TestDisplay>();
//     display->size = {1080, 2640};
//     display->insets = {0, 96, 0, 48};
//     platform::Display::SetCurrent(display);
#include "platform/screen/Display.h"

namespace platform {

class TestDisplay : public Display {
public:
    PixelSize size{540, 960};
    /// As the operating system would report them; SafeAreaInsets answers them clamped to the screen.
    Insets insets;

    PixelSize Size() const override { return size; }
    Insets SafeAreaInsets() const override { return ClampInsets(insets, size); }
};

}  // namespace platform
