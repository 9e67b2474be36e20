#include "ZorvLib/Core/ZorvBackKey.h"

#include <SDL2/SDL.h>

#include <utility>

#include "engine/core/FrameHooks.h"

namespace Zorv {
namespace {

struct State {
    std::function<bool()> source;
    std::function<void()> waker;
    int eventHook = 0;
    int frameHook = 0;
    int pauseHook = 0;
    bool escapeDown = false;
    bool backDown = false;
    // Went down during this frame; cleared before the next frame's events.
    bool pressedThisFrame = false;
};

State& S() {
    static State state;
    return state;
}

bool IsBackKey(SDL_Scancode code) { return code == SDL_SCANCODE_ESCAPE || code == SDL_SCANCODE_AC_BACK; }

void OnEvent(const SDL_Event& event) {
    if (event.type != SDL_KEYDOWN && event.type != SDL_KEYUP) return;
    const SDL_Scancode code = event.key.keysym.scancode;
    if (!IsBackKey(code)) return;
    const bool down = event.type == SDL_KEYDOWN;
    (code == SDL_SCANCODE_ESCAPE ? S().escapeDown : S().backDown) = down;
    if (!down) return;
    S().pressedThisFrame = true;
    if (S().waker) S().waker();
}

void ForgetKeys() {
    S().escapeDown = false;
    S().backDown = false;
    S().pressedThisFrame = false;
}

}  // namespace

void ZorvBackKey::SetSource(std::function<bool()> source) {
    S().source = std::move(source);
    if (S().source && S().waker) S().waker();
}

bool ZorvBackKey::HasSource() { return static_cast<bool>(S().source); }

void ZorvBackKey::SetWaker(std::function<void()> wake) { S().waker = std::move(wake); }

bool ZorvBackKey::IsHeld() {
    const State& s = S();
    if (s.source) return s.source();
    return s.escapeDown || s.backDown || s.pressedThisFrame;
}

void ZorvBackKey::Install() {
    Uninstall();
    ForgetKeys();
    State& s = S();
    s.eventHook = engine::FrameHooks::AddEvent(OnEvent);
    s.frameHook = engine::FrameHooks::Add(engine::FramePhase::BeforeFrame, [] { S().pressedThisFrame = false; });
    // Key-ups are not seen while the app is in the background: start again with nothing held.
    s.pauseHook = engine::FrameHooks::AddPause([](bool) { ForgetKeys(); });
}

void ZorvBackKey::Uninstall() {
    State& s = S();
    for (int* hook : {&s.eventHook, &s.frameHook, &s.pauseHook}) {
        engine::FrameHooks::Remove(*hook);
        *hook = 0;
    }
    ForgetKeys();
}

}  // namespace Zorv
