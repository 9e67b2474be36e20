#pragma once
// engine::Presentation: the presentation services of the running App (textures, the render queue, fonts and
// text, audio, tweens, physics) and their place in the frame loop. Installed into every App through
// App::AddInstaller("presentation") (registered at program start by linking this layer), it adds:
//   Event hook   -> Input (pointer, keys)
//   Input phase  -> Input's frame, then the EventSystem (UI raycasts and pointer handlers)
//   Tweens phase -> tweens, audio voices
//   Physics      -> one fixed 50 Hz physics step per call, bodies synced with their Transforms
//   Render       -> world cameras by depth (sprites, rigs, particles), then canvases by sorting layer and order
// and tears the services down at quit. Game code rarely needs this class: components reach it themselves.
#include <cstdint>
#include <memory>

#include <vector>

#include "engine/gfx/DirtyRegion.h"
#include "engine/gfx/DrawList.h"
#include "engine/render/GfxBridge.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Rect;

namespace engine {

class App;
class TextureCache;
class RenderQueue;
class FontLibrary;
class TextRenderer;
class AudioSystem;
class TweenManager;
class PhysicsWorld;
class PicturePlan;
class Camera;

/// What the last Render phase did (tests and benchmarks).
struct RenderStats {
    int cameras = 0;
    int canvases = 0;
    int sprites = 0;   ///< world draw commands submitted
    int uiItems = 0;   ///< canvas draw commands submitted
    int drawn = 0;     ///< commands the queue drew
    bool unchanged = false;     ///< the frame drew what the last one did: nothing drawn, nothing presented
    int dirtyRects = 0;         ///< rectangles drawn again
    long long dirtyPixels = 0;  ///< their area
};

class Presentation {
public:
    /// The services of the running App; null when none runs.
    static Presentation* Get();
    /// Adds the hooks and services to `app` (what the installer does). Called again for the same App: nothing.
    static void Install(App& app);

    TextureCache& textures() { return *textures_; }
    RenderQueue& queue() { return *queue_; }
    FontLibrary& fonts() { return *fonts_; }
    TextRenderer& text() { return *text_; }
    AudioSystem& audio() { return *audio_; }
    TweenManager& tweens() { return *tweens_; }
    PhysicsWorld& physics() { return *physics_; }
    /// The pictures each scene rasterised, prepared ahead for the scenes that usually come next.
    PicturePlan& pictures() { return *pictures_; }
    SDL_Renderer* renderer() const { return renderer_; }
    /// Size of the render output in pixels (the screen), as read at the start of the frame's input and render.
    int screenWidth() const { return screenWidth_; }
    int screenHeight() const { return screenHeight_; }
    /// Reads the output size again (the loop does it twice a frame; after a resize within a frame, tests).
    void RefreshScreenSize();
    /// Lets go of the pictures, label textures and sound clips that nothing holds any more (the low-memory
    /// notice); whatever is still shown or playing stays.
    void ReleaseUnusedAssets();
    /// Bumped whenever the texture cache is emptied; sprite rasters of an older generation are stale.
    uint64_t textureGeneration() const { return textureGeneration_; }

    /// Builds this frame's draw commands for every camera and canvas and, when `draw`, shows them (otherwise
    /// they are sorted and discarded: the CPU side alone, for benchmarks). The Render hook calls it with true.
    /// Showing compares them with the last frame's: the same commands draw nothing and present nothing; else,
    /// where the window keeps its picture (the software renderer's window surface), only the rectangles under
    /// what came, went or changed are drawn again, and only they are handed to the window.
    void RenderFrame(bool draw = true);
    /// The next frame is drawn whole (the kept picture was painted over by someone else).
    void InvalidateFrame();
    const RenderStats& lastRender() const { return stats_; }
    /// The draw list of the last frame shown (tests compare it).
    const DrawList& lastFrame() const { return last_; }

    ~Presentation();
    Presentation(const Presentation&) = delete;
    Presentation& operator=(const Presentation&) = delete;

private:
    explicit Presentation(SDL_Renderer* renderer);
    void Shutdown();
    SDL_Surface* DirectTarget();
    void Show();
    static DrawCommand BlackScreen(int w, int h);

    SDL_Renderer* renderer_;
    std::unique_ptr<TextureCache> textures_;
    std::unique_ptr<RenderQueue> queue_;
    std::unique_ptr<FontLibrary> fonts_;
    std::unique_ptr<TextRenderer> text_;
    std::unique_ptr<AudioSystem> audio_;
    std::unique_ptr<TweenManager> tweens_;
    std::unique_ptr<PhysicsWorld> physics_;
    std::unique_ptr<PicturePlan> pictures_;
    uint64_t textureGeneration_ = 0;
    bool software_ = false;
    SDL_Surface* directView_ = nullptr;  // an ARGB view of the window surface's pixels
    int screenWidth_ = 1;
    int screenHeight_ = 1;
    RenderStats stats_;
    DrawList frame_;
    DrawList last_;
    bool haveLast_ = false;
    bool forceFull_ = false;
    SDL_Surface* keptSurface_ = nullptr;
    void* keptPixels_ = nullptr;
    int keptW_ = 0;
    int keptH_ = 0;
    DirtyRegion region_;
    std::vector<IntRect> changed_;
    std::vector<SDL_Rect> rects_;
    std::vector<Camera*> cameras_;
};

}  // namespace engine
