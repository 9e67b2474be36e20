#pragma once
// The delayed calls of one figure, counted in the figure's own time. Clearing them is how a figure stops "every
// sequence" it runs; a call may schedule further calls while it runs.
#include <functional>
#include <vector>

class FigureTimer {
public:
    /// Runs `action` once `seconds` have passed from now.
    void After(float seconds, std::function<void()> action);
    /// Advances the clock by `dt` seconds and runs what fell due, earliest first.
    void Step(float dt);
    /// Drops every pending call (a running one still finishes).
    void Clear();
    float Now() const { return now; }
    /// Seconds of the figure's time until the earliest pending call; infinity when none waits.
    float UntilNext() const;
    bool Empty() const { return calls.empty(); }

private:
    struct Call {
        float due = 0.0f;
        long order = 0;
        std::function<void()> action;
    };
    std::vector<Call> calls;
    float now = 0.0f;
    long nextOrder = 0;
};
