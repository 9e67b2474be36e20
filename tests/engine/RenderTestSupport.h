/*
 * Gives a test a surface it can draw on without a window and read back. SoftwareTarget ties an SDL
 * software renderer to a 32-bit surface: a test clears it, draws through Renderer(), then reads
 * one pixel or the whole picture, and both reads flush queued draws first. LogRecorder gathers log
 * text over its own lifetime, and Near compares colours with some slack.
 */
#pragma once
// Headless drawing for the presentation tests: an SDL software renderer on a plain surface.
#include <SDL.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/gfx/Bitmap.h"
#include "engine/gfx/ScreenCapture.h"

namespace engine::testing_support {

inline std::string RenderData(const std::string& name) { return std::string(PLINKORY_TEST_DATA_DIR) + "/render/" + name; }
inline std::string AnimData(const std::string& name) { return std::string(PLINKORY_TEST_DATA_DIR) + "/anim/" + name; }

class SoftwareTarget {
public:
    SoftwareTarget(int width, int height) {
        surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
        renderer_ = surface_ ? SDL_CreateSoftwareRenderer(surface_) : nullptr;
    }
    ~SoftwareTarget() {
        // The renderer draws into the surface, so it is destroyed before the surface is freed.
        if (renderer_) SDL_DestroyRenderer(renderer_);
        if (surface_) SDL_FreeSurface(surface_);
    }
    // Both handles are owned, so a copy would release them a second time.
    SoftwareTarget(const SoftwareTarget&) = delete;
    SoftwareTarget& operator=(const SoftwareTarget&) = delete;

    SDL_Renderer* Renderer() const { return renderer_; }
    SDL_Surface* Surface() const { return surface_; }
    void Clear(Uint8 r, Uint8 g, Uint8 b) {
        SDL_SetRenderDrawColor(renderer_, r, g, b, 255);
        SDL_RenderClear(renderer_);
    }
    /// Pixel at render coordinates (origin top-left).
    Rgba8 Pixel(int x, int y) {
        SDL_RenderFlush(renderer_);
        SDL_Rect one{x, y, 1, 1};
        Uint8 p[4] = {0, 0, 0, 0};
        // RGBA32 fixes the byte order, so p reads r, g, b, a on any machine.
        SDL_RenderReadPixels(renderer_, &one, SDL_PIXELFORMAT_RGBA32, p, 4);
        return {p[0], p[1], p[2], p[3]};
    }
    Bitmap Capture() {
        SDL_RenderFlush(renderer_);
        return ScreenCapture::ReadScreen(renderer_);
    }

private:
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
};

/// Collects log lines while alive.
class LogRecorder {
public:
    LogRecorder() {
        id_ = Log::AddListener([this](const LogEntry& e) { lines_.push_back(e.text); });
    }
    ~LogRecorder() { Log::RemoveListener(id_); }
    // Counts lines, not occurrences: a line holding `part` twice adds one.
    int Count(const std::string& part) const {
        int n = 0;
        for (const auto& line : lines_) n += line.find(part) != std::string::npos ? 1 : 0;
        return n;
    }
    const std::vector<std::string>& Lines() const { return lines_; }

private:
    int id_ = 0;
    std::vector<std::string> lines_;
};

// Alpha is not compared. With the default tolerance, 100 against 102 passes and 100 against 103
// fails.
inline bool Near(Rgba8 a, Rgba8 b, int tolerance = 2) {
    auto d = [](int x, int y) { return x > y ? x - y : y - x; };
    return d(a.r, b.r) <= tolerance && d(a.g, b.g) <= tolerance && d(a.b, b.b) <= tolerance;
}

}  // namespace engine::testing_support
