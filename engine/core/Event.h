#pragma once
// engine::Event<Args...>: a multicast callback list keyed by owner.
//
// - Add(owner, fn) files fn under owner; an earlier handler of the same owner is removed first (the game's
//   "remove before add"), so the new one runs last and only once.
// - Invoke(args...) runs the handlers present when it starts, in the order they were added. A handler removed
//   during the dispatch (by itself or another) does not run; one added during the dispatch runs from the next
//   Invoke. Nested Invokes are fine.
// - A handler whose owner object (GameObject/Component) is destroyed is dropped and never runs.
// - A handler that throws is logged at error level and the dispatch goes on.
// Not thread-safe: main thread only, like everything in the scene graph.
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/OwnerKey.h"

namespace engine {

template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    /// Files `fn` under `owner`, replacing that owner's earlier handler. An empty fn only removes.
    void Add(OwnerKey owner, Handler fn) {
        Remove(owner);
        if (!fn) return;
        entries_.push_back(std::make_unique<Entry>(Entry{std::move(owner), std::move(fn), true}));
    }
    /// Removes the handler of `owner`, if any. Safe during dispatch.
    void Remove(const OwnerKey& owner) {
        for (auto& entry : entries_) {
            if (entry->live && entry->owner.key() == owner.key()) entry->live = false;
        }
        Compact();
    }
    /// True when `owner` has a live handler.
    bool Has(const OwnerKey& owner) const {
        for (auto& entry : entries_) {
            if (entry->live && entry->owner.alive() && entry->owner.key() == owner.key()) return true;
        }
        return false;
    }
    /// Number of handlers that would run now.
    int Count() const {
        int n = 0;
        for (auto& entry : entries_) n += (entry->live && entry->owner.alive()) ? 1 : 0;
        return n;
    }
    void Clear() {
        for (auto& entry : entries_) entry->live = false;
        Compact();
    }

    /// Runs every handler present now (see the header comment for the exact rules).
    void Invoke(Args... args) {
        const size_t count = entries_.size();
        ++dispatchDepth_;
        for (size_t i = 0; i < count; ++i) {
            // Entries live in their own allocations, so a handler that adds to this event cannot move the
            // one we are calling; removals during dispatch only clear `live`.
            Entry* entry = entries_[i].get();
            if (!entry->live) continue;
            if (!entry->owner.alive()) {
                entry->live = false;
                continue;
            }
            try {
                entry->fn(args...);
            } catch (const std::exception& e) {
                Log::Error(std::string("Event handler failed: ") + e.what());
            } catch (...) {
                Log::Error("Event handler failed with an unknown exception");
            }
        }
        --dispatchDepth_;
        Compact();
    }

private:
    struct Entry {
        OwnerKey owner;
        Handler fn;
        bool live;
    };

    void Compact() {
        if (dispatchDepth_ > 0) return;
        std::erase_if(entries_, [](const std::unique_ptr<Entry>& e) { return !e->live || !e->owner.alive(); });
    }

    std::vector<std::unique_ptr<Entry>> entries_;
    int dispatchDepth_ = 0;
};

}  // namespace engine
