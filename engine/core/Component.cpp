/*
 * Implements a component's enabled switch, update sleep and step sequences. World is told of
 * switch and sleep changes, while StepScheduler starts sequences and steps_ holds shared ownership
 * of their records. Ended records leave that list through ForgetSteps, so code that stops them
 * must expect it to change.
 */
#include "engine/core/Component.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/StepRecord.h"
#include "engine/core/StepScheduler.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

namespace engine {

Component::~Component() {
    // Normally every sequence ended at destruction; this covers teardown paths that skip the hooks.
    std::vector<std::shared_ptr<StepRecord>> all;
    // Emptying steps_ first keeps this loop's list unchanged while records stop; each loses its
    // owner before Stop because the component is already being destroyed.
    all.swap(steps_);
    for (auto& record : all) {
        record->ClearOwner();
        record->Stop();
    }
}

Transform* Component::transform() const { return gameObject_ != nullptr ? gameObject_->transform() : nullptr; }

const std::string& Component::name() const {
    static const std::string none;
    return gameObject_ != nullptr ? gameObject_->name() : none;
}

void Component::SetEnabled(bool on) {
    if (enabled_ == on || IsDestroyed()) return;
    // The flag changes before the sync, so World sees the new state.
    enabled_ = on;
    if (gameObject_ != nullptr) World::SyncComponent(this);
}

void Component::SleepUpdate(double wakeAt) {
    if (IsDestroyed()) return;
    World::Sleep(this, wakeAt);
}

void Component::WakeUpdate() {
    if (sleeping_) World::Wake(this);
}

bool Component::isActiveAndEnabled() const {
    return enabled_ && !IsDestroyed() && gameObject_ != nullptr && gameObject_->activeInHierarchy();
}

StepsHandle Component::StartSteps(Steps steps) {
    if (!steps.valid()) return {};
    if (!isActiveAndEnabled()) {
        Log::Error("StartSteps on '" + name() + "' refused: the component is not active and enabled");
        return {};
    }
    auto record = StepScheduler::Start(this, std::move(steps));
    // The first run is synchronous, so the sequence may already have ended when its handle is
    // returned.
    return record != nullptr ? StepsHandle{record->id()} : StepsHandle{};
}

void Component::StopSteps(StepsHandle handle) {
    if (!handle.valid()) return;
    for (size_t i = 0; i < steps_.size(); ++i) {
        if (steps_[i]->id() == handle.id) {
            // Stop can remove the record from steps_, so this copy keeps it alive until the call
            // ends, and the loop returns without using the index again.
            std::shared_ptr<StepRecord> keep = steps_[i];
            keep->Stop();
            return;
        }
    }
}

void Component::StopAllSteps() {
    if (steps_.empty()) return;
    // Stopping edits steps_ (ended records leave it), so walk a copy that also keeps the records alive.
    std::vector<std::shared_ptr<StepRecord>> all = steps_;
    for (auto& record : all) record->Stop();
}

int Component::RunningStepsCount() const {
    int n = 0;
    // Ended records may still be listed, so the list's size alone would overcount.
    for (auto& record : steps_) n += record->ended() ? 0 : 1;
    return n;
}

void Component::ForgetSteps(const StepRecord* record) {
    // A record already gone, as after the destructor's swap, is simply not found.
    auto it = std::find_if(steps_.begin(), steps_.end(), [&](const auto& r) { return r.get() == record; });
    if (it != steps_.end()) steps_.erase(it);
}

}  // namespace engine
