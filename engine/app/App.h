#pragma once
// engine::App: owns SDL, the window (portrait 540x960 by default, resizable), the renderer and the frame loop
// (see FrameHooks.h for the exact order of one frame). Paces frames to Time::targetFrameRate with SDL_Delay
// and caps deltaTime; on focus loss or minimise it pauses (OnApplicationPause(true) on every component, then the
// pause hooks) and stops running frames until focus returns (OnApplicationPause(false)); on quit it calls
// OnApplicationQuit, saves and closes the settings store, runs the quit hooks, then tears the world down
// (OnDisable/OnDestroy).
// One App at a time (the engine's state is global); the test Host is an App in headless mode.
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "engine/app/AppOptions.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Rect;
union SDL_Event;

namespace engine {

class X11Present;
class X11Events;

class App {
public:
    explicit App(AppOptions options = {});
    ~App();
    App(const App&) = delete;
    App& operator=(const App&) = delete;

    /// Starts SDL (dummy drivers when headless), the window and renderer, the data folder (created if missing)
    /// with the log file "<data dir>/plinkory.log", the assets folder, the installers, then loads the initial
    /// scene. False (logged) when SDL or the window cannot start.
    bool Init();
    /// One frame (or, while paused, one round of event polling). False once the app is quitting.
    bool RunFrame();
    /// Runs frames until quit or options.frames; saves the screenshot of the last frame if asked; shuts down.
    /// Returns the process exit code (0, or 1 when Init failed or the screenshot could not be written).
    int Run();
    /// Ends the loop after the current frame.
    void RequestQuit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }
    /// Quit notices, world teardown, hooks cleared, SDL closed. Idempotent; the destructor calls it.
    void Shutdown();

    bool paused() const { return paused_; }
    /// Enters or leaves the paused state as a focus change would (also used by the Host).
    void SetPaused(bool paused);
    /// Saves the next rendered frame (read before present) to `path` as PNG.
    void CaptureNextFrame(std::string path);
    /// Draws the current state whole (cleared first unless a hook keeps the frame, which is then asked for a
    /// full redraw), runs the render hooks and saves the pixels as PNG, without presenting or advancing time. False (logged) when there is no renderer or the file cannot be written.
    bool RenderAndSave(const std::string& path);
    /// A Render hook that keeps the window's picture between frames and redraws only what changed says so once
    /// (the presentation layer does): the loop then no longer clears before the Render hooks.
    void SetFrameKept(bool kept) { frameKept_ = kept; }
    bool frameKept() const { return frameKept_; }
    /// Called from a Render hook: this frame is already on screen (nothing changed, or the hook handed the window
    /// the changed rectangles itself), so the loop does not present it.
    void SkipPresent() { presentSkipped_ = true; }
    /// True once after something lost or must replace the kept picture (a screenshot of the current state, an
    /// exposed, resized or restored window): the next frame is drawn whole.
    bool TakeFullRedraw();
    /// Whether the frame being drawn is read back as a screenshot (CaptureNextFrame, RenderAndSave).
    bool capturing() const { return !capturePath_.empty() || savingFrame_; }
    void RequestFullRedraw() { fullRedraw_ = true; }
    /// Something draws over the game's frame after the Render hooks of the presentation (the tester tools' window):
    /// while set, every frame is drawn whole and presented by the loop. Clearing it redraws the next frame whole, so
    /// that no trace of the overlay stays in the kept picture.
    void SetOverlayActive(bool active) {
        if (overlayActive_ && !active) fullRedraw_ = true;
        overlayActive_ = active;
    }
    bool overlayActive() const { return overlayActive_; }
    /// What the software renderer draws into: our own X11 image or SDL's window surface. Null when there is no window or renderer.
    SDL_Surface* DrawTarget();
    /// Hands these rectangles of the software renderer's picture to the window.
    void PresentRects(const SDL_Rect* rects, int count);
    /// Whether frames reach the window through our own X11 image; the reason for the choice either way.
    bool ownPresent() const { return present_ != nullptr; }
    const std::string& presentReason() const { return presentReason_; }
    /// Frames whose events came without running SDL's pump (an X11 desktop with nothing new), and frames that ran it.
    long long pumpsSkipped() const;
    long long pumpsRun() const;
    const AppOptions& options() const { return options_; }
    /// Frames run so far by this App.
    int framesRun() const { return framesRun_; }

    /// The running App, or null.
    static App* Current();
    /// The data folder of the running App (empty when none).
    static const std::filesystem::path& DataDir();
    static SDL_Renderer* Renderer();
    static SDL_Window* Window();

    /// Functions run by every App's Init after SDL and the renderer are up and before the initial scene (e.g.
    /// the presentation layer adding its hooks). Registered once for the process; a second one with the same
    /// name replaces the first.
    static void AddInstaller(std::string name, std::function<void(App&)> fn);
    static void RemoveInstaller(const std::string& name);

private:
    void HandleEvent(const SDL_Event& event);
    void RunFrameBody(double dt);
    /// Hands every queued event to HandleEvent, asking the window system once (on X11, reading its connection
    /// once and running SDL's pump only when that found something or SDL's own duties are due).
    void DrainEvents();
    /// Sleeps until the next frame is due at the target frame rate.
    void Pace(uint64_t frameStart);
    bool SavePixels(const std::string& path);
    /// Shows the whole drawn frame (what SDL_RenderPresent does for a window's own renderer).
    void PresentWhole();
    static std::filesystem::path ResolveDataDir(const std::string& fromOptions);

    AppOptions options_;
    std::filesystem::path dataDir_;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<X11Present> present_;
    std::unique_ptr<X11Events> events_;  // null: SDL's pump runs every frame
    std::string presentReason_;
    bool sdlStarted_ = false;
    bool initialized_ = false;
    bool shutDown_ = false;
    bool quitRequested_ = false;
    bool paused_ = false;
    bool minimized_ = false;
    double physicsAccumulator_ = 0.0;
    uint64_t lastCounter_ = 0;
    uint64_t nextFrameAt_ = 0;  // performance-counter time the next paced frame is due; 0 = not pacing yet
    std::string capturePath_;
    bool captured_ = false;
    bool captureFailed_ = false;
    bool savingFrame_ = false;
    int framesRun_ = 0;
    bool frameKept_ = false;
    bool presentSkipped_ = false;
    bool fullRedraw_ = false;
    bool overlayActive_ = false;
};

}  // namespace engine
