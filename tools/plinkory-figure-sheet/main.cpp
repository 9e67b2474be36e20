// Renders every animated figure through the rig runtime onto one picture, to look at them all at once:
//   plinkory-figure-sheet [--out FILE] [--cell N] [--frames N] [--per-row N] [--only PREFIX] [--every-animation]
//                         [--assets DIR]
// The part sprites and rigs are written by figgen/main.py next to this file.
#include "FigureSheet.h"
#include "engine/core/Log.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    FigureSheet::Options options;
    options.assetsDir = PLINKORY_ASSETS_DIR;
    std::string out = "figure-sheet.png";
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const bool hasValue = i + 1 < argc;
        if (arg == "--out" && hasValue) {
            out = argv[++i];
        } else if (arg == "--cell" && hasValue) {
            options.cell = std::atoi(argv[++i]);
        } else if (arg == "--frames" && hasValue) {
            options.frames = std::atoi(argv[++i]);
        } else if (arg == "--per-row" && hasValue) {
            options.perRow = std::atoi(argv[++i]);
        } else if (arg == "--every-animation") {
            options.everyAnimation = true;
        } else if (arg == "--only" && hasValue) {
            options.only = argv[++i];
        } else if (arg == "--assets" && hasValue) {
            options.assetsDir = argv[++i];
        } else {
            std::cerr << "usage: plinkory-figure-sheet [--out FILE] [--cell N] [--frames N] [--per-row N]"
                         " [--only PREFIX] [--every-animation] [--assets DIR]\n";
            return 2;
        }
    }
    // No window is ever opened: the sheet is drawn by the software renderer into a surface.
    SDL_setenv("SDL_VIDEODRIVER", "dummy", 0);
    // Rotated and squashed parts are resampled; nearest-neighbour would fray their outlines.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        engine::Log::Error(std::string("plinkory-figure-sheet: SDL_Init failed: ") + SDL_GetError());
        return 1;
    }
    std::vector<std::string> failures;
    SDL_Surface* sheet = FigureSheet::Render(options, &failures);
    if (sheet == nullptr) {
        SDL_Quit();
        return 1;
    }
    const bool saved = IMG_SavePNG(sheet, out.c_str()) == 0;
    if (!saved) engine::Log::Error("plinkory-figure-sheet: cannot write " + out + ": " + IMG_GetError());
    std::cout << out << ": " << sheet->w << " x " << sheet->h << ", " << failures.size() << " failures\n";
    for (const std::string& name : failures) std::cout << "  failed: " << name << "\n";
    SDL_FreeSurface(sheet);
    SDL_Quit();
    return saved && failures.empty() ? 0 : 1;
}
