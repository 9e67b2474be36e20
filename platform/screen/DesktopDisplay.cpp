/*
 * Measures the drawable area through SDL, asking the renderer first and the window second.
 */
#include "platform/screen/DesktopDisplay.h"

#include <SDL2/SDL.h>

#include "engine/app/App.h"

namespace platform {

Display::PixelSize DesktopDisplay::Size() const {
    PixelSize size;
    if (SDL_Renderer* renderer = engine::App::Renderer()) {
        if (SDL_GetRendererOutputSize(renderer, &size.width, &size.height) == 0) return size;
        // Clears anything the failed call wrote, so (0, 0) remains when there is no window.
        size = {};
    }
    if (SDL_Window* window = engine::App::Window()) SDL_GetWindowSize(window, &size.width, &size.height);
    return size;
}

}  // namespace platform
