/*
 * Keeps pending calls in an unsorted list and compares their due times with a clock that only Step
 * advances.
 */
#include "Orbline/Scripts/Gameplay/Figures/FigureTimer.h"

#include <algorithm>
#include <limits>

void FigureTimer::After(float seconds, std::function<void()> action) {
    calls.push_back({now + std::max(seconds, 0.0f), nextOrder++, std::move(action)});
}

void FigureTimer::Step(float dt) {
    now += dt;
    // Small tolerance: delays are sums of frame steps and must not slip a frame on rounding.
    constexpr float EPSILON = 1e-4f;
    // Searches afresh after each call, because an action may add or clear calls. Equal due times
    // run in the order they were scheduled.
    while (true) {
        auto due = calls.end();
        for (auto it = calls.begin(); it != calls.end(); ++it) {
            if (it->due > now + EPSILON) continue;
            if (due == calls.end() || it->due < due->due || (it->due == due->due && it->order < due->order)) due = it;
        }
        if (due == calls.end()) return;
        // Moved out and erased before running, so the action may change the list freely.
        std::function<void()> action = std::move(due->action);
        calls.erase(due);
        action();
    }
}

void FigureTimer::Clear() { calls.clear(); }

float FigureTimer::UntilNext() const {
    float next = std::numeric_limits<float>::infinity();
    for (const Call& call : calls) next = std::min(next, call.due - now);
    return std::max(next, 0.0f);
}
