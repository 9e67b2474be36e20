/*
 * Lays the listed sprites out on one surface in two passes: the first collects the bands and adds
 * up the sheet's size, the second paints them with a software renderer bound to that surface. Each
 * sprite goes through Rasterise, which answers an unreadable file, a failed parse and a blank
 * picture alike with nullptr, and Render turns that into a red cross and an entry in the failure
 * list. The caller owns the surfaces that Render and Rasterise return.
 */
#include "Scripts/Art/ContactSheet.h"

#include "Scripts/Art/SpriteNames.h"
#include "engine/core/Log.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <set>

namespace {

constexpr int GAP = 4;
constexpr int LABEL_HEIGHT = 20;
constexpr SDL_Color SHEET_COLOUR = {0xc4, 0xd2, 0xe4, 0xff};
constexpr SDL_Color CELL_COLOUR = {0xe8, 0xef, 0xf7, 0xff};
constexpr SDL_Color LABEL_COLOUR = {0x2a, 0x1e, 0x50, 0xff};

// Takes over `surface`: it is returned as it is or freed after the conversion, even when that
// fails and nullptr comes back.
SDL_Surface* ToRgba(SDL_Surface* surface) {
    if (surface == nullptr || surface->format->format == SDL_PIXELFORMAT_RGBA32) {
        return surface;
    }
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(surface);
    return converted;
}

void DrawCross(SDL_Renderer* renderer, const SDL_Rect& cell) {
    SDL_SetRenderDrawColor(renderer, 0xe0, 0x20, 0x20, 0xff);
    for (int d = -2; d <= 2; ++d) {
        SDL_RenderDrawLine(renderer, cell.x + d + 4, cell.y + 4, cell.x + cell.w - 4 + d, cell.y + cell.h - 4);
        SDL_RenderDrawLine(renderer, cell.x + cell.w - 4 + d, cell.y + 4, cell.x + d + 4, cell.y + cell.h - 4);
    }
}

} // namespace

bool ContactSheet::IsTransparent(SDL_Surface* surface) {
    if (surface == nullptr) {
        return true;
    }
    // Works on a copy in a known layout, so the caller's surface stays as it is; a failed copy
    // counts as transparent.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
    if (rgba == nullptr) {
        return true;
    }
    bool transparent = true;
    SDL_LockSurface(rgba);
    for (int y = 0; y < rgba->h && transparent; ++y) {
        // Rows are stepped by pitch, as they may be padded beyond w x 4 bytes. RGBA32 keeps the
        // bytes in R, G, B, A order on any machine, so alpha is byte 3 of each pixel.
        const Uint8* row = static_cast<const Uint8*>(rgba->pixels) + y * rgba->pitch;
        for (int x = 0; x < rgba->w; ++x) {
            if (row[x * 4 + 3] != 0) {
                transparent = false;
                break;
            }
        }
    }
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return transparent;
}

SDL_Surface* ContactSheet::Rasterise(const std::string& file, int w, int h) {
    SDL_RWops* rw = SDL_RWFromFile(file.c_str(), "rb");
    if (rw == nullptr) {
        return nullptr;
    }
    SDL_Surface* surface = ToRgba(IMG_LoadSizedSVG_RW(rw, w, h));
    // IMG_LoadSizedSVG_RW leaves the stream open, so it is closed here whether or not the load
    // worked.
    SDL_RWclose(rw);
    if (surface != nullptr && IsTransparent(surface)) {
        SDL_FreeSurface(surface);
        return nullptr;
    }
    return surface;
}

SDL_Surface* ContactSheet::Render(const Options& options, std::vector<std::string>* failures) {
    // The lower limits keep the cross's 4 pixel insets from passing each other and the column
    // count, a divisor below, from being zero.
    const int cell = std::max(8, options.cell);
    const int columns = std::max(1, options.columns);
    const int pitch = cell + GAP;

    // Each group starts a new band; a name already drawn in an earlier group is not drawn again.
    struct Band {
        std::string_view title;
        std::vector<std::string_view> names;
    };
    std::vector<Band> bands;
    std::set<std::string_view> seen;
    for (const SpriteNames::Group& group : SpriteNames::Groups()) {
        Band band{group.name, {}};
        for (const SpriteNames::Entry& entry : group.entries) {
            if (seen.insert(entry.name).second) {
                band.names.push_back(entry.name);
            }
        }
        if (!band.names.empty()) {
            bands.push_back(std::move(band));
        }
    }

    const int labelHeight = options.labels ? LABEL_HEIGHT : 0;
    int height = GAP;
    for (const Band& band : bands) {
        // Rounds up: 45 names in 20 columns give (45 + 19) / 20 = 3 rows. This sum must match the
        // way `y` advances while drawing, or the last bands fall off the sheet.
        const int rows = (static_cast<int>(band.names.size()) + columns - 1) / columns;
        height += labelHeight + rows * pitch + GAP;
    }
    const int width = GAP + columns * pitch;

    SDL_Surface* sheet = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (sheet == nullptr) {
        engine::Log::Error(std::string("ContactSheet: cannot create the sheet: ") + SDL_GetError());
        return nullptr;
    }
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(sheet);
    if (renderer == nullptr) {
        engine::Log::Error(std::string("ContactSheet: no software renderer: ") + SDL_GetError());
        SDL_FreeSurface(sheet);
        return nullptr;
    }
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer, SHEET_COLOUR.r, SHEET_COLOUR.g, SHEET_COLOUR.b, SHEET_COLOUR.a);
    SDL_RenderClear(renderer);

    // Starts SDL_ttf only if it is not running yet. If that or the font fails, the bands keep
    // their label strip but stay without text.
    const bool ttfStarted = options.labels && (TTF_WasInit() > 0 || TTF_Init() == 0);
    TTF_Font* font = nullptr;
    if (ttfStarted) {
        font = TTF_OpenFont((options.assetsDir + "/Fonts/DejaVuSans-Bold.ttf").c_str(), 13);
    }

    int y = GAP;
    for (const Band& band : bands) {
        if (options.labels) {
            if (font != nullptr) {
                SDL_Surface* text = TTF_RenderUTF8_Blended(font, std::string(band.title).c_str(), LABEL_COLOUR);
                if (text != nullptr) {
                    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, text);
                    SDL_Rect to{GAP + 2, y + (LABEL_HEIGHT - text->h) / 2, text->w, text->h};
                    SDL_RenderCopy(renderer, texture, nullptr, &to);
                    SDL_DestroyTexture(texture);
                    SDL_FreeSurface(text);
                }
            }
            y += labelHeight;
        }
        for (size_t i = 0; i < band.names.size(); ++i) {
            // With 64 pixel cells the pitch is 68, so in 20 columns index 21 lands in column 1,
            // row 1, at x = 4 + 68 = 72.
            const SDL_Rect box{GAP + static_cast<int>(i % columns) * pitch, y + static_cast<int>(i / columns) * pitch,
                               cell, cell};
            SDL_SetRenderDrawColor(renderer, CELL_COLOUR.r, CELL_COLOUR.g, CELL_COLOUR.b, CELL_COLOUR.a);
            SDL_RenderFillRect(renderer, &box);
            const std::string file = options.assetsDir + "/" + SpriteNames::FileOf(band.names[i]);
            SDL_Surface* picture = Rasterise(file, cell, cell);
            if (picture == nullptr) {
                DrawCross(renderer, box);
                if (failures != nullptr) {
                    failures->emplace_back(band.names[i]);
                }
                continue;
            }
            SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, picture);
            SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
            // The picture keeps its aspect and may be smaller than the cell: a 64 x 32 one is
            // moved down by 16 pixels.
            SDL_Rect to{box.x + (cell - picture->w) / 2, box.y + (cell - picture->h) / 2, picture->w, picture->h};
            SDL_RenderCopy(renderer, texture, nullptr, &to);
            SDL_DestroyTexture(texture);
            SDL_FreeSurface(picture);
        }
        const int rows = (static_cast<int>(band.names.size()) + columns - 1) / columns;
        y += rows * pitch + GAP;
    }

    if (font != nullptr) {
        TTF_CloseFont(font);
    }
    // SDL may queue draw calls; presenting flushes them into the sheet, so it comes before the
    // renderer is destroyed. The sheet itself outlives the renderer.
    SDL_RenderPresent(renderer);
    SDL_DestroyRenderer(renderer);
    return sheet;
}
