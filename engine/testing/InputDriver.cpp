/*
 * Turns gestures given in bottom-left screen pixels into SDL events and queues them on the Host.
 * The mouse, finger and wheel methods only queue, so the caller must step the Host before the game
 * sees them; Tap, Drag and Back queue and step by themselves. Coordinates are converted with the
 * window's size at the moment an event is built, so the App's window must exist by then for the
 * vertical flip to be right.
 */
#include "engine/testing/InputDriver.h"

#include <cmath>

#include "engine/app/App.h"

namespace engine::testing {
namespace {

Uint32 WindowId() { return App::Window() != nullptr ? SDL_GetWindowID(App::Window()) : 0; }

int WindowHeight() {
    int w = 0, h = 0;
    if (App::Window() != nullptr) SDL_GetWindowSize(App::Window(), &w, &h);
    return h;
}

int WindowWidth() {
    int w = 0, h = 0;
    if (App::Window() != nullptr) SDL_GetWindowSize(App::Window(), &w, &h);
    return w;
}

SDL_Event MouseButton(Uint32 type, Vec2 screen, int button) {
    SDL_Event e{};
    e.type = type;
    e.button.windowID = WindowId();
    e.button.button = static_cast<Uint8>(button);
    e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    e.button.clicks = 1;
    e.button.x = InputDriver::WindowX(screen);
    e.button.y = InputDriver::WindowY(screen);
    return e;
}

// SDL touch positions are fractions of the window from its top-left corner: in a 540x960 window,
// (270, 240) becomes x 0.5 and y (960 - 240) / 960 = 0.75. The sizes are raised to at least 1 so
// that a missing window does not divide by zero.
SDL_Event Finger(Uint32 type, int finger, Vec2 screen) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.touchId = 1;
    e.tfinger.fingerId = finger;
    const float w = static_cast<float>(std::max(1, WindowWidth()));
    const float h = static_cast<float>(std::max(1, WindowHeight()));
    e.tfinger.x = screen.x / w;
    e.tfinger.y = (h - screen.y) / h;
    e.tfinger.pressure = type == SDL_FINGERUP ? 0.0f : 1.0f;
    return e;
}

}  // namespace

int InputDriver::WindowX(Vec2 screen) { return static_cast<int>(std::lround(screen.x)); }
int InputDriver::WindowY(Vec2 screen) { return static_cast<int>(std::lround(WindowHeight() - screen.y)); }

void InputDriver::MouseDown(Vec2 screen, int button) { host_.PushEvent(MouseButton(SDL_MOUSEBUTTONDOWN, screen, button)); }
void InputDriver::MouseUp(Vec2 screen, int button) { host_.PushEvent(MouseButton(SDL_MOUSEBUTTONUP, screen, button)); }

void InputDriver::MouseMove(Vec2 screen) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.windowID = WindowId();
    e.motion.x = WindowX(screen);
    e.motion.y = WindowY(screen);
    host_.PushEvent(e);
}

void InputDriver::FingerDown(int finger, Vec2 screen) { host_.PushEvent(Finger(SDL_FINGERDOWN, finger, screen)); }
void InputDriver::FingerMove(int finger, Vec2 screen) { host_.PushEvent(Finger(SDL_FINGERMOTION, finger, screen)); }
void InputDriver::FingerUp(int finger, Vec2 screen) { host_.PushEvent(Finger(SDL_FINGERUP, finger, screen)); }

// The wheel event is given no position, so a motion event goes first to put the pointer over the
// target.
void InputDriver::Wheel(Vec2 screen, int stepsY) {
    MouseMove(screen);
    SDL_Event e{};
    e.type = SDL_MOUSEWHEEL;
    e.wheel.windowID = WindowId();
    e.wheel.y = stepsY;
    e.wheel.direction = SDL_MOUSEWHEEL_NORMAL;
    host_.PushEvent(e);
}

void InputDriver::Tap(Vec2 screen) {
    MouseMove(screen);
    MouseDown(screen);
    host_.Step();
    MouseUp(screen);
    host_.Step();
}

void InputDriver::Drag(Vec2 from, Vec2 to, int steps) {
    MouseMove(from);
    MouseDown(from);
    host_.Step();
    // At least one step keeps the division below valid. From y 300 to 700 in 8 steps the pointer
    // visits 350, 400 and so on up to 700; with the press and release frames that makes 10 frames.
    steps = std::max(1, steps);
    for (int i = 1; i <= steps; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(steps);
        MouseMove({from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t});
        host_.Step();
    }
    MouseUp(to);
    host_.Step();
}

void InputDriver::Back() {
    host_.KeyDown(SDLK_ESCAPE);
    host_.Step();
    host_.KeyUp(SDLK_ESCAPE);
    host_.Step();
}

}  // namespace engine::testing
