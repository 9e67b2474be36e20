#pragma once
// Whether the back key (Escape, or the Android back key) is held down in this frame.
//
// By default it is read from the SDL key events the frame loop polls: a key counts as held from its key-down
// until its key-up, and also for the rest of a frame in which it went down and up again (a quick tap inside one
// frame is still a press). The engine's input layer can take over through SetSource.
#include <functional>

namespace Zorv {

class ZorvBackKey {
public:
    ZorvBackKey() = delete;

    /// The answer of IsHeld while set; an empty function goes back to the SDL events.
    static void SetSource(std::function<bool()> source);
    /// Whether the back key is held down now.
    static bool IsHeld();
    /// Whether a source answers IsHeld: nothing tells when its answer changes, so it is asked every frame.
    static bool HasSource();
    /// `wake` runs when the key goes down (in the frame's events, before the Update phase) and when a source is
    /// set, so that a reader of IsHeld may sleep while the key is up. An empty function removes it.
    static void SetWaker(std::function<void()> wake);

    /// Starts listening to the frame loop's events (idempotent); the listener lives until Uninstall or the end of
    /// the running App. Called by ZorvEscape when it comes into being.
    static void Install();
    static void Uninstall();
};

}  // namespace Zorv
