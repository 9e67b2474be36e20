/*
 * Copies rendered pixels back from SDL into a Bitmap. Whole-screen capture is a borderless
 * rectangle read over the renderer's output size, and saving encodes that result as PNG.
 * Rectangles count y upwards while SDL and the image count rows downwards, so the read flips the
 * position but copies rows in order.
 */
#include "engine/gfx/ScreenCapture.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/Log.h"

namespace engine {
namespace {

bool OutputSize(SDL_Renderer* renderer, int& w, int& h) {
    if (!renderer || SDL_GetRendererOutputSize(renderer, &w, &h) != 0) return false;
    return w > 0 && h > 0;
}

}  // namespace

Bitmap ScreenCapture::ReadPixels(SDL_Renderer* renderer, const Rect& screenRect, int border) {
    border = std::max(0, border);
    // Floor, not a plain cast, keeps negative origins moving the same way: -0.5 becomes -1, where
    // a cast would give 0.
    const int x = static_cast<int>(std::floor(screenRect.x));
    const int y = static_cast<int>(std::floor(screenRect.y));
    const int w = std::max(0, static_cast<int>(screenRect.width));
    const int h = std::max(0, static_cast<int>(screenRect.height));
    Bitmap image(w + 2 * border, h + 2 * border);
    int screenW = 0, screenH = 0;
    if (!OutputSize(renderer, screenW, screenH) || w == 0 || h == 0) return image;
    // Clip to the screen; convert the bottom-left rectangle to SDL's top-left rows.
    const int x0 = std::max(0, x), x1 = std::min(screenW, x + w);
    const int y0 = std::max(0, y), y1 = std::min(screenH, y + h);
    if (x0 >= x1 || y0 >= y1) return image;
    // With screenH 720, y 100 and h 50, y1 is 150 and SDL's first row is 570.
    SDL_Rect area{x0, screenH - y1, x1 - x0, y1 - y0};
    std::vector<uint8_t> pixels(static_cast<size_t>(area.w) * area.h * 4);
    // RGBA32 fixes byte order, so p[0] is red on either endianness; rows are packed without
    // padding, as the index below assumes.
    if (SDL_RenderReadPixels(renderer, &area, SDL_PIXELFORMAT_RGBA32, pixels.data(), area.w * 4) != 0) {
        Log::Error(std::string("Screen capture failed: ") + SDL_GetError());
        return image;
    }
    // Bitmap rows run from the top: the rectangle's top row (screen y1 - 1) lands at image row border + (y+h - y1).
    for (int row = 0; row < area.h; ++row) {
        // Rows cut off above the screen leave a gap: y 700, h 50, screenH 720 and border 2 start
        // at row 32.
        const int imageRow = border + (y + h - y1) + row;
        const int imageCol = border + (x0 - x);
        for (int col = 0; col < area.w; ++col) {
            const uint8_t* p = &pixels[(static_cast<size_t>(row) * area.w + col) * 4];
            image.Set(imageCol + col, imageRow, {p[0], p[1], p[2], 255});
        }
    }
    return image;
}

Bitmap ScreenCapture::ReadScreen(SDL_Renderer* renderer) {
    int w = 0, h = 0;
    if (!OutputSize(renderer, w, h)) return {};
    return ReadPixels(renderer, Rect{0.0f, 0.0f, static_cast<float>(w), static_cast<float>(h)}, 0);
}

bool ScreenCapture::SaveScreenPng(SDL_Renderer* renderer, const std::string& path) {
    const Bitmap image = ReadScreen(renderer);
    if (image.Empty()) {
        Log::Error("Screen capture: no output to save to " + path);
        return false;
    }
    return image.SavePng(path);
}

}  // namespace engine
