/*
 * Picks the SDL renderer for a window and records the reason for the log. ProbeAccelerated forks a
 * child that reports the GL renderer string through a pipe; Create takes that result and chooses
 * between the accelerated renderer and CreateSoftware. IsSoftwareRasteriser judges the string in
 * both the probed and the in-process case. The probe has to run first, since its answer can spare
 * this process from loading the GL driver.
 */
#include "engine/app/RendererChoice.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cstring>
#include <utility>

#if defined(__unix__)
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

namespace engine {
namespace {

constexpr unsigned GL_RENDERER_NAME = 0x1F01;  // GL_RENDERER, without pulling in a GL header for one constant

// The renderer string of the GL context the accelerated renderer made current, or empty when it is not GL.
std::string GlRendererOf(SDL_Renderer* renderer) {
    // The prefix test also accepts "opengles" and "opengles2". The lookup and the call need the
    // renderer's context to be current, and the returned copy outlives that context.
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer, &info) != 0 || info.name == nullptr) return {};
    if (std::strncmp(info.name, "opengl", 6) != 0) return {};
    using GetString = const unsigned char* (*)(unsigned);
    auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    if (getString == nullptr) return {};
    const unsigned char* name = getString(GL_RENDERER_NAME);
    return name != nullptr ? reinterpret_cast<const char*>(name) : std::string{};
}

// Our own X11 image where it works, else the window's framebuffer straight from the video driver: by default
// SDL would put that in a GL texture and upload all of it on every present.
void CreateSoftware(SDL_Window* window, RendererChoice::Outcome& out) {
    out.software = true;
    X11Present::Choice own = X11Present::Create(window);
    if (own.present) {
        if (SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(own.present->surface())) {
            out.renderer = renderer;
            // The renderer draws into the image's surface, so the image goes to the caller along
            // with it and must outlive it.
            out.present = std::move(own.present);
            out.presentReason = std::move(own.reason);
            return;
        }
        // The error text is taken before the image is released, as later SDL calls could replace
        // it.
        own.reason = std::string("no renderer on our image (") + SDL_GetError() + ")";
        own.present.reset();
    }
    out.presentReason = std::move(own.reason);
    // Set before the renderer is created, because that is when SDL decides how the window's
    // framebuffer is backed.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    out.renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
}

constexpr int kProbeTimeoutMs = 5000;
constexpr size_t kMaxRendererName = 512;

bool DriverAskedFor() {
    const char* asked = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
    return asked != nullptr && *asked != '\0';
}

std::string NameOf(SDL_Renderer* renderer) {
    SDL_RendererInfo info;
    return SDL_GetRendererInfo(renderer, &info) == 0 && info.name != nullptr ? info.name : "?";
}

}  // namespace

bool RendererChoice::IsSoftwareRasteriser(const std::string& glRenderer) {
    std::string lower = glRenderer;
    // Taking unsigned char keeps bytes above 127 from reaching tolower as negative values, which
    // is undefined. An empty string matches no name and so counts as not software.
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    static constexpr std::array<const char*, 5> kSoftware = {"llvmpipe", "softpipe", "software rasterizer", "swrast",
                                                             "swiftshader"};
    return std::any_of(kSoftware.begin(), kSoftware.end(),
                       [&](const char* name) { return lower.find(name) != std::string::npos; });
}

RendererChoice::Probe RendererChoice::ProbeAccelerated(bool headless) {
    Probe probe;
    if (headless || DriverAskedFor()) return probe;
#if defined(__unix__)
    int fds[2];
    if (pipe(fds) != 0) return probe;
    const pid_t child = fork();
    if (child < 0) {
        close(fds[0]);
        close(fds[1]);
        return probe;
    }
    if (child == 0) {
        // The child: its own connection to the display, one hidden window, the accelerated renderer's name.
        close(fds[0]);
        std::string name;
        if (SDL_Init(SDL_INIT_VIDEO) == 0) {
            if (SDL_Window* w = SDL_CreateWindow("probe", 0, 0, 16, 16, SDL_WINDOW_HIDDEN | SDL_WINDOW_OPENGL)) {
                if (SDL_Renderer* r = SDL_CreateRenderer(w, -1, SDL_RENDERER_ACCELERATED)) name = GlRendererOf(r);
            }
        }
        const std::string line = "gl:" + name.substr(0, kMaxRendererName) + "\n";
        [[maybe_unused]] const ssize_t n = write(fds[1], line.data(), line.size());
        _exit(0);  // nothing of the parent's (buffers, atexit handlers) may run twice
    }
    // With our copy of the write end closed, a child that dies early gives end of file at once;
    // otherwise poll would sit out its whole timeout.
    close(fds[1]);
    std::string got;
    pollfd wait{fds[0], POLLIN, 0};
    char buffer[256];
    // The longest line is 3 + 512 + 1 = 516 bytes, under the limit of 520, so a full answer is
    // never cut off. The timeout applies to each wait, not to the total.
    while (got.size() < kMaxRendererName + 8 && poll(&wait, 1, kProbeTimeoutMs) > 0) {
        const ssize_t n = read(fds[0], buffer, sizeof buffer);
        if (n <= 0) break;
        got.append(buffer, static_cast<size_t>(n));
        if (got.find('\n') != std::string::npos) break;
    }
    close(fds[0]);
    int status = 0;
    // Zero means the child is still running, perhaps hung in a driver. It is killed and then
    // waited for, so no zombie remains; an answer already read still counts.
    if (waitpid(child, &status, WNOHANG) == 0) {
        kill(child, SIGKILL);
        waitpid(child, &status, 0);
    }
    const size_t end = got.find('\n');
    // Only a complete line counts. "gl:\n" has its end at 3 and gives done with an empty name, so
    // Create still tries the accelerated renderer; a crash before the write leaves done false.
    if (got.rfind("gl:", 0) == 0 && end != std::string::npos) {
        probe.done = true;
        probe.glRenderer = got.substr(3, end - 3);
    }
#endif
    return probe;
}

RendererChoice::Outcome RendererChoice::Create(SDL_Window* window, bool headless, const Probe& probe) {
    Outcome out;
    const char* asked = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
    if (headless || (asked != nullptr && std::strcmp(asked, "software") == 0)) {
        CreateSoftware(window, out);
        out.reason = headless ? "headless" : "SDL_RENDER_DRIVER asks for it";
    } else if (probe.done && IsSoftwareRasteriser(probe.glRenderer)) {
        CreateSoftware(window, out);
        out.reason = "the accelerated renderer runs on " + probe.glRenderer + ", a software rasteriser";
    } else {
        SDL_Renderer* accelerated = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
        if (accelerated == nullptr) {
            out.reason = std::string("no accelerated renderer (") + SDL_GetError() + ")";
        } else {
            const std::string gl = GlRendererOf(accelerated);
            // Catches what the probe could not tell. A driver named by the user is kept even when
            // it rasterises in software.
            if (!gl.empty() && IsSoftwareRasteriser(gl) && asked == nullptr) {
                out.reason = "the accelerated renderer runs on " + gl + ", a software rasteriser";
                // The window must be free of this renderer before SDL can make another for it.
                SDL_DestroyRenderer(accelerated);
            } else {
                out.renderer = accelerated;
                out.reason = "hardware: " + NameOf(accelerated) + (gl.empty() ? "" : " on " + gl);
                out.presentReason = "the accelerated renderer presents its own frames";
                return out;
            }
        }
        CreateSoftware(window, out);
    }
    if (out.renderer == nullptr) out.reason += std::string("; no software renderer either (") + SDL_GetError() + ")";
    return out;
}

}  // namespace engine
