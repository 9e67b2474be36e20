#pragma once
// engine::testing::Host: the App's loop, headless, for tests. Dummy video and audio drivers, the software
// renderer, a fixed 1/60 s step (Time::realtimeSinceStartup follows it), no pacing, a fresh temporary data folder
// removed at the end (or a given one, kept), and a clean engine state (world, time, clock, hooks, delayed calls,
// scene state).
//
//     engine::testing::Host host;                        // no scene loaded unless options say so
//     auto* go = engine::GameObject::Create("Probe");
//     go->AddComponent<Recorder>();
//     host.Step();                                       // one frame: Start, Update, ...
//     host.Click(270, 480);                              // events go to the next frame's event phase
//     ASSERT_TRUE(host.StepUntil([&] { return done; }, 300));
//     host.SaveScreenshot("/tmp/frame.png");
//
// Only one Host (or App) may exist at a time. Registered scenes, prefabs and App installers are kept.
#include <SDL2/SDL.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "engine/app/App.h"

namespace engine::testing {

struct HostOptions {
    int width = 540;
    int height = 960;
    int initialScene = -1;    ///< a scene to load before the first frame, -1 for none
    std::string assetsDir;    ///< empty: PLINKORY_ASSETS_DIR
    /// Empty: a fresh temporary folder, removed at the end. Otherwise this folder (created when missing), used as
    /// a restarted game finds it and left in place, so that a later Host can start over what an earlier one saved.
    std::string dataDir;
};

class Host {
public:
    Host();
    explicit Host(HostOptions options);
    ~Host();
    Host(const Host&) = delete;
    Host& operator=(const Host&) = delete;

    /// Runs `frames` loop iterations (frames; while paused, event rounds only).
    void Step(int frames = 1);
    /// Steps until pred() is true (checked before each frame and after the last); false after maxFrames frames.
    bool StepUntil(const std::function<bool()>& pred, int maxFrames);

    /// Queues an SDL event for the next frame's event phase.
    void PushEvent(SDL_Event event);
    void MouseMove(int x, int y);
    void MouseDown(int x, int y, int button = SDL_BUTTON_LEFT);
    void MouseUp(int x, int y, int button = SDL_BUTTON_LEFT);
    /// Down and up at (x, y), both seen in the next frame.
    void Click(int x, int y);
    void KeyDown(SDL_Keycode key);
    void KeyUp(SDL_Keycode key);
    /// Down and up, both seen in the next frame.
    void KeyPress(SDL_Keycode key);
    /// A window focus change as the OS would send it (lost: pause; gained: resume), seen in the next frame.
    void FocusLost();
    void FocusGained();

    /// Renders the current state now (clear + render hooks) and saves it as PNG; false on failure.
    bool SaveScreenshot(const std::string& path);
    /// The data folder of this Host: the temporary one, or HostOptions::dataDir.
    const std::filesystem::path& DataDir() const { return dataDir_; }
    App& app() { return *app_; }

private:
    void RemoveOwnDataDir();

    std::filesystem::path dataDir_;
    bool ownsDataDir_ = false;
    std::unique_ptr<App> app_;
};

}  // namespace engine::testing
