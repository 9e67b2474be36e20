#pragma once
// The level controller's waits, counted in frames of game time: its step sequences (start phases, victory,
// defeat, score rewards, the multiplier, boosts) and its delayed calls (a freed bird lands 3 s later). A wait of
// s seconds ends BubbleStepTimings::Frames(s) frames later, never in the frame it began, as the board's own waits
// do; waits stand still while game time is stopped. Each entry carries a tag so that a group can be stopped at
// once (the start-phase skip stops the phase sequences). On screen the same numbers are engine step sequences;
// here they are data, so that a level runs headless at any speed and reproducibly.
#include <cstdint>
#include <functional>
#include <vector>

class LevelTimeline {
public:
    enum class Tag : uint8_t {
        Phase,     ///< the two start phases
        Level,     ///< everything else that lives as long as the level (sequences, delayed calls)
        Continue,  ///< the continue menu's waits
    };

    /// Runs `fn` once `seconds` of game time have passed (at least one frame later).
    void After(float seconds, Tag tag, std::function<void()> fn);
    /// Runs `fn` `frames` frames of game time later (at least one).
    void AfterFrames(int frames, Tag tag, std::function<void()> fn);
    /// Runs `fn` in the first frame in which `pred` holds; at once (inside this call) when it holds already.
    void When(std::function<bool()> pred, Tag tag, std::function<void()> fn);
    /// Stops every wait of a tag; none of them runs.
    void Stop(Tag tag);
    void Clear() { entries.clear(); }

    /// A new frame of game time begins (waits started from now on count from it).
    void Advance() { ++now; }
    /// Runs the waits that end in the current frame, in the order they were started. Waits started meanwhile are
    /// first checked in the next frame.
    void Step();

    bool Empty() const { return entries.empty(); }
    int Count() const { return static_cast<int>(entries.size()); }
    /// Whether a timed wait (not a condition) is pending.
    bool HasTimedWaits() const;
    int frame() const { return now; }

private:
    struct Entry {
        uint64_t serial = 0;
        Tag tag = Tag::Level;
        int due = 0;  ///< for timed waits; conditions have `pred`
        std::function<bool()> pred;
        std::function<void()> fn;
        bool done = false;
    };

    std::vector<Entry> entries;
    uint64_t serial = 0;
    int now = 0;
};
