#pragma once
// engine::testing::InputDriver: pointer and key gestures for tests, in the game's screen coordinates (pixels,
// origin bottom-left), turned into the SDL events a device would send and stepped through the Host frame by
// frame so that every phase is seen.
//
//     engine::testing::InputDriver input(host);
//     input.Tap({270, 480});                       // press in one frame, release in the next
//     input.Drag({270, 300}, {270, 700}, 8);       // press, 8 frames of movement, release
#include <SDL2/SDL.h>

#include "engine/core/Math.h"
#include "engine/testing/Host.h"

namespace engine::testing {

class InputDriver {
public:
    explicit InputDriver(Host& host) : host_(host) {}

    /// Queue one event for the next frame (no stepping).
    void MouseDown(Vec2 screen, int button = SDL_BUTTON_LEFT);
    void MouseMove(Vec2 screen);
    void MouseUp(Vec2 screen, int button = SDL_BUTTON_LEFT);
    void FingerDown(int finger, Vec2 screen);
    void FingerMove(int finger, Vec2 screen);
    void FingerUp(int finger, Vec2 screen);
    void Wheel(Vec2 screen, int stepsY);

    /// Press, step a frame, release, step a frame.
    void Tap(Vec2 screen);
    /// Press at `from` (a frame), `steps` frames of even movement to `to`, release there (a frame).
    void Drag(Vec2 from, Vec2 to, int steps);
    /// The back key (Escape) down and up, stepping a frame after each.
    void Back();

    /// SDL window coordinates (origin top-left) of a screen point.
    static int WindowX(Vec2 screen);
    static int WindowY(Vec2 screen);

private:
    Host& host_;
};

}  // namespace engine::testing
