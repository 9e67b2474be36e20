#pragma once
// Which SDL renderer draws the game's window. Where there is a graphics processor, SDL's accelerated renderer;
// where the accelerated renderer would itself be a software rasteriser (Mesa's llvmpipe on a machine without a
// GPU, as under Xvfb), SDL's software renderer on the window's own framebuffer, which costs a fraction of it per
// frame and can hand the window only the rectangles that changed. The choice and its reason are logged.
#include <string>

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
    };

    /// A renderer for `window`: the software one when `headless`, when SDL_RENDER_DRIVER asks for it, or when
    /// the accelerated one runs on a software rasteriser; otherwise the accelerated one, falling back to software
    /// when it cannot start. Null renderer (with the reason) when neither starts.
    static Outcome Create(SDL_Window* window, bool headless);
    /// Whether an OpenGL renderer string names a rasteriser that runs on the processor.
    static bool IsSoftwareRasteriser(const std::string& glRenderer);
};

}  // namespace engine
