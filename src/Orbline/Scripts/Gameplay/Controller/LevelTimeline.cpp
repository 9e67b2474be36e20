#include "Orbline/Scripts/Gameplay/Controller/LevelTimeline.h"

#include <algorithm>
#include <exception>
#include <string>

#include "Orbline/Scripts/Gameplay/Board/BubbleStepTimings.h"
#include "engine/core/Log.h"

namespace {

void RunGuarded(const std::function<void()>& fn) {
    try {
        fn();
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("A level step failed: ") + e.what());
    } catch (...) {
        engine::Log::Error("A level step failed");
    }
}

}  // namespace

void LevelTimeline::After(float seconds, Tag tag, std::function<void()> fn) {
    AfterFrames(BubbleStepTimings::Frames(seconds), tag, std::move(fn));
}

void LevelTimeline::AfterFrames(int frames, Tag tag, std::function<void()> fn) {
    Entry e;
    e.serial = ++serial;
    e.tag = tag;
    e.due = now + std::max(1, frames);
    e.fn = std::move(fn);
    entries.push_back(std::move(e));
}

void LevelTimeline::When(std::function<bool()> pred, Tag tag, std::function<void()> fn) {
    if (pred()) {
        RunGuarded(fn);
        return;
    }
    Entry e;
    e.serial = ++serial;
    e.tag = tag;
    e.pred = std::move(pred);
    e.fn = std::move(fn);
    entries.push_back(std::move(e));
}

void LevelTimeline::Stop(Tag tag) {
    for (Entry& e : entries)
        if (e.tag == tag) e.done = true;
}

bool LevelTimeline::HasTimedWaits() const {
    for (const Entry& e : entries)
        if (!e.done && !e.pred) return true;
    return false;
}

void LevelTimeline::Step() {
    const size_t count = entries.size();
    for (size_t i = 0; i < count; ++i) {
        if (entries[i].done) continue;
        bool ready = entries[i].due <= now;
        if (entries[i].pred) {
            try {
                ready = entries[i].pred();
            } catch (...) {
                engine::Log::Error("A level wait's condition failed; the wait ends");
                entries[i].done = true;
                continue;
            }
        }
        if (!ready || entries[i].done) continue;
        entries[i].done = true;
        // The entry may move when the step starts new waits.
        const std::function<void()> fn = std::move(entries[i].fn);
        RunGuarded(fn);
    }
    std::erase_if(entries, [](const Entry& e) { return e.done; });
}
