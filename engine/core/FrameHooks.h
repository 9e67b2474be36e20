#pragma once
// engine::FrameHooks: where the subsystems that are not components plug into the frame loop without editing it.
// The loop runs, per frame:
//
//   BeforeFrame hooks
//   SDL events        (each event to the Event hooks; quit, focus and minimise handled by the App)
//   Input hooks
//   Time advances
//   Start phase       (World::RunStart)
//   Update
//   step sequences    (StepScheduler::RunStepPhase)
//   Tweens hooks, then DelayedCalls::Run
//   LateUpdate
//   Physics hooks     (0..n times: once per fixed 1/50 s step of scaled time, Time::fixedDeltaTime())
//   Render hooks      (after the renderer is cleared, unless a hook keeps the frame; presented after them
//                      unless a hook says the frame is already on screen: App::SetFrameKept, SkipPresent)
//   end-of-frame waits (StepScheduler::RunEndOfFramePhase)
//   destroy phase     (World::RunDestroyPhase)
//   a requested scene load (SceneManager)
//   AfterFrame hooks
//
// Pause hooks run on focus loss/minimise (true) and return (false) after OnApplicationPause of the components;
// Quit hooks run once at quit after OnApplicationQuit and after the settings store has been saved and closed.
// Within one list hooks run by ascending `order`, then in the order added. A hook that throws is logged at error
// level and the frame goes on.
// Hooks belong to the running App: its shutdown clears them (register again for the next App, see App::AddInstaller).
#include <functional>

union SDL_Event;

namespace engine {

enum class FramePhase { BeforeFrame, Input, Tweens, Physics, Render, AfterFrame };

class FrameHooks {
public:
    /// Adds a hook to one phase; returns its id (> 0) for Remove.
    static int Add(FramePhase phase, std::function<void()> fn, int order = 0);
    /// Adds a handler that sees every SDL event the loop polls (input, text, window events).
    static int AddEvent(std::function<void(const SDL_Event&)> fn, int order = 0);
    /// Adds a filter that sees every polled event before the Event hooks; when one answers true the event is taken
    /// (an overlay under the pointer) and no Event hook sees it. The App's own quit and focus handling still runs.
    static int AddEventFilter(std::function<bool(const SDL_Event&)> fn, int order = 0);
    static int AddPause(std::function<void(bool paused)> fn, int order = 0);
    static int AddQuit(std::function<void()> fn, int order = 0);
    /// Removes any hook by id; unknown ids are ignored. Safe from inside a hook (a removed hook does not run again).
    static void Remove(int id);
    static void Clear();
    /// Number of hooks in one phase (tests).
    static int Count(FramePhase phase);

    // Loop side.
    static void Run(FramePhase phase);
    static void RunEvent(const SDL_Event& event);
    static void RunPause(bool paused);
    static void RunQuit();
};

}  // namespace engine
