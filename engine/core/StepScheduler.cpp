/*
 * Keeps the started sequences in one list in start order and resumes the ready ones from two
 * phases of the frame. Start() lists a sequence and runs it to its first wait; from then on the
 * step phase serves the waits other than EndOfFrame, which belong to the end-of-frame phase. A
 * record that ends stays listed until DropEnded() closes a phase, so its end does not shift the
 * others in mid-loop.
 */
#include "engine/core/StepScheduler.h"

#include "engine/core/Component.h"
#include "engine/core/Time.h"

namespace engine {
namespace {

struct SchedulerState {
    std::vector<std::shared_ptr<StepRecord>> records;  // start order
    uint64_t nextId = 0;
    uint64_t endOfFramePass = 0;
};

SchedulerState& S() {
    static SchedulerState state;
    return state;
}

void DropEnded() {
    std::erase_if(S().records, [](const std::shared_ptr<StepRecord>& r) { return r->ended(); });
}

}  // namespace

std::shared_ptr<StepRecord> StepScheduler::Start(Component* owner, Steps steps) {
    if (!steps.valid()) return nullptr;
    // Ids start at 1, as 0 marks a handle that names nothing.
    auto record = std::make_shared<StepRecord>(++S().nextId, owner, std::move(steps));
    // Listed before it runs: the first step may already stop itself or its siblings.
    S().records.push_back(record);
    if (owner != nullptr) owner->steps_.push_back(record);
    record->Resume();
    return record;
}

void StepScheduler::RunStepPhase() {
    const uint64_t frame = Time::frameCount();
    const double scaled = Time::timeAsDouble();
    const double real = Time::unscaledTimeAsDouble();
    const uint64_t pass = S().endOfFramePass;
    auto& records = S().records;
    // Taken before the loop, so sequences started by a resumed step, appended behind it, are left
    // out of this pass.
    const size_t count = records.size();
    for (size_t i = 0; i < count; ++i) {
        StepRecord* raw = records[i].get();
        if (raw->ended() || raw->waitKind() == StepRecord::WaitKind::EndOfFrame) continue;
        if (!raw->Ready(frame, scaled, real, pass)) continue;
        std::shared_ptr<StepRecord> keep = records[i];  // the vector may grow while it runs
        keep->Resume();
    }
    DropEnded();
}

void StepScheduler::RunEndOfFramePhase() {
    // Raised before the loop: waits stored earlier hold a smaller number, those made inside the
    // loop hold this one.
    const uint64_t pass = ++S().endOfFramePass;
    auto& records = S().records;
    const size_t count = records.size();
    for (size_t i = 0; i < count; ++i) {
        StepRecord* raw = records[i].get();
        if (raw->ended() || raw->waitKind() != StepRecord::WaitKind::EndOfFrame) continue;
        if (!raw->Ready(0, 0.0, 0.0, pass)) continue;
        std::shared_ptr<StepRecord> keep = records[i];
        keep->Resume();
    }
    DropEnded();
}

int StepScheduler::ActiveCount() {
    int n = 0;
    for (auto& r : S().records) n += r->ended() ? 0 : 1;
    return n;
}

void StepScheduler::StopAll() {
    std::vector<std::shared_ptr<StepRecord>> all;
    // Emptied first, so a frame destructor that starts a sequence does not change the list being
    // walked.
    all.swap(S().records);
    for (auto& r : all) r->Stop();
}

uint64_t StepScheduler::EndOfFramePass() { return S().endOfFramePass; }

}  // namespace engine
