#pragma once
// Whether this executable carries the tester tools. Only the tester build's start-up marks it; the release build
// never does, so whatever runs differently for testers (test clocks, short timers) takes the player's branch there
// even when a tester's device runs it.
class TesterBuild {
public:
    TesterBuild() = delete;

    static bool HasTools() { return hasTools; }
    /// The tester build's start-up (and tests of the tester tools) call this once.
    static void MarkHasTools() { hasTools = true; }

private:
    static inline bool hasTools = false;
};
