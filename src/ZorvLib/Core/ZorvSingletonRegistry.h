#pragma once
// The per-class state of the four singleton bases (instance, IsInited, the quitting flag) lives in statics of each
// class. One run of the app is one life of that state: every App start clears it for every singleton class, so a
// second App in the same process (a test Host after another) begins as a fresh launch would.
namespace Zorv {

class ZorvSingletonRegistry {
public:
    ZorvSingletonRegistry() = delete;

    /// Files the reset of one class's state; the bases call it the first time a class is used. Repeats are ignored.
    static void Add(void (*reset)());
    /// Back to the state at start for every filed class: no instance, not inited, not quitting. Objects are not
    /// touched (the world clears them). Runs at every App start; tests that relaunch inside one Host call it.
    static void ResetAll();
};

}  // namespace Zorv
