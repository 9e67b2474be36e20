#pragma once
// engine::X11Present: the software renderer's picture in a shared-memory image of ours on an X11 desktop, handed
// to the window without waiting for the X server. SDL's own window surface does the same put but then waits a
// whole round trip to the server on every frame; here a frame's put only goes out, asking for no note back
// (reading one would cost every frame a read of the socket; the one note a second that Tick asks for is apart
// from the frames). The next frame draws into the image without waiting: the
// server has long copied the last put by then, and if it ever has not, what it copies early is sent again by
// the next put. Used only where it can work (the x11 video driver, a local server with MIT-SHM);
// otherwise `Create` says why and the App keeps SDL's window surface.
#include <cstdint>
#include <memory>
#include <string>

struct SDL_Window;
struct SDL_Surface;
struct SDL_Rect;

namespace engine {

class X11Present {
public:
    struct Choice {
        std::unique_ptr<X11Present> present;  ///< null when it cannot work here
        std::string reason;                   ///< why it was or was not chosen, for the log
    };

    /// An image the size of `window`, attached to the window's X server. Null (with the reason) whenever the
    /// video driver is not x11, the server has no MIT-SHM or cannot attach the segment (a remote display), the
    /// window's pixels are not 32-bit XRGB, or anything else fails.
    static Choice Create(SDL_Window* window);
    ~X11Present();
    X11Present(const X11Present&) = delete;
    X11Present& operator=(const X11Present&) = delete;

    /// What the software renderer draws into: 32-bit ARGB over the shared pixels (the alpha is not shown).
    /// The same surface stays across resizes; its pixels, size and pitch change with the window.
    SDL_Surface* surface() const;
    /// Sends these rectangles of the image to the window (clipped to the image) and flushes, without a reply.
    void Present(const SDL_Rect* rects, int count);
    /// Sends the whole image.
    void PresentAll();
    /// The window is now `w` x `h`: a new image of that size (the picture must be drawn again whole). False,
    /// logged, when it cannot be made; the old image then stays in use.
    bool Resize(int w, int h);
    /// Rectangles sent (the log at exit).
    long long puts() const;

    /// Once a frame, `nowMs` being SDL's tick count. Xlib asks after the last request it sent with a reply on
    /// every read of the connection until the server says anything later, and an idle game hears nothing: two
    /// reads of the empty socket a frame instead of one. So once a period a one-pixel put (the pixel the window
    /// shows already) asks for a note back, the server's word that lets that request go.
    void Tick(uint64_t nowMs);
    static constexpr uint64_t kNotePeriodMs = 1000;
    /// The X event type of those notes: nobody else asks for them, so they are no news for SDL.
    int noteType() const;

private:
    struct Impl;
    explicit X11Present(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
