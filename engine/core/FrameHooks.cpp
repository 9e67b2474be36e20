#include "engine/core/FrameHooks.h"

#include <SDL2/SDL_events.h>

#include <algorithm>
#include <deque>
#include <exception>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"

namespace engine {
namespace {

enum class ListKind { Phase, Event, Pause, Quit };

struct Hook {
    int id;
    int order;
    bool live = true;
    std::function<void()> fn;
    std::function<void(const SDL_Event&)> eventFn;
    std::function<void(bool)> pauseFn;
    std::function<bool(const SDL_Event&)> filterFn;
};

using HookList = std::vector<std::shared_ptr<Hook>>;

struct HooksState {
    HookList phases[6];
    HookList events;
    HookList filters;
    HookList pauses;
    HookList quits;
    int nextId = 0;
};

HooksState& S() {
    static HooksState state;
    return state;
}

HookList& PhaseList(FramePhase phase) { return S().phases[static_cast<int>(phase)]; }

int Insert(HookList& list, std::shared_ptr<Hook> hook) {
    // Stable by order: after every hook of the same or lower order.
    auto it = std::upper_bound(list.begin(), list.end(), hook->order,
                               [](int order, const std::shared_ptr<Hook>& h) { return order < h->order; });
    int id = hook->id;
    list.insert(it, std::move(hook));
    return id;
}

// How deep list walks are nested (a hook may run a list itself), and the hooks removed while one is under way:
// they stay alive until the outermost walk ends, so that a walk's raw pointers never dangle, not even to a hook
// that removed itself and is still running.
size_t walkDepth = 0;
HookList& Removed() {
    static HookList removed;
    return removed;
}

// Takes a hook off a list; while a walk is under way it lives on until the walk ends.
void Retire(std::shared_ptr<Hook>&& hook) {
    hook->live = false;
    if (walkDepth > 0) Removed().push_back(std::move(hook));
}

template <class F>
void RunList(const HookList& list, const char* what, F&& call) {
    // The walk goes over a copy of plain pointers (hooks may add or remove hooks while the list runs): no count
    // is touched per hook. Its storage is kept for the next frame, one per depth, so a frame allocates nothing.
    static std::deque<std::vector<Hook*>> snapshots;
    if (walkDepth == snapshots.size()) snapshots.emplace_back();
    std::vector<Hook*>& snapshot = snapshots[walkDepth];
    snapshot.clear();
    for (const auto& hook : list) snapshot.push_back(hook.get());
    ++walkDepth;
    struct Leave {
        std::vector<Hook*>& snapshot;
        ~Leave() {
            snapshot.clear();
            // The last walk out lets go of the hooks removed meanwhile.
            if (--walkDepth == 0 && !Removed().empty()) {
                HookList gone;
                gone.swap(Removed());
            }
        }
    } leave{snapshot};
    for (Hook* hook : snapshot) {
        if (!hook->live) continue;
        try {
            call(*hook);
        } catch (const std::exception& e) {
            Log::Error(std::string(what) + " hook failed: " + e.what());
        } catch (...) {
            Log::Error(std::string(what) + " hook failed with an unknown exception");
        }
    }
}

const char* PhaseName(FramePhase phase) {
    switch (phase) {
        case FramePhase::BeforeFrame: return "BeforeFrame";
        case FramePhase::Input: return "Input";
        case FramePhase::Tweens: return "Tweens";
        case FramePhase::Physics: return "Physics";
        case FramePhase::Render: return "Render";
        case FramePhase::AfterFrame: return "AfterFrame";
    }
    return "?";
}

}  // namespace

int FrameHooks::Add(FramePhase phase, std::function<void()> fn, int order) {
    auto hook = std::make_shared<Hook>();
    hook->id = ++S().nextId;
    hook->order = order;
    hook->fn = std::move(fn);
    return Insert(PhaseList(phase), std::move(hook));
}

int FrameHooks::AddEvent(std::function<void(const SDL_Event&)> fn, int order) {
    auto hook = std::make_shared<Hook>();
    hook->id = ++S().nextId;
    hook->order = order;
    hook->eventFn = std::move(fn);
    return Insert(S().events, std::move(hook));
}

int FrameHooks::AddEventFilter(std::function<bool(const SDL_Event&)> fn, int order) {
    auto hook = std::make_shared<Hook>();
    hook->id = ++S().nextId;
    hook->order = order;
    hook->filterFn = std::move(fn);
    return Insert(S().filters, std::move(hook));
}

int FrameHooks::AddPause(std::function<void(bool)> fn, int order) {
    auto hook = std::make_shared<Hook>();
    hook->id = ++S().nextId;
    hook->order = order;
    hook->pauseFn = std::move(fn);
    return Insert(S().pauses, std::move(hook));
}

int FrameHooks::AddQuit(std::function<void()> fn, int order) {
    auto hook = std::make_shared<Hook>();
    hook->id = ++S().nextId;
    hook->order = order;
    hook->fn = std::move(fn);
    return Insert(S().quits, std::move(hook));
}

void FrameHooks::Remove(int id) {
    auto drop = [id](HookList& list) {
        for (auto it = list.begin(); it != list.end(); ++it) {
            if ((*it)->id != id) continue;
            Retire(std::move(*it));
            list.erase(it);
            return true;
        }
        return false;
    };
    for (auto& list : S().phases) {
        if (drop(list)) return;
    }
    if (drop(S().events) || drop(S().filters) || drop(S().pauses)) return;
    drop(S().quits);
}

void FrameHooks::Clear() {
    auto drop = [](HookList& list) {
        for (auto& h : list) Retire(std::move(h));
        list.clear();
    };
    for (auto& list : S().phases) drop(list);
    drop(S().events);
    drop(S().filters);
    drop(S().pauses);
    drop(S().quits);
}

int FrameHooks::Count(FramePhase phase) { return static_cast<int>(PhaseList(phase).size()); }

void FrameHooks::Run(FramePhase phase) {
    const HookList& list = PhaseList(phase);
    if (list.empty()) return;
    RunList(list, PhaseName(phase), [](Hook& h) { h.fn(); });
}

void FrameHooks::RunEvent(const SDL_Event& event) {
    if (!S().filters.empty()) {
        bool taken = false;
        RunList(S().filters, "Event filter", [&](Hook& h) {
            if (!taken && h.filterFn(event)) taken = true;
        });
        if (taken) return;
    }
    if (S().events.empty()) return;
    RunList(S().events, "Event", [&](Hook& h) { h.eventFn(event); });
}

void FrameHooks::RunPause(bool paused) {
    RunList(S().pauses, "Pause", [&](Hook& h) { h.pauseFn(paused); });
}

void FrameHooks::RunQuit() {
    RunList(S().quits, "Quit", [](Hook& h) { h.fn(); });
}

}  // namespace engine
