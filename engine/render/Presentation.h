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

#include "engine/render/GfxBridge.h"

struct SDL_Renderer;
struct SDL_Surface;

namespace engine {

class App;
class TextureCache;
class RenderQueue;
class FontLibrary;
class TextRenderer;
class AudioSystem;
class TweenManager;
class PhysicsWorld;

/// What the last Render phase did (tests and benchmarks).
struct RenderStats {
    int cameras = 0;
    int canvases = 0;
    int sprites = 0;   ///< world draw commands submitted
    int uiItems = 0;   ///< canvas draw commands submitted
    int drawn = 0;     ///< commands the queue drew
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

    /// Builds this frame's draw commands for every camera and canvas and, when `draw`, flushes them to the
    /// renderer (otherwise they are sorted and discarded: the CPU side alone, for benchmarks). The Render hook
    /// calls it with true.
    void RenderFrame(bool draw = true);
    const RenderStats& lastRender() const { return stats_; }

    ~Presentation();
    Presentation(const Presentation&) = delete;
    Presentation& operator=(const Presentation&) = delete;

private:
    explicit Presentation(SDL_Renderer* renderer);
    void Shutdown();
    SDL_Surface* DirectTarget();

    SDL_Renderer* renderer_;
    std::unique_ptr<TextureCache> textures_;
    std::unique_ptr<RenderQueue> queue_;
    std::unique_ptr<FontLibrary> fonts_;
    std::unique_ptr<TextRenderer> text_;
    std::unique_ptr<AudioSystem> audio_;
    std::unique_ptr<TweenManager> tweens_;
    std::unique_ptr<PhysicsWorld> physics_;
    uint64_t textureGeneration_ = 0;
    bool software_ = false;
    SDL_Surface* directView_ = nullptr;  // an ARGB view of the window surface's pixels
    int screenWidth_ = 1;
    int screenHeight_ = 1;
    RenderStats stats_;
};

}  // namespace engine
