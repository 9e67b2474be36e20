#pragma once
// The level controller's waits, counted in frames of game time: its step sequences (start phases, victory,
// defeat, score rewards, the multiplier, boosts) and its delayed calls (a freed bird lands 3 s later). A wait of
// s seconds ends BubbleStepTimings::Frames(s) frames later, never in the frame it began, as the board's own waits
// do; waits stand still while game time is stopped. Each entry carries a tag so that a group can be stopped at
// once (the start-phase skip stops the phase sequences). On screen the same numbers are engine step sequences;
// here they are data, so that a level runs headless at any speed and reproducibly.
//
// The controller's own steps are handed the controller they run on instead of capturing it, so that a copied
// controller (the solver's look-ahead) carries its waits along and they run on the copy. Waits of outside owners
// (the continue and lose menus) are plain calls; a copy leaves those behind with their owners.
#include <cstdint>
#include <functional>
#include <limits>
#include <vector>

class GameplayController;

class LevelTimeline {
public:
    enum class Tag : uint8_t {
        Phase,     ///< the two start phases
        Level,     ///< everything else that lives as long as the level (sequences, delayed calls)
        Continue,  ///< the continue menu's waits
    };
    using Call = std::function<void(GameplayController&)>;
    using Condition = std::function<bool(const GameplayController&)>;

    /// The controller the steps run on (set by the controller, again on a copy).
    void Bind(GameplayController& controller) { owner = &controller; }

    /// Runs `fn` once `seconds` of game time have passed (at least one frame later).
    void After(float seconds, Tag tag, Call fn);
    /// Runs `fn` `frames` frames of game time later (at least one).
    void AfterFrames(int frames, Tag tag, Call fn);
    /// Runs `fn` in the first frame in which `pred` holds; at once (inside this call) when it holds already.
    void When(Condition pred, Tag tag, Call fn);
    /// A wait of an outside owner, which must outlive it or stop it.
    void After(float seconds, Tag tag, std::function<void()> fn);
    /// Stops every wait of a tag; none of them runs.
    void Stop(Tag tag);
    void Clear() { entries.clear(); }
    /// Forgets the outside owners' waits (a copy's menus are not the original's).
    void DropOutsideWaits();

    /// A new frame of game time begins (waits started from now on count from it).
    void Advance() { ++now; }
    /// Game time jumps `frames` frames ahead; the caller has made sure no wait ends in between.
    void Skip(int frames) { now += frames; }
    /// Runs the waits that end in the current frame, in the order they were started. Waits started meanwhile are
    /// first checked in the next frame.
    void Step();

    bool Empty() const { return entries.empty(); }
    int Count() const { return static_cast<int>(entries.size()); }
    /// Whether a timed wait (not a condition) is pending.
    bool HasTimedWaits() const;
    /// The earliest frame in which a timed wait ends; INT_MAX when none is pending.
    int NextDue() const;
    /// Whether a condition wait would run if checked now.
    bool AnyConditionHolds() const;
    /// Whether a condition wait is pending at all.
    bool HasConditions() const;
    int frame() const { return now; }

private:
    struct Entry {
        uint64_t serial = 0;
        Tag tag = Tag::Level;
        int due = 0;  ///< for timed waits; conditions have `pred`
        Condition pred;
        Call step;
        std::function<void()> outside;
        bool done = false;
    };

    void Run(Entry& e);

    std::vector<Entry> entries;
    uint64_t serial = 0;
    int now = 0;
    GameplayController* owner = nullptr;
};
