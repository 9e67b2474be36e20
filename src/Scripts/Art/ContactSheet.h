#pragma once

#include <string>
#include <vector>

struct SDL_Surface;

/// Rasterises every listed sprite onto one grid picture, one row band per group, so the whole art set can be
/// looked at (and compared against a reference) at once. Uses SDL_image's SVG loader and SDL's software
/// renderer only, so it runs headless.
class ContactSheet {
public:
    struct Options {
        std::string assetsDir;   ///< folder holding Sprites/ and Fonts/
        int cell = 64;           ///< size of one sprite's square, in pixels
        int columns = 20;        ///< sprites per row
        bool labels = true;      ///< group names above each band (needs Fonts/DejaVuSans.ttf)
    };

    /// Draws the sheet. Returns a new RGBA surface the caller frees, or nullptr (logged) when SDL fails.
    /// Every sprite that does not rasterise is drawn as a red cross and its name appended to `failures`.
    static SDL_Surface* Render(const Options& options, std::vector<std::string>* failures);

    /// Rasterises one SVG file to fit w x h (aspect kept). nullptr when the file is missing, does not parse
    /// or comes out fully transparent (which is how a truncated file shows).
    static SDL_Surface* Rasterise(const std::string& file, int w, int h);

    /// True when every pixel of the surface has zero alpha.
    static bool IsTransparent(SDL_Surface* surface);
};
