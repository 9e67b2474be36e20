/*
 * Draws five stacked charts into one off-screen surface and saves it as a PNG. Save first indexes
 * the built levels by design number and gives up if one of the 4000 is missing, since the later
 * loops read that index without checking. A Panel turns a level and a value into pixels, Frame
 * draws its grid and labels, and dots and mean lines go on top, so the order of calls decides what
 * covers what. Panels take their top from the one above, so moving one shifts those below it.
 */
#include "DifficultyPlot.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

#include "Orbline/Scripts/Gameplay/LevelGen/LevelBuilder.h"

namespace {

constexpr int WIDTH = 1400;
constexpr int PANEL = 250;
constexpr int LEFT = 70;
constexpr int RIGHT = 20;
constexpr int TOP = 40;
constexpr int GAP = 40;
constexpr int LEVELS = 4000;
constexpr int MAP_LEVELS = 20000;
// Comes to 40 + 1250 + 160 + 80 = 1530 pixels. The last 80 hold the extra offsets in the panel
// tops (10, 10 and 20) and the level numbers under the lowest panel, which ends at 1490.
constexpr int HEIGHT = TOP + 5 * PANEL + 4 * GAP + 80;
/// The close-up panel shows the first levels one by one.
constexpr int CLOSE_UP = 200;

struct Colour {
    Uint8 r, g, b;
};
constexpr Colour INK{40, 40, 40};
constexpr Colour GRID{225, 225, 225};
constexpr Colour DOTS{150, 170, 215};
constexpr Colour DRAGON{230, 120, 40};
constexpr Colour WITCH{150, 40, 160};
constexpr Colour LINE{20, 60, 160};
constexpr Colour SHOTS{200, 40, 40};
constexpr Colour BALLS{30, 140, 60};
constexpr Colour BIRDS{200, 150, 0};

// Borrows the renderer and the font; Save creates both and releases them after the last drawing
// call. The font may be null.
class Canvas {
public:
    Canvas(SDL_Renderer* renderer, TTF_Font* font) : renderer(renderer), font(font) {}

    void Ink(Colour c) { SDL_SetRenderDrawColor(renderer, c.r, c.g, c.b, 255); }
    void Line(int x0, int y0, int x1, int y1, Colour c) {
        Ink(c);
        SDL_RenderDrawLine(renderer, x0, y0, x1, y1);
    }
    // The square is centred by integer halves: size 3 covers x-1 to x+1, size 4 covers x-2 to x+1.
    void Dot(int x, int y, Colour c, int size = 1) {
        Ink(c);
        SDL_Rect r{x - size / 2, y - size / 2, size, size};
        SDL_RenderFillRect(renderer, &r);
    }
    // `x` is the left edge of the text, or its right edge when `right` is set; `y` is its top.
    void Text(const std::string& text, int x, int y, Colour c, bool right = false) {
        // Without a font the labels are dropped and the curves are still drawn, so a font that
        // does not open does not stop the picture.
        if (font == nullptr || text.empty()) return;
        SDL_Surface* surface = TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{c.r, c.g, c.b, 255});
        if (surface == nullptr) return;
        SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, surface);
        SDL_Rect at{right ? x - surface->w : x, y, surface->w, surface->h};
        SDL_RenderCopy(renderer, texture, nullptr, &at);
        SDL_DestroyTexture(texture);
        SDL_FreeSurface(surface);
    }

private:
    SDL_Renderer* renderer;
    TTF_Font* font;
};

// One chart's place and scale. `levels` must be above 1 and `high` above `low`, because both
// differences are divisors.
struct Panel {
    int top;
    double low;
    double high;
    int levels = LEVELS;
    // Level 1 falls on LEFT and the last level on WIDTH - RIGHT. Multiplying before dividing keeps
    // the integer result fine: level 2000 of 4000 gives 70 + 1310 * 1999 / 3999 = 724.
    int X(int level) const { return LEFT + (WIDTH - LEFT - RIGHT) * (level - 1) / (levels - 1); }
    // Values outside the range are held at the panel's edge, so an outlier shows as a point on the
    // border and never runs into the next panel. On a scale of 0 to 1.2, 0.6 lands 125 pixels
    // below the top.
    int Y(double value) const {
        const double t = std::clamp((value - low) / (high - low), 0.0, 1.0);
        return top + PANEL - static_cast<int>(std::lround(t * PANEL));
    }
};

void Frame(Canvas& canvas, const Panel& panel, const std::string& title, double step) {
    // The small tolerance keeps the top grid line when repeated adding of a step such as 0.2 ends
    // a hair above `high`.
    for (double v = panel.low; v <= panel.high + 1e-9; v += step) {
        canvas.Line(LEFT, panel.Y(v), WIDTH - RIGHT, panel.Y(v), GRID);
        char label[16];
        std::snprintf(label, sizeof label, step < 1.0 ? "%.1f" : "%.0f", v);
        canvas.Text(label, LEFT - 6, panel.Y(v) - 8, INK, true);
    }
    // The tick spacing is chosen by the panel's level count; a panel with a new count gets a line
    // every 20 levels. The loops in Save that print the level numbers repeat these steps and must
    // change with them.
    const int tick = panel.levels == MAP_LEVELS ? 2000 : panel.levels == LEVELS ? 500 : 20;
    for (int level = tick; level <= panel.levels; level += tick)
        canvas.Line(panel.X(level), panel.top, panel.X(level), panel.top + PANEL, GRID);
    canvas.Line(LEFT, panel.top, LEFT, panel.top + PANEL, INK);
    canvas.Line(LEFT, panel.top + PANEL, WIDTH - RIGHT, panel.top + PANEL, INK);
    canvas.Text(title, LEFT + 8, panel.top - 22, INK);
}

/// A running mean over `window` levels of a per-level value, as a line.
void Mean(Canvas& canvas, const Panel& panel, const std::vector<const BuiltLevel*>& byLevel, int window,
          const std::function<double(const BuiltLevel&)>& value, Colour colour) {
    // Negative means there is no earlier point yet, so the first mean only sets the start of the
    // line.
    int lastX = -1, lastY = -1;
    // Runs to LEVELS whatever the panel's own count is, so it suits only panels with the default
    // `levels`. `byLevel` must have no null from 1 to LEVELS.
    for (int level = 1; level <= LEVELS; level += 5) {
        double sum = 0.0;
        int n = 0;
        // The window is cut off at both ends and divided by the levels really summed: with 40,
        // level 1 averages levels 1 to 21 and level 100 averages 80 to 120.
        for (int l = std::max(1, level - window / 2); l <= std::min(LEVELS, level + window / 2); ++l) {
            sum += value(*byLevel[static_cast<size_t>(l)]);
            ++n;
        }
        const int x = panel.X(level), y = panel.Y(sum / n);
        if (lastX >= 0) canvas.Line(lastX, lastY, x, y, colour);
        lastX = x;
        lastY = y;
    }
}

}  // namespace

bool DifficultyPlot::Save(const std::filesystem::path& path, const std::vector<BuiltLevel>& levels,
                          const std::vector<int>& designOf) {
    // Index 0 is unused, so the whole map needs 20001 entries.
    if (static_cast<int>(designOf.size()) <= MAP_LEVELS) return false;
    // Points into `levels`, which must stay unchanged while drawing. Slot 0 stays null, so a level
    // number is its own index.
    std::vector<const BuiltLevel*> byLevel(LEVELS + 1, nullptr);
    for (const BuiltLevel& level : levels)
        if (!level.plan.secondAttack && !level.plan.bonus && level.plan.design >= 1 && level.plan.design <= LEVELS)
            byLevel[static_cast<size_t>(level.plan.design)] = &level;
    for (int l = 1; l <= LEVELS; ++l)
        if (byLevel[static_cast<size_t>(l)] == nullptr) return false;

    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, WIDTH, HEIGHT, 32, SDL_PIXELFORMAT_RGBA32);
    if (surface == nullptr) return false;
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    const bool ttf = TTF_Init() == 0;
    const std::string fontPath = std::string(PLINKORY_ASSETS_DIR) + "/Fonts/DejaVuSans.ttf";
    TTF_Font* font = ttf ? TTF_OpenFont(fontPath.c_str(), 14) : nullptr;
    Canvas canvas(renderer, font);
    SDL_SetRenderDrawColor(renderer, 255, 255, 255, 255);
    SDL_RenderClear(renderer);

    canvas.Text("Plinkory levels 1 - 4000: the difficulty curve", LEFT, 8, INK);
    const Panel difficulty{TOP + 10, 0.0, 1.2};
    Frame(canvas, difficulty,
          "planned difficulty (dots: levels; orange: dragon levels, purple: witch levels; line: mean over 40)", 0.2);
    for (int l = 1; l <= LEVELS; ++l) {
        const LevelPlan& plan = byLevel[static_cast<size_t>(l)]->plan;
        // Witch is tested before dragon, so a level with both flags is purple; the dot's size
        // still follows the dragon flag.
        const Colour c = plan.witch ? WITCH : plan.dragon ? DRAGON : DOTS;
        canvas.Dot(difficulty.X(l), difficulty.Y(plan.difficulty), c, plan.dragon ? 3 : 2);
    }
    Mean(canvas, difficulty, byLevel, 40, [](const BuiltLevel& b) { return b.plan.difficulty; }, LINE);

    // Scaled to the running means, so that a few generous levels do not flatten the curves.
    double most = 10.0;
    // Takes the highest mean of Balls over separate blocks of 40 levels, and never less than 10,
    // so the scale cannot collapse to nothing.
    for (int l = 1; l <= LEVELS; l += 40) {
        double sum = 0.0;
        for (int k = l; k < l + 40 && k <= LEVELS; ++k) sum += byLevel[static_cast<size_t>(k)]->balls;
        most = std::max(most, sum / std::min(40, LEVELS - l + 1));
    }
    // A quarter of headroom, because the sliding means can rise above the block means, then
    // rounded up to a full grid step: 33 gives 41.25 and so 50.
    const Panel shots{difficulty.top + PANEL + GAP, 0.0, std::ceil(most * 1.25 / 10.0) * 10.0};
    Frame(canvas, shots, "shots: the level's Balls (green) and the solver's shots used (red), mean over 40", 10.0);
    Mean(canvas, shots, byLevel, 40, [](const BuiltLevel& b) { return b.balls; }, BALLS);
    Mean(canvas, shots, byLevel, 40, [](const BuiltLevel& b) { return b.averageShots; }, SHOTS);

    // A fixed scale: a mean above 25 would be drawn along the top edge.
    const Panel size{shots.top + PANEL + GAP, 0.0, 25.0};
    Frame(canvas, size, "rows (blue), colours (purple) and birds (yellow), mean over 40", 5.0);
    Mean(canvas, size, byLevel, 40, [](const BuiltLevel& b) { return b.layout.MapSizeY(); }, LINE);
    Mean(canvas, size, byLevel, 40, [](const BuiltLevel& b) { return static_cast<double>(b.plan.palette.size()); },
         WITCH);
    Mean(canvas, size, byLevel, 40, [](const BuiltLevel& b) { return b.birds; }, BIRDS);
    // The three panels down to here share one horizontal scale, so the numbers are printed once,
    // under the lowest of them.
    for (int level = 500; level <= LEVELS; level += 500)
        canvas.Text(std::to_string(level), size.X(level), size.top + PANEL + 6, INK, true);

    // Close up: every level of the first regions, where the climbs to the dragon levels and the breathers after
    // them show.
    double closeMost = 10.0;
    // Single levels are drawn here and not means, so the scale comes from the highest single value
    // and needs no headroom: 37 gives 40.
    for (int l = 1; l <= CLOSE_UP; ++l)
        closeMost = std::max(closeMost, static_cast<double>(byLevel[static_cast<size_t>(l)]->balls));
    Panel close{size.top + PANEL + GAP + 10, 0.0, std::ceil(closeMost / 10.0) * 10.0, CLOSE_UP};
    Frame(canvas, close,
          "levels 1 - 200 one by one: Balls (green), the solver's shots used (dots; orange: dragon, purple: witch)",
          10.0);
    // Starts at 2 because a segment joins a level to the one before it. The dots follow in a
    // second loop so that the line does not cover them.
    for (int l = 2; l <= CLOSE_UP; ++l) {
        const BuiltLevel& a = *byLevel[static_cast<size_t>(l - 1)];
        const BuiltLevel& b = *byLevel[static_cast<size_t>(l)];
        canvas.Line(close.X(l - 1), close.Y(a.balls), close.X(l), close.Y(b.balls), BALLS);
    }
    for (int l = 1; l <= CLOSE_UP; ++l) {
        const BuiltLevel& b = *byLevel[static_cast<size_t>(l)];
        const Colour c = b.plan.witch ? WITCH : b.plan.dragon ? DRAGON : SHOTS;
        canvas.Dot(close.X(l), close.Y(b.averageShots), c, b.plan.dragon ? 5 : 3);
    }
    for (int level = 20; level <= CLOSE_UP; level += 20)
        canvas.Text(std::to_string(level), close.X(level), close.top + PANEL + 6, INK, true);
    canvas.Text("level", WIDTH - RIGHT, close.top + PANEL + 22, INK, true);

    // The whole map: above 4000 every level replays a design (its row names it; above 10000 the rows fold back).
    std::vector<double> mapDifficulty(MAP_LEVELS + 1, 0.0);
    for (int l = 1; l <= MAP_LEVELS; ++l) {
        const int design = designOf[static_cast<size_t>(l)];
        if (design < 1 || design > LEVELS) return false;
        mapDifficulty[static_cast<size_t>(l)] = byLevel[static_cast<size_t>(design)]->plan.difficulty;
    }
    // The extra 20 pixels make room for three rows of text below the close-up: the numbers at 6,
    // the word \"level\" at 22 and this panel's title at 38.
    const Panel map{close.top + PANEL + GAP + 20, 0.0, 1.2, MAP_LEVELS};
    Frame(canvas, map,
          "levels 1 - 20000: difficulty of the design each level plays (dots; purple: witch levels; line: mean over 200)",
          0.2);
    // About 15 levels share a pixel column here, so the multiples of 100 are left out and drawn
    // afterwards, larger, where small dots cannot hide them. They are picked by level number, not
    // by the plan's witch flag.
    for (int l = 1; l <= MAP_LEVELS; ++l)
        if (l % 100 != 0) canvas.Dot(map.X(l), map.Y(mapDifficulty[static_cast<size_t>(l)]), DOTS, 1);
    for (int l = 100; l <= MAP_LEVELS; l += 100)
        canvas.Dot(map.X(l), map.Y(mapDifficulty[static_cast<size_t>(l)]), WITCH, 4);
    // The same running mean over `mapDifficulty`, as Mean reads built levels and stops at 4000.
    // Level 1 averages levels 1 to 101.
    int lastX = -1, lastY = -1;
    for (int l = 1; l <= MAP_LEVELS; l += 20) {
        double sum = 0.0;
        int n = 0;
        for (int k = std::max(1, l - 100); k <= std::min(MAP_LEVELS, l + 100); ++k, ++n)
            sum += mapDifficulty[static_cast<size_t>(k)];
        const int x = map.X(l), y = map.Y(sum / n);
        if (lastX >= 0) canvas.Line(lastX, lastY, x, y, LINE);
        lastX = x;
        lastY = y;
    }
    for (int level = 2000; level <= MAP_LEVELS; level += 2000)
        canvas.Text(std::to_string(level), map.X(level), map.top + PANEL + 6, INK, true);

    // SDL may hold drawing commands back in a batch; presenting carries them out, so it has to
    // come before the surface is saved.
    SDL_RenderPresent(renderer);
    std::error_code ec;
    // A bare file name has no parent to create. An error here is not reported by itself; the save
    // then fails and gives the result.
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), ec);
    const bool saved = IMG_SavePNG(surface, path.string().c_str()) == 0;
    if (font != nullptr) TTF_CloseFont(font);
    if (ttf) TTF_Quit();
    // The renderer draws into the surface, so it goes first.
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
    return saved;
}
