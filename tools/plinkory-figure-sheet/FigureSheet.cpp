/*
 * Draws animated figures as labelled strips of still frames on one surface: a resting pose first,
 * then moments of a moving animation. Entries loads the rigs and decides which animation and time
 * each cell shows; Render sizes the sheet from the number of strips and then goes over every strip
 * twice. The first pass poses all its cells to find one common framing, the second poses them
 * again and draws them through a camera limited to the cell's box. Both passes go through PoseAt
 * with a new rig instance, so what is measured is what is drawn. Rigs that do not load and sprites
 * that come back as placeholders are reported in the failures list.
 */
#include "FigureSheet.h"

#include "Scripts/Art/FigureNames.h"
#include "engine/anim/RigDefinition.h"
#include "engine/anim/RigInstance.h"
#include "engine/core/Log.h"
#include "engine/gfx/OrthoCamera.h"
#include "engine/gfx/RenderQueue.h"
#include "engine/gfx/TextureCache.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <memory>

namespace {

// Strips are GAP apart vertically and twice that horizontally; Render uses the same sums for the
// sheet's size and for each strip's place, so they must change together.
constexpr int GAP = 10;
constexpr int LABEL_HEIGHT = 22;
constexpr SDL_Color SHEET_COLOUR{200, 214, 232, 255};
constexpr SDL_Color REST_CELL_COLOUR{238, 244, 251, 255};
constexpr SDL_Color FRAME_CELL_COLOUR{222, 231, 243, 255};
constexpr SDL_Color LABEL_COLOUR{58, 42, 90, 255};
// The in-bubble bird is shown inside a trapped-bird bubble, at the bubble's own size.
constexpr const char* BUBBLE_SPRITE = "Bubbles/Ring/Blue";
// Width in world units. The picture's pixels per unit is worked out from it: one 170 pixels wide
// would get 170 / 0.85 = 200.
constexpr float BUBBLE_WORLD_SIZE = 0.85f;

// Most animals are known by enumeration names that say little of what they are.
const std::map<std::string, std::string> ANIMAL_LOOKS = {
    {"Animals/AniObsolete1", "panther"}, {"Animals/AniObsolete2", "ghost"}, {"Animals/AniObsolete3", "kitty"},
    {"Animals/AniObsolete4", "bunny"},   {"Animals/AniObsolete5", "spy bird"},
};

// One still of a strip: the animation advanced to this time, with the bubble behind it if asked
// for.
struct Cell {
    std::string animation;
    float time = 0.0f;
    bool inBubble = false;
};

// One labelled strip. The first cell is the resting pose, which Render gives its own background
// colour. With every animation shown, the strips of a figure share one rig.
struct Entry {
    std::string name;
    std::shared_ptr<engine::RigDefinition> rig;
    std::string title;
    std::vector<Cell> cells;
};

// Starts inside out, so the first point added sets all four sides; it is not a usable box before
// that.
struct Bounds {
    float x0 = std::numeric_limits<float>::max();
    float y0 = std::numeric_limits<float>::max();
    // The lowest value is needed here, since min() of a float is the smallest positive one and
    // would lose figures that lie wholly below zero.
    float x1 = std::numeric_limits<float>::lowest();
    float y1 = std::numeric_limits<float>::lowest();
    void Add(float x, float y) {
        x0 = std::min(x0, x);
        y0 = std::min(y0, y);
        x1 = std::max(x1, x);
        y1 = std::max(y1, y);
    }
};

std::string SpriteFile(const std::string& assets, const std::string& sprite) {
    return assets + "/Sprites/" + sprite + ".svg";
}

// The resting animation and the one the strip shows moving, by kind.
std::pair<std::string, std::string> AnimationsOf(FigureNames::Kind kind, const engine::RigDefinition& rig) {
    switch (kind) {
        case FigureNames::Kind::Character: return {"Normal", "Throw"};
        case FigureNames::Kind::Dragon: return {"Idle", "Hit"};
        case FigureNames::Kind::BabyBird: return {"Idle", "Happy"};
        // Whether an animal flies is read from its rig: one with a wingNear part shows Flying, the
        // others Walk.
        case FigureNames::Kind::Animal: return {"Idle", rig.PartIndex("wingNear") >= 0 ? "Flying" : "Walk"};
    }
    return {"Idle", "Idle"};
}

// Expects a new instance, so that a single Update by the cell's time is all the time that has
// passed. An animation the rig does not have is set as looping.
void PoseAt(engine::RigInstance& instance, const Cell& cell) {
    const engine::RigAnimation* animation = instance.Definition()->Find(cell.animation);
    instance.SetAnimation(0, cell.animation, animation == nullptr || animation->loop);
    instance.Update(cell.time);
}

// Remembers the size of each picture, because the same parts come back in every cell and reading
// the file each time would be wasted work.
class DesignSizes {
public:
    explicit DesignSizes(std::string assets) : assets_(std::move(assets)) {}
    std::pair<int, int> Of(const std::string& sprite) {
        auto it = sizes_.find(sprite);
        if (it != sizes_.end()) return it->second;
        int w = 0, h = 0;
        // A picture whose size cannot be read is stored as 0 x 0, so it is not tried again; in
        // AddPose its four corners fall together on the part's origin.
        if (!engine::TextureCache::SvgDesignSize(SpriteFile(assets_, sprite), w, h)) w = h = 0;
        return sizes_[sprite] = {w, h};
    }

private:
    std::string assets_;
    std::map<std::string, std::pair<int, int>> sizes_;
};

// Widens the bounds by every part's whole picture, see-through margins included. All four corners
// are transformed, because after a rotation any of them can be the outermost.
void AddPose(Bounds& bounds, const std::vector<engine::RigPartPose>& poses, float ppu, DesignSizes& sizes) {
    for (const auto& pose : poses) {
        const auto [dw, dh] = sizes.Of(*pose.sprite);
        const float w = dw / ppu, h = dh / ppu;
        for (float cx : {0.0f, w}) {
            for (float cy : {0.0f, h}) {
                // The pivot is a fraction of the picture, so corners are taken relative to it: a
                // part 2 units wide with pivot 0.5 runs from -1 to 1.
                const float x = cx - pose.pivot.x * w, y = cy - pose.pivot.y * h;
                const float* m = pose.matrix;
                // The matrix holds two columns and then the offset: m[0], m[1] for x, m[2], m[3]
                // for y, m[4], m[5] for the move.
                bounds.Add(m[0] * x + m[2] * y + m[4], m[1] * x + m[3] * y + m[5]);
            }
        }
    }
}

// Gives one strip per figure, or one per animation when every animation is asked for. A rig that
// fails to load costs only its own figure; the failures list may be null.
std::vector<Entry> Entries(const FigureSheet::Options& options, std::vector<std::string>* failures) {
    std::vector<Entry> entries;
    for (const auto& figure : FigureNames::All()) {
        const std::string name(figure.name);
        // The theme screens' copies are the same rigs; draw each figure once.
        if (name.rfind("CharacterUI/", 0) == 0) continue;
        // The filter is a prefix, so "Animals/" keeps every figure whose name starts that way.
        if (!options.only.empty() && name.rfind(options.only, 0) != 0) continue;
        auto rig = engine::RigDefinition::Load(options.assetsDir + "/" + FigureNames::RigFileOf(name));
        if (!rig) {
            if (failures) failures->push_back(name);
            continue;
        }
        const auto [rest, shown] = AnimationsOf(figure.kind, *rig);
        std::vector<std::string> strips{shown};
        if (options.everyAnimation) {
            strips.clear();
            for (const auto& [animationName, animation] : rig->animations) strips.push_back(animationName);
        }
        for (const std::string& moving : strips) {
            const auto look = ANIMAL_LOOKS.find(name);
            const std::string title = look == ANIMAL_LOOKS.end() ? name : name + " (" + look->second + ")";
            Entry entry{name, rig, title + "    " + rest + "  |  " + moving, {}};
            entry.cells.push_back({rest, 0.0f, false});
            const engine::RigAnimation* animation = rig->Find(moving);
            const bool bird = figure.kind == FigureNames::Kind::BabyBird && !options.everyAnimation;
            // A baby bird gives up one frame for its in-bubble cell, so its strip stays as wide as
            // the others: with 6 frames it has 1 resting, 5 moving and 1 bubble cell, 7 like the
            // rest.
            const int strip = std::max(1, options.frames - (bird ? 1 : 0));
            // If the rig lacks the animation, no moving cells are added and the resting one
            // remains.
            for (int i = 0; i < strip && animation != nullptr; ++i) {
                // A one-shot animation does its work early and then settles: the strip shows its first three
                // quarters.
                const float length = animation->loop ? animation->duration : animation->duration * 0.75f;
                // A loop ends where it began, so it is divided by the number of cells to avoid
                // showing the first pose twice: 1.2 seconds over 6 cells gives 0, 0.2 up to 1.0. A
                // one-shot of 1.2 seconds is cut to 0.9 and divided by 5, so its last cell lands
                // exactly on 0.9. The lower limit of 1 avoids dividing by zero for a single cell.
                const float span = static_cast<float>(animation->loop ? strip : std::max(1, strip - 1));
                const bool inBubble = moving.rfind(FigureNames::IN_BUBBLE_PREFIX, 0) == 0;
                entry.cells.push_back({moving, length * static_cast<float>(i) / span, inBubble});
            }
            if (bird) {
                const std::string look = name.substr(name.find('/') + 1);
                // The bird's in-bubble animation is named by the prefix and the part of the
                // figure's name after its first slash.
                entry.cells.push_back({std::string(FigureNames::IN_BUBBLE_PREFIX) + look, 0.6f, true});
                entry.title += "  |  in a bubble";
            }
            entries.push_back(std::move(entry));
        }
    }
    return entries;
}

// Without a font the sheet is drawn without labels. The text is centred in the label's height: 16
// pixels high, it starts 3 below y.
void DrawLabel(SDL_Renderer* renderer, TTF_Font* font, const std::string& text, int x, int y) {
    if (font == nullptr) return;
    SDL_Surface* surface = TTF_RenderUTF8_Blended(font, text.c_str(), LABEL_COLOUR);
    if (surface == nullptr) return;
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, surface);
    const SDL_Rect to{x, y + (LABEL_HEIGHT - surface->h) / 2, surface->w, surface->h};
    SDL_RenderCopy(renderer, texture, nullptr, &to);
    SDL_DestroyTexture(texture);
    SDL_FreeSurface(surface);
}

}  // namespace

// The caller owns the returned surface. Options that are too small are raised to workable values,
// and with no strips at all the result is a sheet of bare margin.
SDL_Surface* FigureSheet::Render(const Options& options, std::vector<std::string>* failures) {
    const std::vector<Entry> entries = Entries(options, failures);
    const int cell = std::max(32, options.cell);
    const int cellsPerEntry = 1 + std::max(1, options.frames);
    const int entryWidth = cellsPerEntry * cell + (cellsPerEntry - 1) * 2;
    const int perRow = std::max(1, options.perRow);
    // Rounds up, so a last row that is partly filled still gets its height: 5 strips at 2 per row
    // need 3 rows. With cells of 100 and 6 frames a strip is 7 * 100 + 6 * 2 = 712 wide, and the
    // sheet 10 + 2 * 732 = 1474 by 10 + 3 * 132 = 406.
    const int rows = (static_cast<int>(entries.size()) + perRow - 1) / perRow;
    const int width = GAP + perRow * (entryWidth + GAP * 2);
    const int height = GAP + rows * (LABEL_HEIGHT + cell + GAP);

    SDL_Surface* sheet = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (sheet == nullptr) {
        engine::Log::Error(std::string("FigureSheet: cannot create the sheet: ") + SDL_GetError());
        return nullptr;
    }
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(sheet);
    if (renderer == nullptr) {
        engine::Log::Error(std::string("FigureSheet: no software renderer: ") + SDL_GetError());
        SDL_FreeSurface(sheet);
        return nullptr;
    }
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer, SHEET_COLOUR.r, SHEET_COLOUR.g, SHEET_COLOUR.b, SHEET_COLOUR.a);
    SDL_RenderClear(renderer);
    const bool ttf = TTF_WasInit() > 0 || TTF_Init() == 0;
    TTF_Font* font = ttf ? TTF_OpenFont((options.assetsDir + "/Fonts/DejaVuSans-Bold.ttf").c_str(), 13) : nullptr;

    {
        // The cache and the queue work with this renderer, so the enclosing block ends their life
        // before the renderer is destroyed.
        engine::TextureCache cache(renderer);
        engine::RenderQueue queue;
        DesignSizes sizes(options.assetsDir);
        for (size_t e = 0; e < entries.size(); ++e) {
            const Entry& entry = entries[e];
            const int ex = GAP + static_cast<int>(e % static_cast<size_t>(perRow)) * (entryWidth + GAP * 2);
            const int ey = GAP + static_cast<int>(e / static_cast<size_t>(perRow)) * (LABEL_HEIGHT + cell + GAP);
            DrawLabel(renderer, font, entry.title, ex + 2, ey);
            const float ppu = entry.rig->pixelsPerUnit;

            // One framing for the whole strip, so the motion reads against a still frame.
            Bounds bounds;
            // Only the rig's parts are measured; the bubble does not affect the framing.
            for (const Cell& c : entry.cells) {
                engine::RigInstance instance(entry.rig);
                PoseAt(instance, c);
                AddPose(bounds, instance.Evaluate(), ppu, sizes);
            }
            const float bw = bounds.x1 - bounds.x0, bh = bounds.y1 - bounds.y0;
            // Half the longer side plus 8 percent of margin. Cells are square, so one value serves
            // both directions: a figure of 2 by 3 units gives 1.62, and the cell shows 3.24 units.
            const float half = std::max(bw, bh) * 0.5f * 1.08f;

            for (size_t i = 0; i < entry.cells.size(); ++i) {
                const Cell& c = entry.cells[i];
                const SDL_Rect box{ex + static_cast<int>(i) * (cell + 2), ey + LABEL_HEIGHT, cell, cell};
                const SDL_Color colour = i == 0 ? REST_CELL_COLOUR : FRAME_CELL_COLOUR;
                SDL_SetRenderDrawColor(renderer, colour.r, colour.g, colour.b, colour.a);
                SDL_RenderFillRect(renderer, &box);

                engine::OrthoCamera camera;
                camera.SetScreenSize(width, height);
                const float w = static_cast<float>(width), h = static_cast<float>(height);
                // The viewport is in fractions of the sheet with y counted from the bottom, while
                // SDL counts from the top. On a sheet 400 high, a box at y = 32 and 100 high has
                // its bottom at (400 - 32 - 100) / 400 = 0.67.
                camera.viewport = {box.x / w, (h - box.y - box.h) / h, box.w / w, box.h / h};
                camera.orthographicSize = half;
                camera.position = {(bounds.x0 + bounds.x1) * 0.5f, (bounds.y0 + bounds.y1) * 0.5f};
                // Read after the viewport and size are set, since the raster scales below depend
                // on it.
                const float screenPerUnit = camera.PixelsPerUnit();

                if (c.inBubble) {
                    engine::SpriteDef def;
                    int bwPx = 0, bhPx = 0;
                    engine::TextureCache::SvgDesignSize(SpriteFile(options.assetsDir, BUBBLE_SPRITE), bwPx, bhPx);
                    // The limit of 1 keeps this above zero when the picture's size cannot be read,
                    // as the next line divides by it.
                    def.pixelsPerUnit = std::max(1, bwPx) / BUBBLE_WORLD_SIZE;
                    def.rasterScale = screenPerUnit / def.pixelsPerUnit;
                    const engine::Sprite bubble = cache.LoadSprite(SpriteFile(options.assetsDir, BUBBLE_SPRITE), def);
                    engine::WorldSpriteDraw draw;
                    // Far down in the order so that the bubble lies behind the bird; a rig part
                    // ordered below this would end up behind the bubble.
                    draw.order = -1000;
                    queue.SubmitSprite(bubble, draw, camera);
                }
                engine::RigInstance instance(entry.rig);
                PoseAt(instance, c);
                for (const auto& pose : instance.Evaluate()) {
                    engine::SpriteDef def;
                    def.pixelsPerUnit = ppu;
                    def.pivot = pose.pivot;
                    // Rasterises the vector picture at the size it is shown: at 30 screen pixels
                    // per unit and a rig of 200, the scale is 0.15.
                    def.rasterScale = screenPerUnit / ppu;
                    const engine::Sprite sprite = cache.LoadSprite(SpriteFile(options.assetsDir, *pose.sprite), def);
                    // Noted for each cell that uses the sprite, so one bad picture can be listed
                    // several times; drawing goes on.
                    if (sprite.IsPlaceholder() && failures) failures->push_back(entry.name + ": " + *pose.sprite);
                    engine::WorldSpriteDraw draw;
                    draw.position = pose.position;
                    draw.rotation = pose.rotation;
                    draw.scale = pose.scale;
                    draw.color = pose.color;
                    draw.order = pose.order;
                    queue.SubmitSprite(sprite, draw, camera);
                }
                // Flushed cell by cell, so that orders are compared only within one cell.
                queue.Flush(renderer);
            }
        }
        // Removes any clip rectangle left from drawing the cells before the whole sheet is
        // presented.
        SDL_RenderSetClipRect(renderer, nullptr);
        SDL_RenderPresent(renderer);
    }
    if (font != nullptr) TTF_CloseFont(font);
    SDL_DestroyRenderer(renderer);
    return sheet;
}
