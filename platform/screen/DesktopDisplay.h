#pragma once
// The display of this machine: the running App's render output (the window's size where the renderer cannot
// tell), and no safe-area insets, since nothing covers part of a desktop window.
#include "platform/screen/Display.h"

namespace platform {

class DesktopDisplay : public Display {
public:
    PixelSize Size() const override;
    Insets SafeAreaInsets() const override { return {}; }
};

}  // namespace platform
