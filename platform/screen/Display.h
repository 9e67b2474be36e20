#pragma once
// platform::Display: what the operating system tells the game about the screen it draws on: the drawable size in
// pixels and the safe area (the insets that notches, rounded corners and system bars cover).
//
// One implementation is current for the process: DesktopDisplay by default (the running App's render output, no
// insets: a desktop window has nothing cut out of it), or whatever a test installs (TestDisplay answers what the
// test sets, so phone shapes can be tried without a window of that size). Main thread only.
#include <memory>

namespace platform {

class Display {
public:
    struct PixelSize {
        int width = 0;
        int height = 0;
    };
    /// Pixels covered at each edge of the screen; the safe area is what lies inside them.
    struct Insets {
        int left = 0;
        int top = 0;
        int right = 0;
        int bottom = 0;
    };

    virtual ~Display() = default;

    /// The drawable size in pixels; (0, 0) when there is nothing to draw on (no window yet, a minimised one).
    virtual PixelSize Size() const = 0;
    /// The safe-area insets in pixels, never negative and never more than the screen (see ClampInsets).
    virtual Insets SafeAreaInsets() const = 0;

    /// `insets` made usable for a `size` screen: negative sides become 0, and opposite sides are cut back (the far
    /// one first) so that they never cover more than the whole screen.
    static Insets ClampInsets(Insets insets, PixelSize size);

    /// The display of this process (a DesktopDisplay until something else is installed).
    static Display& Current();
    /// Installs `display` as current; null goes back to the desktop display.
    static void SetCurrent(std::shared_ptr<Display> display);
};

}  // namespace platform
