#pragma once
// Reads what the renderer has drawn this frame (call before present) into an image.
#include <string>

#include "engine/gfx/GfxMath.h"
#include "engine/gfx/Bitmap.h"

struct SDL_Renderer;

namespace engine {

class ScreenCapture {
public:
    /// Pixels of `screenRect` (screen pixels, origin bottom-left; x, y, width and height cut to whole numbers)
    /// into an image of (width + 2·border) × (height + 2·border), the rectangle's lower-left corner at
    /// (border, border) and the margin left transparent black. Parts of the rectangle outside the screen also
    /// stay transparent black. Opaque pixels otherwise.
    static Bitmap ReadPixels(SDL_Renderer* renderer, const Rect& screenRect, int border = 0);
    /// The whole output.
    static Bitmap ReadScreen(SDL_Renderer* renderer);
    /// The whole output as a PNG file; false (logged) on failure.
    static bool SaveScreenPng(SDL_Renderer* renderer, const std::string& path);
};

}  // namespace engine
