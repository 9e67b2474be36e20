#include "engine/app/RendererChoice.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cstring>

namespace engine {
namespace {

constexpr unsigned GL_RENDERER_NAME = 0x1F01;  // GL_RENDERER, without pulling in a GL header for one constant

// The renderer string of the GL context the accelerated renderer made current, or empty when it is not GL.
std::string GlRendererOf(SDL_Renderer* renderer) {
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer, &info) != 0 || info.name == nullptr) return {};
    if (std::strncmp(info.name, "opengl", 6) != 0) return {};
    using GetString = const unsigned char* (*)(unsigned);
    auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    if (getString == nullptr) return {};
    const unsigned char* name = getString(GL_RENDERER_NAME);
    return name != nullptr ? reinterpret_cast<const char*>(name) : std::string{};
}

SDL_Renderer* CreateSoftware(SDL_Window* window) {
    // The window's framebuffer straight from the video driver: by default SDL would put it in a GL texture and
    // upload all of it on every present.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    return SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
}

std::string NameOf(SDL_Renderer* renderer) {
    SDL_RendererInfo info;
    return SDL_GetRendererInfo(renderer, &info) == 0 && info.name != nullptr ? info.name : "?";
}

}  // namespace

bool RendererChoice::IsSoftwareRasteriser(const std::string& glRenderer) {
    std::string lower = glRenderer;
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    static constexpr std::array<const char*, 5> kSoftware = {"llvmpipe", "softpipe", "software rasterizer", "swrast",
                                                             "swiftshader"};
    return std::any_of(kSoftware.begin(), kSoftware.end(),
                       [&](const char* name) { return lower.find(name) != std::string::npos; });
}

RendererChoice::Outcome RendererChoice::Create(SDL_Window* window, bool headless) {
    Outcome out;
    const char* asked = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
    if (headless || (asked != nullptr && std::strcmp(asked, "software") == 0)) {
        out.renderer = CreateSoftware(window);
        out.software = true;
        out.reason = headless ? "headless" : "SDL_RENDER_DRIVER asks for it";
    } else {
        SDL_Renderer* accelerated = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
        if (accelerated == nullptr) {
            out.reason = std::string("no accelerated renderer (") + SDL_GetError() + ")";
        } else {
            const std::string gl = GlRendererOf(accelerated);
            if (!gl.empty() && IsSoftwareRasteriser(gl)) {
                out.reason = "the accelerated renderer runs on " + gl + ", a software rasteriser";
                SDL_DestroyRenderer(accelerated);
            } else {
                out.renderer = accelerated;
                out.reason = "hardware: " + NameOf(accelerated) + (gl.empty() ? "" : " on " + gl);
                return out;
            }
        }
        out.renderer = CreateSoftware(window);
        out.software = true;
    }
    if (out.renderer == nullptr) out.reason += std::string("; no software renderer either (") + SDL_GetError() + ")";
    return out;
}

}  // namespace engine
