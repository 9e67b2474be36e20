/*
 * Keeps a list of waits and runs each one once, either when its frame has come or when its
 * condition holds. New waits are appended with the frame they are due, Step goes through the list
 * in that order, and finished or stopped entries are only marked until Step erases them at its
 * end. The query methods skip marked entries and change nothing.
 */
#include "Orbline/Scripts/Gameplay/Controller/LevelTimeline.h"

#include <algorithm>
#include <exception>
#include <string>

#include "Orbline/Scripts/Gameplay/Board/BubbleStepTimings.h"
#include "engine/core/Log.h"

namespace {

// An exception is logged and swallowed here, so one failing step doesn't keep the others in the
// same pass from running.
template <class Fn>
void RunGuarded(const Fn& fn) {
    try {
        fn();
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("A level step failed: ") + e.what());
    } catch (...) {
        engine::Log::Error("A level step failed");
    }
}

}  // namespace

void LevelTimeline::After(float seconds, Tag tag, Call fn) {
    AfterFrames(BubbleStepTimings::Frames(seconds), tag, std::move(fn));
}

void LevelTimeline::AfterFrames(int frames, Tag tag, Call fn) {
    Entry e;
    e.serial = ++serial;
    e.tag = tag;
    // With now at 10, a wait of 0 frames is due in frame 11, and one of 3 frames in frame 13.
    e.due = now + std::max(1, frames);
    e.step = std::move(fn);
    entries.push_back(std::move(e));
}

void LevelTimeline::After(float seconds, Tag tag, std::function<void()> fn) {
    Entry e;
    e.serial = ++serial;
    e.tag = tag;
    e.due = now + BubbleStepTimings::Frames(seconds);
    e.outside = std::move(fn);
    entries.push_back(std::move(e));
}

void LevelTimeline::When(Condition pred, Tag tag, Call fn) {
    if (owner != nullptr && pred(*owner)) {
        RunGuarded([&] { fn(*owner); });
        return;
    }
    Entry e;
    e.serial = ++serial;
    e.tag = tag;
    e.pred = std::move(pred);
    e.step = std::move(fn);
    entries.push_back(std::move(e));
}

// Marks instead of erasing because a running step may call this while Step walks the list by
// index; entries later in that pass are then skipped.
void LevelTimeline::Stop(Tag tag) {
    for (Entry& e : entries)
        if (e.tag == tag) e.done = true;
}

void LevelTimeline::DropOutsideWaits() {
    std::erase_if(entries, [](const Entry& e) { return static_cast<bool>(e.outside); });
}

bool LevelTimeline::HasTimedWaits() const {
    for (const Entry& e : entries)
        if (!e.done && !e.pred) return true;
    return false;
}

// Gives an absolute frame, to be compared with frame(), not a number of frames left.
int LevelTimeline::NextDue() const {
    int next = std::numeric_limits<int>::max();
    for (const Entry& e : entries)
        if (!e.done && !e.pred) next = std::min(next, e.due);
    return next;
}

bool LevelTimeline::HasConditions() const {
    for (const Entry& e : entries)
        if (!e.done && e.pred) return true;
    return false;
}

bool LevelTimeline::AnyConditionHolds() const {
    for (const Entry& e : entries) {
        if (e.done || !e.pred || owner == nullptr) continue;
        try {
            if (e.pred(*owner)) return true;
        } catch (...) {
            return true;  // Step ends it, which is something happening
        }
    }
    return false;
}

void LevelTimeline::Run(Entry& e) {
    if (e.outside) {
        // Moved into a local so that the callable stays alive while it runs.
        const std::function<void()> fn = std::move(e.outside);
        RunGuarded(fn);
    } else if (e.step && owner != nullptr) {
        const Call fn = std::move(e.step);
        RunGuarded([&] { fn(*owner); });
    }
}

void LevelTimeline::Step() {
    // Fixed before the loop, so waits appended by a running step are left for the next call.
    const size_t count = entries.size();
    for (size_t i = 0; i < count; ++i) {
        if (entries[i].done) continue;
        // Condition entries keep due at 0 and would pass this test, so their predicate replaces
        // the result below.
        bool ready = entries[i].due <= now;
        if (entries[i].pred) {
            try {
                ready = owner != nullptr && entries[i].pred(*owner);
            } catch (...) {
                engine::Log::Error("A level wait's condition failed; the wait ends");
                entries[i].done = true;
                continue;
            }
        }
        if (!ready || entries[i].done) continue;
        // Marked before it runs, so a step that queries the timeline doesn't find itself still
        // pending.
        entries[i].done = true;
        // The entry may move when the step starts new waits: run it from a copy taken out of the list.
        Entry e;
        e.outside = std::move(entries[i].outside);
        e.step = std::move(entries[i].step);
        Run(e);
    }
    std::erase_if(entries, [](const Entry& e) { return e.done; });
}
