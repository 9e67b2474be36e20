#pragma once
// Which SDL renderer draws the game's window. Where there is a graphics processor, SDL's accelerated renderer;
// where the accelerated renderer would itself be a software rasteriser (Mesa's llvmpipe on a machine without a
// GPU, as under Xvfb), SDL's software renderer on the window's own framebuffer, which costs a fraction of it per
// frame and can hand the window only the rectangles that changed; on an X11 desktop that surface is an image of
// our own (X11Present), which reaches the window without a round trip to the server. The choices and their
// reasons are logged.
#include <memory>
#include <string>

#include "engine/app/X11Present.h"

struct SDL_Window;
struct SDL_Renderer;

namespace engine {

class RendererChoice {
public:
    /// What Create decided, for the log and for tests.
    struct Outcome {
        SDL_Renderer* renderer = nullptr;
        bool software = false;
        std::string reason;
        /// The software renderer's own image on an X11 desktop, which it draws into and the App presents; null
        /// when it draws into SDL's window surface (`presentReason` says why).
        std::unique_ptr<X11Present> present;
        std::string presentReason;
    };

    /// What a look at the accelerated renderer found before the window existed.
    struct Probe {
        bool done = false;          ///< false: nothing was looked at (headless, a driver asked for, no fork)
        std::string glRenderer;     ///< the GL renderer string; empty when there is no accelerated GL renderer
    };

    /// Looks at the accelerated renderer in a short-lived child process, before SDL's video starts here (call
    /// it then): a GL driver that rasterises in software (Mesa's llvmpipe with LLVM behind it) would otherwise
    /// stay loaded in this process, some 55 MB, even after its renderer is gone.
    static Probe ProbeAccelerated(bool headless);
    /// A renderer for `window`: the software one when `headless`, when SDL_RENDER_DRIVER asks for it, or when
    /// the accelerated one runs on a software rasteriser (from `probe`, or looked at here when it has nothing);
    /// otherwise the accelerated one, falling back to software when it cannot start. Null renderer (with the
    /// reason) when neither starts.
    static Outcome Create(SDL_Window* window, bool headless, const Probe& probe);
    /// Whether an OpenGL renderer string names a rasteriser that runs on the processor.
    static bool IsSoftwareRasteriser(const std::string& glRenderer);
};

}  // namespace engine
