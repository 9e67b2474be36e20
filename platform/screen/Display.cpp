/*
 * Holds the process's current display, made as the desktop form on first use, and trims insets to
 * fit a screen.
 */
#include "platform/screen/Display.h"

#include <algorithm>

#include "platform/screen/DesktopDisplay.h"

namespace platform {
namespace {

std::shared_ptr<Display>& Slot() {
    static std::shared_ptr<Display> current;
    return current;
}

void ClampPair(int& nearSide, int& farSide, int extent) {
    const int total = std::max(0, extent);
    // The near side is served first and the far side gets what is left: 70 and 50 on an extent of
    // 100 become 70 and 30.
    nearSide = std::clamp(nearSide, 0, total);
    farSide = std::clamp(farSide, 0, total - nearSide);
}

}  // namespace

Display::Insets Display::ClampInsets(Insets insets, PixelSize size) {
    ClampPair(insets.left, insets.right, size.width);
    ClampPair(insets.bottom, insets.top, size.height);
    return insets;
}

Display& Display::Current() {
    std::shared_ptr<Display>& slot = Slot();
    if (!slot) slot = std::make_shared<DesktopDisplay>();
    return *slot;
}

void Display::SetCurrent(std::shared_ptr<Display> display) { Slot() = std::move(display); }

}  // namespace platform
