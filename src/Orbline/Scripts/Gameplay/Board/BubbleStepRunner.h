#pragma once
// The waits of the level's step sequences, counted in frames: bubbles' pops and falls, the step-wise score
// rewards, and the controller's delayed calls (a freed bird lands 3 s later). The headless level keeps them here;
// on screen the engine's step sequences and delayed calls wait the same numbers of seconds.
#include <cstddef>
#include <cstdint>
#include <limits>
#include <vector>

enum class BubbleStepKind : uint8_t {
    Kill,         ///< a bubble's pop
    Drop,         ///< a bubble's fall
    ScoreReward,  ///< the step-wise table reward
    BirdLanding,  ///< delayed call: a freed bird has landed
};

struct BubbleStep {
    BubbleStepKind kind = BubbleStepKind::Kill;
    int bubble = -1;
    int stage = 0;
    int due = 0;           ///< frame in which the wait ends
    bool holdsShotExtra = false;  ///< a plus-one or minus-one pop whose extra has not acted yet
    int col = 0;
    int size = 0;
    int delayFrames = 0;
    bool ended = false;
};

class BubbleStepRunner {
public:
    void Reserve(int count) { steps.reserve(count); }
    void Add(const BubbleStep& step) { steps.push_back(step); }
    bool Empty() const { return steps.empty(); }
    int Count() const { return static_cast<int>(steps.size()); }
    /// The earliest frame at which a wait ends; INT_MAX when nothing waits.
    int NextDue() const {
        int next = std::numeric_limits<int>::max();
        for (const BubbleStep& s : steps)
            if (s.due < next) next = s.due;
        return next;
    }
    /// Runs every step of the given kinds whose wait ends by `frame`, in the order they were started (sequences
    /// first, delayed calls after, as the engine's frame does). `run` answers false when the step has ended;
    /// steps it adds meanwhile wait for a later frame.
    template <class Run>
    void RunDue(int frame, bool delayedCalls, Run&& run) {
        const size_t count = steps.size();
        for (size_t i = 0; i < count; ++i) {
            BubbleStep step = steps[i];
            if (step.due > frame || (step.kind == BubbleStepKind::BirdLanding) != delayedCalls) continue;
            step.ended = !run(step);
            steps[i] = step;
        }
        std::erase_if(steps, [](const BubbleStep& s) { return s.ended; });
    }

private:
    std::vector<BubbleStep> steps;
};
