// One frame of the presentation layer on the software renderer at 540×960: 2,000 world sprites, 200 UI
// images and 50 labels. Also the same frame without drawing (CPU cost of submission and sorting), and a
// frame of 50 unchanged labels, which must not rasterise anything.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/gfx/Bitmap.h"
#include "engine/gfx/OrthoCamera.h"
#include "engine/gfx/RenderQueue.h"
#include "engine/gfx/SortingLayers.h"
#include "engine/gfx/TextureCache.h"
#include "engine/text/FontLibrary.h"
#include "engine/text/TextRenderer.h"

namespace {

using namespace engine;

constexpr int kWidth = 540;
constexpr int kHeight = 960;
constexpr int kSprites = 2000;
constexpr int kUiImages = 200;
constexpr int kLabels = 50;

std::string Data(const char* name) { return std::string(PLINKORY_TEST_DATA_DIR) + "/render/" + name; }

// Holds the renderer, the caches and a fixed scene. Sprite and label descriptions are built once
// in the constructor, so the timed methods pay for submitting and drawing them, not for setting
// them up. Submit only fills the queue; Draw and CpuOnly each empty it again, so frames do not
// pile up.
class Frame {
public:
    explicit Frame(int spritePixels) {
        surface_ = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_ARGB8888);
        renderer_ = SDL_CreateSoftwareRenderer(surface_);
        cache_ = std::make_unique<TextureCache>(renderer_);
        text_ = std::make_unique<TextRenderer>(renderer_, fonts_);
        camera_.SetScreenSize(kWidth, kHeight);
        camera_.orthographicSize = 8.0f;  // 60 pixels per unit
        // 64-pixel designs drawn `spritePixels` wide, rasterised at exactly that size (drawn 1:1).
        SpriteDef def;
        // With spritePixels 32 and 60 pixels per unit, this gives 64 * 60 / 32 = 120 design pixels
        // per unit, so a 64-pixel design spans 0.533 units, or 32 pixels on screen. The raster
        // scale is then 60 / 120 = 0.5, which also yields 32 pixels.
        def.pixelsPerUnit = 64.0f * camera_.PixelsPerUnit() / static_cast<float>(spritePixels);
        def.rasterScale = camera_.PixelsPerUnit() / def.pixelsPerUnit;
        bubble_ = cache_->LoadSprite(Data("bubble.svg"), def);
        star_ = cache_->LoadSprite(Data("star.svg"), def);
        SpriteDef panel;
        panel.border = {16, 16, 16, 16};
        panel_ = cache_->LoadSprite(Data("panel.svg"), panel);
        row_ = cache_->LoadSprite(Data("row.svg"));
        const float size = spritePixels / camera_.PixelsPerUnit();
        for (int i = 0; i < kSprites; ++i) {
            WorldSpriteDraw d;
            // A grid of 20 columns and 100 rows (i / 20 is a whole-number division) that fills the
            // 9 by 16 unit view. Subtracting the size keeps the outer sprites inside: at 32 pixels
            // the centres run from -4.233 to 4.233 across. Rows are only about 0.156 units apart,
            // so neighbours overlap heavily.
            d.position = {-4.5f + size / 2 + (i % 20) * (9.0f - size) / 19.0f,
                          -8.0f + size / 2 + (i / 20) * (16.0f - size) / 99.0f};
            // Neighbouring sprites differ in order, layer, rotation and alpha, so the queue gets
            // unsorted input. Of the 2,000, 200 go to the Animals layer, 80 are turned and 667 are
            // translucent.
            d.order = i % 7;
            d.layer = i % 10 == 0 ? SortingLayers::IndexOf("Animals") : SortingLayers::DefaultIndex();
            d.rotation = i % 25 == 0 ? 15.0f : 0.0f;  // a few turn, as falling bubbles and particles do
            d.color = i % 3 == 0 ? Color{1, 1, 1, 0.8f} : Color{};
            sprites_.push_back(d);
        }
        for (int i = 0; i < kLabels; ++i) {
            TextSettings s;
            s.size = 20;
            s.color = {1, 1, 1, 1};
            s.outlineWidth = i % 2;
            s.boxWidth = 240;
            s.boxHeight = 30;
            s.alignment = TextAnchor::MiddleCenter;
            // The number makes each text different, so the 50 labels cannot share one rendered
            // picture.
            labels_.push_back({"Level " + std::to_string(i + 1) + " ★ 3", s});
        }
    }
    // Teardown runs against creation: the text renderer and texture cache were built on the
    // renderer, so they go while it still exists, and the surface goes last because the software
    // renderer draws into it.
    ~Frame() {
        text_.reset();
        cache_.reset();
        SDL_DestroyRenderer(renderer_);
        SDL_FreeSurface(surface_);
    }

    void Submit() {
        for (size_t i = 0; i < sprites_.size(); ++i) {
            queue_.SubmitSprite(i % 4 == 0 ? star_ : bubble_, sprites_[i], camera_);
        }
        for (int i = 0; i < kUiImages; ++i) {
            UiImageDraw image;
            // Four columns 130 pixels apart and 50 rows 19 apart. At 40 pixels high, each image
            // overlaps the two rows below it.
            image.rect = {static_cast<float>(10 + (i % 4) * 130), static_cast<float>(10 + (i / 4) * 19), 120, 40};
            image.type = i % 2 ? ImageType::Sliced : ImageType::Simple;
            image.layer = SortingLayers::IndexOf("UI");
            image.order = i / 50;
            // Image 150 starts at y = 10 + 37 * 19 = 713, just inside the clip, which ends at 900.
            // The last 12 images start at 903 or lower and are cut away entirely, like list rows
            // scrolled out of view.
            if (i >= 150) image.clip = Rect{0, 700, kWidth, 200};  // a scroll list
            queue_.SubmitImage(i % 2 ? &panel_ : &row_, image);
        }
        for (int i = 0; i < kLabels; ++i) {
            auto rendered = text_->Render(labels_[static_cast<size_t>(i)].first, labels_[static_cast<size_t>(i)].second);
            // Order 10 puts the labels above the images of the same layer, whose orders run from 0
            // to 3.
            TextRenderer::Submit(queue_, *rendered, labels_[static_cast<size_t>(i)].second,
                                 {static_cast<float>(20 + (i % 2) * 260), static_cast<float>(20 + i * 18)}, 1.0f,
                                 SortingLayers::IndexOf("UI"), 10);
        }
    }
    void Draw() {
        SDL_SetRenderDrawColor(renderer_, 30, 60, 90, 255);
        SDL_RenderClear(renderer_);
        Submit();
        queue_.Flush(renderer_, surface_);
        // SDL may hold draw commands back in a batch; flushing makes their cost fall in this
        // frame.
        SDL_RenderFlush(renderer_);
    }
    void CpuOnly() {
        Submit();
        // Dropping the queued items leaves out the drawing and gives the next Submit an empty
        // queue.
        queue_.Discard();
    }
    void Labels() {
        for (const auto& [text, settings] : labels_) benchmark::DoNotOptimize(text_->Render(text, settings));
    }
    // A running total since construction, so a caller measures a stretch of work by subtracting an
    // earlier reading.
    uint64_t Rasterisations() const { return text_->RasterisationCount(); }

private:
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    FontLibrary fonts_;
    std::unique_ptr<TextureCache> cache_;
    std::unique_ptr<TextRenderer> text_;
    OrthoCamera camera_;
    RenderQueue queue_;
    Sprite bubble_, star_, panel_, row_;
    std::vector<WorldSpriteDraw> sprites_;
    std::vector<std::pair<std::string, TextSettings>> labels_;
};

// Argument: the sprites' size on screen in pixels (a board bubble is about 48 at this resolution).
void BM_FrameSoftwareRenderer(benchmark::State& state) {
    Frame frame(static_cast<int>(state.range(0)));
    frame.Draw();  // warm the text cache
    for (auto _ : state) frame.Draw();
    state.counters["sprites"] = kSprites;
}
BENCHMARK(BM_FrameSoftwareRenderer)->Arg(16)->Arg(24)->Arg(32)->Arg(48)->Unit(benchmark::kMillisecond);

void BM_FrameCpuWithoutRendering(benchmark::State& state) {
    Frame frame(32);
    // One full frame first, so the labels are already rasterised and the loop does not count that
    // one-time cost.
    frame.Draw();
    for (auto _ : state) frame.CpuOnly();
}
BENCHMARK(BM_FrameCpuWithoutRendering)->Unit(benchmark::kMicrosecond);

void BM_UnchangedLabels(benchmark::State& state) {
    Frame frame(32);
    frame.Labels();
    // Read after the first pass, which has to rasterise the labels; the counter then shows only
    // what the timed passes added.
    const uint64_t before = frame.Rasterisations();
    for (auto _ : state) frame.Labels();
    state.counters["rasterisations"] = static_cast<double>(frame.Rasterisations() - before);
}
BENCHMARK(BM_UnchangedLabels)->Unit(benchmark::kMicrosecond);

// A rig's worth of turned parts (round pictures with transparent corners, as a character's limbs and head
// are) drawn straight into a 540x960 surface at new angles every frame: the cost of an animated character.
void BM_TurnedParts(benchmark::State& state) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    // The shared pointers keep the textures alive after the cache's scope ends. They are cleared
    // before the renderer is destroyed, because SDL frees a renderer's textures along with it.
    std::vector<std::shared_ptr<Texture>> parts;
    {
        TextureCache cache(renderer);
        for (int i = 0; i < 8; ++i) {
            // Sizes grow from 24 x 32 to 80 x 67, so the parts do not all cost the same.
            const int w = 24 + i * 8, h = 32 + i * 5;
            Bitmap picture(w, h, Rgba8{0, 0, 0, 0});
            for (int y = 0; y < h; ++y) {
                for (int x = 0; x < w; ++x) {
                    const float dx = (x + 0.5f) / w - 0.5f, dy = (y + 0.5f) / h - 0.5f;
                    // Offsets are measured from the centre as fractions of the width and height,
                    // so the shape is an ellipse. Below 0.17 (radius about 0.41) a pixel is
                    // opaque, from there up to 0.2 (about 0.45) half transparent as a soft rim,
                    // and beyond that it stays clear.
                    if (dx * dx + dy * dy < 0.2f) picture.Set(x, y, Rgba8{200, 120, 60, static_cast<uint8_t>(dx * dx + dy * dy < 0.17f ? 255 : 128)});
                }
            }
            parts.push_back(cache.FromBitmap(picture));
        }
    }
    RenderQueue queue;
    queue.SetBaking(false);
    float turn = 0.0f;
    for (auto _ : state) {
        turn += 0.7f;
        // Two rows of the eight parts make 16 quads a frame, and both rows share the same angles.
        for (int copy = 0; copy < 2; ++copy) {
            for (size_t i = 0; i < parts.size(); ++i) {
                ScreenQuadDraw quad;
                quad.texture = parts[i].get();
                quad.dst = {60.0f + 50.0f * static_cast<float>(i), 300.0f + 120.0f * copy,
                            static_cast<float>(parts[i]->Width()), static_cast<float>(parts[i]->Height())};
                // The 13 per part spreads the angles: in the first frame part 0 stands at 0.7 and
                // part 2 at 26.7.
                quad.rotation = turn + 13.0f * static_cast<float>(i);
                quad.pivot = {0.5f, 0.2f};
                queue.SubmitQuad(quad);
            }
        }
        queue.Flush(renderer, surface);
    }
    parts.clear();
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
}
BENCHMARK(BM_TurnedParts)->Unit(benchmark::kMicrosecond);

}  // namespace
