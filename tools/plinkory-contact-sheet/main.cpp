// Renders every sprite the game names onto one picture, to look at the whole art set and to refresh the
// reference image of the art tests:
//   plinkory-contact-sheet [--out FILE] [--cell N] [--columns N] [--assets DIR] [--no-labels]
// With --mock home|map|game it draws a preview of that screen from the same sprites instead.
#include "MockScreens.h"
#include "Scripts/Art/ContactSheet.h"
#include "engine/core/Log.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    ContactSheet::Options options;
    options.assetsDir = PLINKORY_ASSETS_DIR;
    std::string out = "contact-sheet.png";
    std::string mock;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const bool hasValue = i + 1 < argc;
        if (arg == "--out" && hasValue) {
            out = argv[++i];
        } else if (arg == "--cell" && hasValue) {
            options.cell = std::atoi(argv[++i]);
        } else if (arg == "--columns" && hasValue) {
            options.columns = std::atoi(argv[++i]);
        } else if (arg == "--assets" && hasValue) {
            options.assetsDir = argv[++i];
        } else if (arg == "--mock" && hasValue) {
            mock = argv[++i];
        } else if (arg == "--no-labels") {
            options.labels = false;
        } else {
            std::cerr << "usage: plinkory-contact-sheet [--out FILE] [--cell N] [--columns N] [--assets DIR]"
                         " [--no-labels] [--mock home|map|game]\n";
            return 2;
        }
    }
    // No window is ever opened: the sheet is drawn by the software renderer into a surface.
    SDL_setenv("SDL_VIDEODRIVER", "dummy", 0);
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        engine::Log::Error(std::string("plinkory-contact-sheet: SDL_Init failed: ") + SDL_GetError());
        return 1;
    }
    std::vector<std::string> failures;
    SDL_Surface* sheet = mock.empty() ? ContactSheet::Render(options, &failures)
                                      : MockScreens::Render(mock, options.assetsDir);
    if (sheet == nullptr) {
        SDL_Quit();
        return 1;
    }
    const bool saved = IMG_SavePNG(sheet, out.c_str()) == 0;
    if (!saved) {
        engine::Log::Error("plinkory-contact-sheet: cannot write " + out + ": " + IMG_GetError());
    }
    std::cout << out << ": " << sheet->w << " x " << sheet->h << ", " << failures.size() << " sprites failed\n";
    for (const std::string& name : failures) {
        std::cout << "  failed: " << name << "\n";
    }
    SDL_FreeSurface(sheet);
    SDL_Quit();
    return saved && failures.empty() ? 0 : 1;
}
