#pragma once

#include <string>
#include <vector>

struct SDL_Surface;

/// Draws every animated figure through the engine's rig runtime and render queue: each in the first pose of
/// its resting animation, then a strip of frames of one animation that shows it moving. Headless (software
/// renderer into a surface), so the sheet can be made on any machine and looked at as one picture.
class FigureSheet {
public:
    struct Options {
        std::string assetsDir;  ///< folder holding Rigs/, Sprites/ and Fonts/
        int cell = 150;         ///< pixels of one pose's square
        int frames = 6;         ///< frames of the moving strip
        int perRow = 2;         ///< figures side by side
        std::string only;       ///< when set, only figures whose name starts with it
        bool everyAnimation = false;  ///< one strip per animation of each figure instead of one per figure
    };

    /// A new RGBA surface the caller frees, or nullptr (logged) when SDL fails. Figures whose rig does not
    /// load are named in `failures` and left out.
    static SDL_Surface* Render(const Options& options, std::vector<std::string>* failures);
};
