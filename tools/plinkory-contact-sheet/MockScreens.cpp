/*
 * Paints three fixed preview pictures, a game board, a home page and a map, by placing sprites and
 * text at hard-coded pixel positions. Render makes a surface and a software renderer that writes
 * straight into it, wraps the renderer in a Canvas and hands that to the one function the screen
 * name selects. Nothing is sorted: each call paints over the earlier ones, so the order of lines
 * is the order of layers. A sprite or font that cannot be loaded is left out and the rest is still
 * drawn.
 */
#include "MockScreens.h"

#include "Scripts/Art/ContactSheet.h"
#include "Scripts/Art/SpriteNames.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>

#include <cmath>
#include <string>

namespace {

// All positions below are pixels on this fixed canvas, so changing its size means laying the three
// screens out again.
constexpr int W = 540;
constexpr int H = 960;

// Borrows the renderer, which must outlive it, and keeps no textures or fonts between calls: each
// call loads, draws and frees its own. That is slow but leaves nothing to release before Render
// destroys the renderer.
class Canvas {
public:
    Canvas(SDL_Renderer* renderer, std::string assets) : renderer_(renderer), assets_(std::move(assets)) {}

    // Draws a sprite fitted into the box (aspect kept, centred), optionally tinted.
    void Draw(std::string_view name, int x, int y, int w, int h, SDL_Color tint = {255, 255, 255, 255}) {
        SDL_Surface* picture = ContactSheet::Rasterise(assets_ + "/" + SpriteNames::FileOf(name), w, h);
        if (picture == nullptr) {
            return;
        }
        SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, picture);
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        // The tint multiplies the picture's channels, so white leaves it unchanged; a red of 150
        // turns a channel value of 200 into about 117.
        SDL_SetTextureColorMod(texture, tint.r, tint.g, tint.b);
        SDL_SetTextureAlphaMod(texture, tint.a);
        // The fitted picture can be smaller than the box on one side, and the spare room is split
        // evenly: 80 wide in a box of 92 starts 6 pixels in.
        SDL_Rect to{x + (w - picture->w) / 2, y + (h - picture->h) / 2, picture->w, picture->h};
        SDL_RenderCopy(renderer_, texture, nullptr, &to);
        SDL_DestroyTexture(texture);
        SDL_FreeSurface(picture);
    }

    void Centre(std::string_view name, int cx, int cy, int size) { Draw(name, cx - size / 2, cy - size / 2, size, size); }

    // Outlined text centred on (cx, cy) in one of the packaged fonts.
    void Text(const std::string& text, const char* fontFile, int size, int cx, int cy, SDL_Color colour,
              SDL_Color outline = {42, 24, 72, 255}) {
        TTF_Font* font = TTF_OpenFont((assets_ + "/Fonts/" + fontFile).c_str(), size);
        if (font == nullptr) {
            return;
        }
        // The outline thickness follows the font size but stays at 2 or more: size 56 gives 5,
        // size 26 gives 2. It is a state of the font, so it must be set back to 0 before the fill
        // is rendered.
        TTF_SetFontOutline(font, std::max(2, size / 10));
        SDL_Surface* back = TTF_RenderUTF8_Blended(font, text.c_str(), outline);
        TTF_SetFontOutline(font, 0);
        SDL_Surface* front = TTF_RenderUTF8_Blended(font, text.c_str(), colour);
        const int o = std::max(2, size / 10);
        // The outline goes first so that the fill covers its middle. The outlined surface is
        // larger by o on each side; in the position below the two uses of dx cancel out, so both
        // surfaces end up centred on the same point and the outline shows evenly around the
        // letters.
        for (auto [surface, dx] : {std::pair{back, -o}, std::pair{front, 0}}) {
            if (surface == nullptr) {
                continue;
            }
            SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, surface);
            SDL_Rect to{cx - (surface->w + 2 * dx) / 2 + dx, cy - (surface->h + 2 * dx) / 2 + dx, surface->w,
                        surface->h};
            SDL_RenderCopy(renderer_, texture, nullptr, &to);
            SDL_DestroyTexture(texture);
            SDL_FreeSurface(surface);
        }
        TTF_CloseFont(font);
    }

private:
    SDL_Renderer* renderer_;
    std::string assets_;
};

// Codes start at 1, so code 1 is the first sprite; the modulo wraps codes above 10. A code of 0
// would index before the table, which is why the board passes only the digits 1 to 9.
std::string_view Colour(int code) { return SpriteNames::BUBBLE_SPRITES[(code - 1) % 10]; }

void Game(Canvas& c) {
    const auto& look = SpriteNames::REGION_LOOKS[0];
    c.Draw(look.topBgName, 0, 0, W, H);
    // Both wall boxes are 40 wide and hang 14 pixels over their side of the canvas, so the two
    // sides match.
    c.Draw("Game/Wall", -14, 120, 40, 720, {150, 200, 255, 255});
    c.Draw("Game/Wall", W - 26, 120, 40, 720, {150, 200, 255, 255});
    // The board: offset rows of bubbles with a few special kinds among them.
    const int d = 48;
    // One character is one cell: digits are plain colours, letters and signs are the special kinds
    // handled below, and a space matches no branch and leaves a hole.
    const char* rows[] = {"12345123451", "5544332211", "11ss22ff333", "4R444r5551", "3322b11522", "1c1  2+2 5",
                          "66 7 - 4 3"};
    // The 7 must equal the number of strings in rows.
    for (int r = 0; r < 7; ++r) {
        const std::string row = rows[r];
        const int offset = (r % 2) ? d / 2 : 0;
        for (size_t i = 0; i < row.size(); ++i) {
            const int x = 24 + offset + static_cast<int>(i) * d - 2;
            // Rows are 42 apart while bubbles are 48 high, so each row nests into the gaps of the
            // one above, helped by the half-bubble shift of odd rows. The R in row 3, column 1
            // lands at x = 24 + 24 + 48 - 2 = 94, y = 140 + 126 = 266.
            const int y = 140 + r * (d - 6);
            const char k = row[i];
            if (k >= '1' && k <= '9') {
                c.Draw(Colour(k - '0'), x, y, d, d);
            } else if (k == 's') {
                c.Draw("Bubbles/Stone", x, y, d, d);
            } else if (k == 'f') {
                c.Draw("Bubbles/Blue", x, y, d, d);
                // The cover is 4 pixels larger than the bubble and starts 2 pixels earlier, so it
                // overlaps the edge equally all round.
                c.Draw(SpriteNames::FROST_COVER, x - 2, y - 2, d + 4, d + 4);
            } else if (k == 'R' || k == 'r') {
                c.Draw(SpriteNames::BUBBLE_RING_SPRITES[k == 'R' ? 1 : 3], x, y, d, d);
                c.Draw("Icons/BabyBirds/BirdyPink", x + 6, y + 6, d - 12, d - 12);
            } else if (k == 'b') {
                c.Draw("Bubbles/Iron", x, y, d, d);
            } else if (k == 'c') {
                c.Draw(SpriteNames::CHANGING_BUBBLE_SPRITES[5], x, y, d, d);
            } else if (k == '+' || k == '-') {
                c.Draw(SpriteNames::BLANK_BUBBLE_SPRITES[k == '+' ? 6 : 4], x, y, d, d);
                // The sign is 36 pixels in a 48 pixel bubble; starting 4 down instead of 6 puts
                // its centre 2 pixels above the bubble's.
                c.Draw(k == '+' ? SpriteNames::PLUS_ONE_SIGN : SpriteNames::MINUS_ONE_SIGN, x + 6, y + 4, d - 12,
                       d - 12);
            }
        }
    }
    // Painted after the board because the panel's box reaches down to 150 while the first row
    // starts at 140.
    c.Draw("Game/HUD/TopPanel", 0, 0, W, 150);
    c.Draw("Game/HUD/ScoreBar", 40, 58, 300, 34);
    c.Draw("Game/HUD/ScoreBarFill", 40, 58, 190, 34);
    c.Draw("Game/HUD/StarFlag", 150, 26, 36, 50);
    c.Draw("Game/HUD/StarFlagEmpty", 230, 26, 36, 50);
    c.Draw("Game/HUD/StarFlagEmpty", 300, 26, 36, 50);
    c.Text("12 450", "ComicNeue-Bold.otf", 26, 190, 110, {255, 255, 255, 255});
    c.Draw("Game/HUD/ShotCounter", 404, 16, 92, 92);
    c.Text("24", "Comfortaa-Bold.ttf", 40, 450, 60, {255, 255, 255, 255}, {11, 58, 142, 255});
    // Aim line from the loaded bubble.
    for (int i = 1; i < 16; ++i) {
        // Each dot is 7 left and 28 up from the last, about 29 pixels apart, from (263, 772) to
        // (165, 380).
        c.Centre(SpriteNames::AIM_DOT_SPRITES[3], 270 - i * 7, 800 - i * 28, 14);
    }
    c.Draw("CharacterUI/Players/Fox", 10, 720, 170, 220);
    c.Draw("Game/Launcher", 180, 800, 180, 124);
    // The loaded bubble must follow the launcher, and the next one its slot, or they would be
    // hidden behind them.
    c.Draw("Bubbles/Blue", 246, 780, 52, 52);
    c.Draw("Game/LauncherSlot", 360, 868, 90, 56);
    c.Draw("Bubbles/Pink", 386, 846, 40, 40);
    c.Draw("Game/SwapArrows", 322, 818, 52, 40);
    c.Draw("Boosters/Buttons/Bomb", 460, 760, 70, 70);
    c.Draw("Boosters/Buttons/Magic", 460, 840, 70, 70);
}

void Home(Canvas& c) {
    c.Draw("Home/Background", 0, 0, W, H);
    c.Draw("UI/Counter", 20, 24, 200, 64);
    c.Draw("Icons/Life", 14, 22, 68, 68);
    // The number sits 20 pixels right of the counter's middle, because the icon covers the
    // counter's left end.
    c.Text("5", "Comfortaa-Bold.ttf", 30, 140, 56, {255, 255, 255, 255});
    c.Draw("UI/Counter", 320, 24, 200, 64);
    c.Draw("Icons/Gem", 314, 22, 68, 68);
    c.Text("250", "Comfortaa-Bold.ttf", 30, 446, 56, {255, 255, 255, 255});
    c.Draw("Home/Logo", 20, 120, 500, 230);
    c.Draw("Effects/Rays", 150, 430, 240, 240);
    c.Draw("Bubbles/Magic", 220, 490, 100, 100);
    c.Draw("UI/Buttons/Green", 130, 650, 280, 114);
    // The button's box is centred at y = 707; the text is put 11 pixels higher.
    c.Text("Play", "Lobster-Regular.otf", 56, 270, 696, {255, 255, 255, 255}, {19, 90, 12, 255});
    c.Draw("UI/Buttons/RoundBlue", 70, 800, 96, 96);
    c.Draw("Icons/Settings", 90, 816, 56, 56);
    c.Draw("UI/Buttons/RoundOrange", 222, 800, 96, 96);
    c.Draw("Icons/Shop", 240, 816, 60, 60);
    c.Draw("UI/Buttons/RoundPurple", 374, 800, 96, 96);
    c.Draw("Icons/Leaderboard", 392, 814, 60, 60);
}

void Map(Canvas& c) {
    const auto& look = SpriteNames::REGION_LOOKS[0];
    // The bottom half of the region's section: its 1920-high picture drawn 540 wide, shifted up by 960.
    c.Draw(look.mapBackground, 0, -960, W, 1920);
    c.Draw("Map/Decor/Cloud-1", 300, 40, 220, 110);
    // Turns a screen height into the path's x. The value y + 960 is the height in the full
    // picture, and the sine runs on the distance from its bottom, one wave per 960 pixels, so x
    // swings between 130 and 410. Level 1 at y = 900 is 60 above the bottom: 270 + 140 * sin(22.5
    // degrees), cut to 323.
    auto pathX = [](double y) { return 270 + 140 * std::sin(2 * M_PI * (1920 - (y + 960)) / 960.0); };
    for (int i = 0; i < 10; ++i) {
        const int y = 900 - i * 96;
        const int x = static_cast<int>(pathX(y));
        const int level = i + 1;
        std::string state = level < 6 ? "Unlocked" : (level == 6 ? "Current" : "Locked");
        const std::string button = "Map/LevelButtons/" + std::string(look.levelButton) + "/" + state;
        // The box takes the place of the level's button, so the number and stars are skipped as
        // well.
        if (level == 8) {
            c.Centre("Map/TreasureBox/Locked", x, y - 10, 100);
            continue;
        }
        c.Centre(button, x, y, level == 6 ? 96 : 84);
        if (level <= 6) {
            c.Text(std::to_string(level), "Comfortaa-Bold.ttf", 30, x, y - 4, {255, 255, 255, 255}, {11, 52, 112, 255});
        }
        if (level < 6) {
            // Gives levels 1 to 5 the pictures 2, 3, 1, 2, 3, so that all three star pictures
            // appear.
            c.Centre("Map/LevelStars/Stars-" + std::to_string(level % 3 + 1), x, y + 40, 72);
        }
        if (level == 6) {
            // The marker ends 40 pixels above the button's centre, and the fox is drawn after it
            // to show on top.
            c.Draw("Map/Marker", x - 34, y - 130, 68, 90);
            c.Draw("Icons/Characters/Fox", x - 26, y - 124, 52, 52);
        }
    }
    c.Draw("UI/Buttons/RoundPurple", 14, 860, 84, 84);
    c.Draw("Map/Icons/SpinWheel", 24, 868, 64, 64);
    c.Draw("UI/Buttons/RoundGreen", 442, 860, 84, 84);
    c.Draw("Map/Icons/Quest", 454, 870, 60, 60);
}

} // namespace

// The caller owns the returned surface and frees it with SDL_FreeSurface.
SDL_Surface* MockScreens::Render(const std::string& screen, const std::string& assetsDir) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, W, H, 32, SDL_PIXELFORMAT_RGBA32);
    if (surface == nullptr) {
        return nullptr;
    }
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    if (renderer == nullptr) {
        SDL_FreeSurface(surface);
        return nullptr;
    }
    // SDL_ttf is started once and left running for later calls. If it fails to start, no font
    // opens and the screen is drawn without text.
    if (TTF_WasInit() == 0) {
        TTF_Init();
    }
    // Opaque black, so places without art are black and not transparent.
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    Canvas canvas(renderer, assetsDir);
    bool known = true;
    if (screen == "game") {
        Game(canvas);
    } else if (screen == "home") {
        Home(canvas);
    } else if (screen == "map") {
        Map(canvas);
    } else {
        known = false;
    }
    // SDL may hold drawing commands back; presenting carries them out, so it comes before the
    // renderer is destroyed and the surface is used.
    SDL_RenderPresent(renderer);
    SDL_DestroyRenderer(renderer);
    // The renderer draws into this surface, so the surface is freed only after the renderer is
    // gone.
    if (!known) {
        SDL_FreeSurface(surface);
        return nullptr;
    }
    return surface;
}
