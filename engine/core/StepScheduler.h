#pragma once
// Runs every started step sequence in its phases of the frame: the step phase after Update, and the
// end-of-frame phase after rendering. Sequences are resumed in the order they were started; one started during a
// phase is first checked in the next one (it has already run up to its first wait). Engine-internal.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/StepRecord.h"

namespace engine {

class StepScheduler {
public:
    /// Creates the record for a sequence owned by `owner` and runs it to its first wait. Returns the record
    /// (already ended when the sequence finished without waiting).
    static std::shared_ptr<StepRecord> Start(Component* owner, Steps steps);
    /// The step phase: resumes every sequence whose wait is over.
    static void RunStepPhase();
    /// The end-of-frame phase: resumes the sequences waiting on EndOfFrame.
    static void RunEndOfFramePhase();
    /// Number of sequences that have not ended.
    static int ActiveCount();
    /// Ends every sequence (used when the world is torn down).
    static void StopAll();
    /// The end-of-frame pass counter (what EndOfFrame waits compare against).
    static uint64_t EndOfFramePass();
};

}  // namespace engine
