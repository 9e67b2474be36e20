#include "engine/core/World.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <exception>
#include <memory>
#include <string>
#include <typeinfo>
#include <unordered_set>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/StepScheduler.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace engine {
namespace {

// The components one frame phase calls, in the order they joined the world. Kept in step with their state, so
// that a frame visits only what has work instead of every behaviour in the scene. Leaving marks a hole (the
// walk may be on), filled again or swept after the next walk.
class RunList {
public:
    struct Entry {
        uint64_t order;
        Component* c;
    };

    /// Puts `c` on the list or takes it off, as `wanted` says; `member` is its own note of being on it.
    void Keep(Component* c, uint64_t order, bool& member, bool wanted) {
        if (member == wanted) return;
        member = wanted;
        if (wanted) {
            Add(c, order);
        } else {
            Remove(order);
        }
    }

    void Add(Component* c, uint64_t order) {
        auto it = std::lower_bound(entries_.begin(), entries_.end(), order,
                                   [](const Entry& e, uint64_t o) { return e.order < o; });
        if (it != entries_.end() && it->order == order) {  // its own hole: it left and came back
            if (it->c == nullptr) --holes_;
            it->c = c;
            return;
        }
        const size_t at = static_cast<size_t>(it - entries_.begin());
        entries_.insert(it, Entry{order, c});
        // One that joins behind the walk's place waits for the next frame, as it would have in the full list.
        if (walking_ && at <= cursor_) ++cursor_;
    }

    void Remove(uint64_t order) {
        auto it = std::lower_bound(entries_.begin(), entries_.end(), order,
                                   [](const Entry& e, uint64_t o) { return e.order < o; });
        if (it == entries_.end() || it->order != order || it->c == nullptr) return;
        it->c = nullptr;
        ++holes_;
    }

    /// Calls visit on each member that joined the world before the walk began (later ones have not started).
    template <class F>
    void Walk(uint64_t limit, F&& visit) {
        if (walking_) return;  // a phase does not run inside itself
        walking_ = true;
        for (cursor_ = 0; cursor_ < entries_.size(); ++cursor_) {
            const Entry e = entries_[cursor_];
            if (e.order >= limit) break;
            if (e.c != nullptr) visit(e.c);
        }
        walking_ = false;
        Sweep();
    }

    int Count() const { return static_cast<int>(entries_.size() - holes_); }
    void Clear() {
        entries_.clear();
        holes_ = 0;
    }

private:
    void Sweep() {
        if (holes_ == 0) return;
        std::erase_if(entries_, [](const Entry& e) { return e.c == nullptr; });
        holes_ = 0;
    }

    std::vector<Entry> entries_;  // by order
    size_t holes_ = 0;
    size_t cursor_ = 0;
    bool walking_ = false;
};

struct TimedSleeper {
    double wakeAt;
    Component* c;
};
struct FrameSleeper {
    uint64_t frame;
    Component* c;
};
constexpr uint64_t kNoFrame = ~uint64_t{0};
// Sleepers until one number changes, all of one probe together (they went to sleep at the same value: any change
// wakes them all at once).
struct VersionSleepers {
    uint64_t (*probe)();
    uint64_t seen;
    std::vector<Component*> members;
};

// Takes `c` out of a sleepers' array, when it is there.
template <class Sleeper>
bool Drop(std::vector<Sleeper>& list, const Component* c) {
    for (size_t i = 0; i < list.size(); ++i) {
        if (list[i].c != c) continue;
        list[i] = list.back();
        list.pop_back();
        return true;
    }
    return false;
}

// Takes every sleeper whose due point (`at`) has come out of `list`, handing each to `wake`; gives the earliest
// due point left (`none` when no sleeper is left).
template <class Sleeper, class Key, class Wake>
Key WakeSleepers(std::vector<Sleeper>& list, Key Sleeper::*at, Key now, Key none, Wake wake) {
    Key next = none;
    for (size_t i = 0; i < list.size();) {
        if (list[i].*at <= now) {
            Component* c = list[i].c;
            list[i] = list.back();
            list.pop_back();
            wake(c);
        } else {
            next = std::min(next, list[i].*at);
            ++i;
        }
    }
    return next;
}

struct WorldState {
    std::vector<std::unique_ptr<GameObject>> objects;  // owning; GameObject::worldSlot_ indexes it
    std::vector<Transform*> roots;
    std::vector<Component*> behaviours;  // joining order; holes are null until the destroy phase compacts
    size_t behaviourHoles = 0;
    uint64_t nextRunOrder = 1;
    RunList updates;
    RunList lateUpdates;
    // Behaviours off the Update walk until a time (Component::SleepUpdate) or a frame, kept with their due
    // moment so that looking for the due ones reads these arrays, not the sleepers themselves; one that only a
    // wake ends is on neither. The earliest of each, so that a frame with nothing due costs two compares.
    std::vector<TimedSleeper> timedSleepers;
    double nextWake = Component::kSleepForever;
    std::vector<FrameSleeper> frameSleepers;
    uint64_t nextWakeFrame = kNoFrame;
    std::vector<VersionSleepers> versionSleepers;
    // Frames begun (a frame begins with its Start phase), and where this frame's Update walk stands: not begun,
    // calling the behaviour of order walkOrder (the ones from walkLimit on wait for the next frame), or done.
    uint64_t frame = 0;
    enum class Walk : uint8_t { Before, During, After } walk = Walk::After;
    uint64_t walkOrder = 0;
    uint64_t walkLimit = 0;
    // Behaviours off the LateUpdate walk until woken (SleepLateUpdate); no time ends their sleep.
    std::unordered_set<const Component*> lateSleepers;
    std::vector<Component*> pendingStart;
    std::vector<Object*> destroyQueue;
    // Destroyed objects wait here until the end of the destroy phase, so raw pointers taken during the
    // frame stay valid memory (they read as destroyed).
    std::vector<std::unique_ptr<GameObject>> deadObjects;
    std::vector<std::unique_ptr<Component>> deadComponents;
    // A scene change's dead, freed a few frames later.
    std::vector<std::unique_ptr<GameObject>> keptObjects;
    std::vector<std::unique_ptr<Component>> keptComponents;
    int buildDepth = 0;
    std::vector<Ref<Component>> deferred;
    int componentCount = 0;
};

WorldState& S() {
    static WorldState state;
    return state;
}

std::string TypeName(const Component* c) {
    const char* mangled = typeid(*c).name();
    int status = 0;
    char* demangled = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    std::string name = (status == 0 && demangled != nullptr) ? demangled : mangled;
    std::free(demangled);
    return name;
}

// Pre-order list of `go` and its descendants.
void CollectSubtree(GameObject* go, std::vector<GameObject*>& out) {
    out.push_back(go);
    Transform* t = go->transform();
    for (size_t i = 0; i < t->children().size(); ++i) CollectSubtree(t->children()[i]->gameObject(), out);
}

std::vector<Component*> ComponentsOf(const GameObject* go) {
    std::vector<Component*> out;
    out.reserve(go->ComponentCount());
    for (int i = 0; i < go->ComponentCount(); ++i) out.push_back(go->ComponentAt(i));
    return out;
}

// A snapshot of `go`'s components in `out` (reusing its memory).
void ComponentsOf(const GameObject* go, std::vector<Component*>& out) {
    out.clear();
    for (int i = 0; i < go->ComponentCount(); ++i) out.push_back(go->ComponentAt(i));
}

}  // namespace

template <class F>
void World::Guarded(Component* c, const char* hookName, F&& call) {
    try {
        call();
    } catch (const std::exception& e) {
        Log::Error(std::string(hookName) + " failed in '" + c->name() + "' (" + TypeName(c) + "): " + e.what());
    } catch (...) {
        Log::Error(std::string(hookName) + " failed in '" + c->name() + "' (" + TypeName(c) + ")");
    }
}

// ---- registration -------------------------------------------------------------------------------------------

void World::Register(GameObject* go, std::unique_ptr<GameObject> owned) {
    go->worldSlot_ = static_cast<int>(S().objects.size());
    S().objects.push_back(std::move(owned));
}

void World::AddRoot(Transform* t, int index) {
    auto& roots = S().roots;
    if (index < 0 || index > static_cast<int>(roots.size())) index = static_cast<int>(roots.size());
    roots.insert(roots.begin() + index, t);
}

void World::RemoveRoot(Transform* t) {
    auto& roots = S().roots;
    auto it = std::find(roots.begin(), roots.end(), t);
    if (it != roots.end()) roots.erase(it);
}

std::vector<Transform*>& World::MutableRoots() { return S().roots; }
const std::vector<Transform*>& World::Roots() { return S().roots; }

void World::RegisterBehaviour(Component* c) {
    ++S().componentCount;
    NoteStructureChange();
    if (!c->IsBehaviour()) return;
    c->behaviourSlot_ = static_cast<int>(S().behaviours.size());
    c->runOrder_ = S().nextRunOrder++;
    S().behaviours.push_back(c);
}

void World::UnregisterBehaviour(Component* c) {
    --S().componentCount;
    NoteStructureChange();
    if (c->behaviourSlot_ < 0) return;
    S().behaviours[c->behaviourSlot_] = nullptr;
    c->behaviourSlot_ = -1;
    ++S().behaviourHoles;
    RefreshRuns(c);
}

void World::RefreshRuns(Component* c) {
    const bool live = c->behaviourSlot_ >= 0 && c->enableCalled_ && !c->IsDestroyed();
    if (c->sleeping_ && !live) {
        // Disabled or gone: whatever it slept for is over; enabled again, it looks for itself.
        c->sleeping_ = false;
        ForgetSleep(c);
    }
    auto& lateSleepers = S().lateSleepers;
    if (!live && !lateSleepers.empty()) lateSleepers.erase(c);
    const bool lateAsleep = !lateSleepers.empty() && lateSleepers.contains(c);
    const bool runs = live && c->started_;
    S().updates.Keep(c, c->runOrder_, c->inUpdateRun_, runs && !c->noUpdate_ && !c->sleeping_);
    S().lateUpdates.Keep(c, c->runOrder_, c->inLateRun_, runs && !c->noLateUpdate_ && !lateAsleep);
}

void World::SleepLateUpdate(Component* c) {
    if (c == nullptr || c->IsDestroyed() || c->behaviourSlot_ < 0 || !c->enableCalled_) return;
    if (!S().lateSleepers.insert(c).second) return;
    RefreshRuns(c);
}

void World::WakeLateUpdate(Component* c) {
    if (c == nullptr || S().lateSleepers.erase(c) == 0) return;
    RefreshRuns(c);
}

bool World::LateUpdateSleeping(const Component* c) { return S().lateSleepers.contains(c); }

void World::ForgetSleep(const Component* c) {
    if (!S().timedSleepers.empty()) Drop(S().timedSleepers, c);
    if (!S().frameSleepers.empty()) Drop(S().frameSleepers, c);
    for (VersionSleepers& group : S().versionSleepers) {
        if (std::erase(group.members, c) > 0) break;
    }
}

void World::Sleep(Component* c, double wakeAt) {
    c->sleeping_ = true;
    c->wakeAt_ = wakeAt;
    ForgetSleep(c);  // the last call holds
    if (wakeAt < Component::kSleepForever) {
        S().timedSleepers.push_back({wakeAt, c});
        S().nextWake = std::min(S().nextWake, wakeAt);
    }
    RefreshRuns(c);
}

void World::SleepUpdateUntilFrame(Component* c, uint64_t frame) {
    if (c == nullptr || c->IsDestroyed() || c->behaviourSlot_ < 0 || !c->enableCalled_) return;
    c->sleeping_ = true;
    c->wakeAt_ = Component::kSleepForever;
    ForgetSleep(c);
    S().frameSleepers.push_back({frame, c});
    S().nextWakeFrame = std::min(S().nextWakeFrame, frame);
    RefreshRuns(c);
}

void World::SleepUpdateUntilChanged(Component* c, uint64_t (*version)()) {
    if (c == nullptr || version == nullptr || c->IsDestroyed() || c->behaviourSlot_ < 0 || !c->enableCalled_) return;
    c->sleeping_ = true;
    c->wakeAt_ = Component::kSleepForever;
    ForgetSleep(c);
    const uint64_t now = version();
    auto& groups = S().versionSleepers;
    auto it = std::find_if(groups.begin(), groups.end(), [&](const VersionSleepers& g) { return g.probe == version; });
    if (it == groups.end()) {
        groups.push_back({version, now, {}});
        it = groups.end() - 1;
    } else if (it->seen != now) {
        // A change the group has not been looked at for yet: they wake for it, the newcomer has seen it.
        WakeAll(it->members);
        it->seen = now;
    }
    it->members.push_back(c);
    RefreshRuns(c);
}

void World::WakeAll(std::vector<Component*>& sleepers) {
    // Awake, none of them leaves the list under the loop (only a sleeper that goes does).
    for (Component* c : sleepers) {
        c->sleeping_ = false;
        RefreshRuns(c);
    }
    sleepers.clear();
}

void World::WakeChanged() {
    for (VersionSleepers& group : S().versionSleepers) {
        if (group.members.empty()) continue;
        const uint64_t now = group.probe();
        if (now == group.seen) continue;
        group.seen = now;
        WakeAll(group.members);
    }
}

uint64_t World::Frame() { return S().frame; }

uint64_t World::NextUpdateFrameFor(const Component* c) {
    const WorldState& s = S();
    bool toCome = false;
    switch (s.walk) {
        case WorldState::Walk::Before: toCome = true; break;
        case WorldState::Walk::During: toCome = c->runOrder_ > s.walkOrder && c->runOrder_ < s.walkLimit; break;
        case WorldState::Walk::After: break;
    }
    return toCome ? s.frame : s.frame + 1;
}

void World::Wake(Component* c) {
    c->sleeping_ = false;
    ForgetSleep(c);
    RefreshRuns(c);
}

void World::WakeDue() {
    const double now = Time::realtimeSinceStartup();
    if (now < S().nextWake) return;
    S().nextWake = WakeSleepers(S().timedSleepers, &TimedSleeper::wakeAt, now, Component::kSleepForever,
                                [](Component* c) {
                                    c->sleeping_ = false;
                                    RefreshRuns(c);
                                });
}

void World::WakeDueFrames() {
    S().nextWakeFrame = WakeSleepers(S().frameSleepers, &FrameSleeper::frame, S().frame, kNoFrame, [](Component* c) {
        c->sleeping_ = false;
        RefreshRuns(c);
    });
}

int World::UpdateRunCount() { return S().updates.Count(); }
int World::LateUpdateRunCount() { return S().lateUpdates.Count(); }

int World::ObjectCount() { return static_cast<int>(S().objects.size()); }
int World::ComponentCount() { return S().componentCount; }
int World::BuildDepth() { return S().buildDepth; }

void World::ForEachObject(const std::function<bool(GameObject*)>& fn) {
    // Index walks: the callback may add objects, which must not invalidate the walk.
    std::function<bool(Transform*)> walk = [&](Transform* t) {
        if (t->IsDestroyed()) return true;
        if (!fn(t->gameObject())) return false;
        for (size_t i = 0; i < t->children().size(); ++i) {
            if (!walk(t->children()[i])) return false;
        }
        return true;
    };
    for (size_t i = 0; i < S().roots.size(); ++i) {
        if (!walk(S().roots[i])) return;
    }
}

// ---- activation ---------------------------------------------------------------------------------------------

void World::SyncComponent(Component* c) {
    NoteStructureChange();
    GameObject* go = c->gameObject_;
    if (c->IsDestroyed()) return;
    if (!go->activeInHierarchy_) {
        if (c->enableCalled_) {
            c->enableCalled_ = false;
            RefreshRuns(c);
            Guarded(c, "OnDisable", [&] { c->OnDisable(); });
            c->StopAllSteps();
        }
        return;
    }
    const bool wantsAwake = !c->awoken_;
    const bool wantsEnable = c->enabled_ && !c->enableCalled_;
    if ((wantsAwake || wantsEnable) && S().buildDepth > 0) {
        S().deferred.emplace_back(c);
        return;
    }
    if (wantsAwake) {
        c->awoken_ = true;
        go->anyAwoken_ = true;
        Guarded(c, "Awake", [&] { c->Awake(); });
        // Awake may have deactivated or destroyed its own object.
        if (c->IsDestroyed() || !go->activeInHierarchy_) return;
    }
    if (c->enabled_ && !c->enableCalled_) {
        c->enableCalled_ = true;
        RefreshRuns(c);
        if (!c->started_ && c->IsBehaviour()) S().pendingStart.push_back(c);
        Guarded(c, "OnEnable", [&] { c->OnEnable(); });
    } else if (!c->enabled_ && c->enableCalled_) {
        c->enableCalled_ = false;
        RefreshRuns(c);
        Guarded(c, "OnDisable", [&] { c->OnDisable(); });
        c->StopAllSteps();
    }
}

void World::SyncHierarchy(GameObject* go) {
    if (go->IsDestroyed()) return;
    NoteStructureChange();
    // Flags first, for the whole subtree, so that hooks see the new state everywhere.
    std::vector<GameObject*> subtree;
    CollectSubtree(go, subtree);
    for (GameObject* g : subtree) {
        Transform* parent = g->transform_->parent();
        bool parentActive = parent == nullptr || parent->gameObject()->activeInHierarchy_;
        g->activeInHierarchy_ = g->activeSelf_ && parentActive && !g->dying_ && !g->IsDestroyed();
    }
    for (GameObject* g : subtree) {
        if (g->IsDestroyed()) continue;
        for (Component* c : ComponentsOf(g)) SyncComponent(c);
    }
}

void World::BeginBuild() { ++S().buildDepth; }

void World::EndBuild() {
    if (S().buildDepth <= 0) return;
    if (--S().buildDepth > 0) return;
    std::vector<Ref<Component>> deferred;
    deferred.swap(S().deferred);
    for (auto& ref : deferred) {
        if (Component* c = ref.get()) SyncComponent(c);
    }
}

// ---- frame phases -------------------------------------------------------------------------------------------

void World::RunStart() {
    ++S().frame;
    S().walk = WorldState::Walk::Before;
    // Components enabled by another's Start join this phase; a cap guards against a Start that always adds one.
    for (int round = 0; round < 64 && !S().pendingStart.empty(); ++round) {
        std::vector<Component*> batch;
        batch.swap(S().pendingStart);
        for (Component* c : batch) {
            if (c->IsDestroyed() || c->started_ || !c->enableCalled_) continue;
            c->started_ = true;
            RefreshRuns(c);
            Guarded(c, "Start", [&] { c->Start(); });
        }
    }
}

void World::RunUpdate() {
    WorldState& s = S();
    if (s.frame >= s.nextWakeFrame) WakeDueFrames();
    if (s.nextWake < Component::kSleepForever) WakeDue();
    if (!s.versionSleepers.empty()) WakeChanged();
    s.walk = WorldState::Walk::During;
    s.walkOrder = 0;
    s.walkLimit = s.nextRunOrder;
    s.updates.Walk(s.walkLimit, [](Component* c) {
        S().walkOrder = c->runOrder_;
        Guarded(c, "Update", [&] { c->Update(); });
        if (c->noUpdate_) RefreshRuns(c);  // the base Update: nothing to call again
        // What this Update changed reaches the sleepers whose place is still to come in this frame.
        if (!S().versionSleepers.empty()) WakeChanged();
    });
    s.walk = WorldState::Walk::After;
}

void World::RunLateUpdate() {
    S().lateUpdates.Walk(S().nextRunOrder, [](Component* c) {
        Guarded(c, "LateUpdate", [&] { c->LateUpdate(); });
        if (c->noLateUpdate_) RefreshRuns(c);
    });
}

void World::BroadcastPause(bool paused) {
    std::vector<Component*> targets;
    ForEachObject([&](GameObject* go) {
        if (go->activeInHierarchy_) {
            for (Component* c : ComponentsOf(go)) {
                if (c->awoken_ && c->IsBehaviour()) targets.push_back(c);
            }
        }
        return true;
    });
    for (Component* c : targets) {
        if (!c->IsDestroyed()) Guarded(c, "OnApplicationPause", [&] { c->OnApplicationPause(paused); });
    }
}

void World::BroadcastQuit() {
    std::vector<Component*> targets;
    ForEachObject([&](GameObject* go) {
        if (go->activeInHierarchy_) {
            for (Component* c : ComponentsOf(go)) {
                if (c->awoken_ && c->IsBehaviour()) targets.push_back(c);
            }
        }
        return true;
    });
    for (Component* c : targets) {
        if (!c->IsDestroyed()) Guarded(c, "OnApplicationQuit", [&] { c->OnApplicationQuit(); });
    }
}

// ---- destruction --------------------------------------------------------------------------------------------

void World::QueueDestroy(Object* obj) {
    if (obj == nullptr || obj->IsDestroyed() || obj->destroyRequested_) return;
    if (dynamic_cast<Transform*>(obj) != nullptr) {
        Log::Error("Destroying a Transform is not allowed; destroy its GameObject instead");
        return;
    }
    obj->destroyRequested_ = true;
    S().destroyQueue.push_back(obj);
}

void World::DestroyNow(Object* obj) {
    if (obj == nullptr || obj->IsDestroyed()) return;
    obj->destroyRequested_ = true;

    if (auto* go = dynamic_cast<GameObject*>(obj)) {
        if (go->dying_) return;  // already being torn down further up the stack
        std::vector<GameObject*> subtree;
        CollectSubtree(go, subtree);
        for (GameObject* g : subtree) {
            g->dying_ = true;
            g->destroyRequested_ = true;
            g->activeInHierarchy_ = false;
        }
        // A scene's worth of objects goes through here: one snapshot buffer for all their components.
        std::vector<Component*> components;
        const uint64_t before = structureVersion_;
        // Most of a map's objects never showed: nothing of theirs was awoken or enabled, no hook to call.
        for (GameObject* g : subtree) {
            if (!g->anyAwoken_) continue;
            ComponentsOf(g, components);
            for (Component* c : components) {
                if (c->IsDestroyed() || !c->enableCalled_) continue;
                c->enableCalled_ = false;
                RefreshRuns(c);
                Guarded(c, "OnDisable", [&] { c->OnDisable(); });
                c->StopAllSteps();
            }
        }
        for (GameObject* g : subtree) {
            if (!g->anyAwoken_) continue;
            ComponentsOf(g, components);
            for (Component* c : components) {
                if (c->IsDestroyed() || !c->awoken_) continue;
                c->awoken_ = false;  // OnDestroy runs once, even if it destroys its own component again
                Guarded(c, "OnDestroy", [&] { c->OnDestroy(); });
            }
        }
        // Hooks may have added children to the dying tree or moved some out of it; take the tree as it is now
        // (in the common case, hooks that changed no structure, the walk already made still holds).
        if (structureVersion_ != before) {
            subtree.clear();
            CollectSubtree(go, subtree);
        }
        go->transform_->Detach();
        for (GameObject* g : subtree) {
            for (auto& owned : g->components_) {
                Component* c = owned.get();
                if (c->IsDestroyed()) continue;
                c->StopAllSteps();
                c->life_->alive = false;
                UnregisterBehaviour(c);
            }
            g->life_->alive = false;
            auto& objects = S().objects;
            int slot = g->worldSlot_;
            if (slot >= 0 && slot < static_cast<int>(objects.size()) && objects[slot].get() == g) {
                S().deadObjects.push_back(std::move(objects[slot]));
                if (slot != static_cast<int>(objects.size()) - 1) {
                    objects[slot] = std::move(objects.back());
                    objects[slot]->worldSlot_ = slot;
                }
                objects.pop_back();
            }
            g->worldSlot_ = -1;
        }
        return;
    }

    auto* c = dynamic_cast<Component*>(obj);
    if (c == nullptr) return;
    if (dynamic_cast<Transform*>(c) != nullptr) {
        Log::Error("Destroying a Transform is not allowed; destroy its GameObject instead");
        return;
    }
    if (c->enableCalled_) {
        c->enableCalled_ = false;
        RefreshRuns(c);
        Guarded(c, "OnDisable", [&] { c->OnDisable(); });
    }
    c->StopAllSteps();
    if (c->awoken_) {
        c->awoken_ = false;
        Guarded(c, "OnDestroy", [&] { c->OnDestroy(); });
    }
    if (c->IsDestroyed()) return;
    c->StopAllSteps();
    c->life_->alive = false;
    UnregisterBehaviour(c);
    auto& comps = c->gameObject_->components_;
    for (auto it = comps.begin(); it != comps.end(); ++it) {
        if (it->get() == c) {
            S().deadComponents.push_back(std::move(*it));
            comps.erase(it);
            break;
        }
    }
}

void World::AdoptDead(std::unique_ptr<Component> dead) {
    dead->life_->alive = false;
    UnregisterBehaviour(dead.get());
    S().deadComponents.push_back(std::move(dead));
}

void World::RunDestroyPhaseKeepingMemory() {
    keepMemory_ = true;
    RunDestroyPhase();
    keepMemory_ = false;
}

void World::ReleaseKeptMemory() {
    // Loose components first: their objects may be among the kept ones.
    std::vector<std::unique_ptr<Component>> components;
    std::vector<std::unique_ptr<GameObject>> objects;
    components.swap(S().keptComponents);
    objects.swap(S().keptObjects);
    components.clear();
    objects.clear();
}

void World::RunDestroyPhase() {
    // OnDestroy may destroy more; those go in this same phase.
    while (!S().destroyQueue.empty()) {
        std::vector<Object*> batch;
        batch.swap(S().destroyQueue);
        for (Object* obj : batch) DestroyNow(obj);
    }
    // Forget the dead before their memory goes.
    std::erase_if(S().pendingStart, [](Component* c) { return c->IsDestroyed(); });
    // Release memory: objects first (their components go with them), then loose components.
    if (keepMemory_) {
        auto& objects = S().keptObjects;
        auto& components = S().keptComponents;
        for (auto& o : S().deadObjects) objects.push_back(std::move(o));
        for (auto& c : S().deadComponents) components.push_back(std::move(c));
    }
    S().deadObjects.clear();
    S().deadComponents.clear();
    auto& list = S().behaviours;
    if (S().behaviourHoles > 0) {
        size_t out = 0;
        for (size_t i = 0; i < list.size(); ++i) {
            if (list[i] == nullptr) continue;
            list[i]->behaviourSlot_ = static_cast<int>(out);
            list[out++] = list[i];
        }
        list.resize(out);
        S().behaviourHoles = 0;
    }
}

void World::DestroyNonPersistentRoots(bool now) {
    std::vector<GameObject*> doomed;
    for (Transform* root : S().roots) {
        GameObject* go = root->gameObject();
        if (!go->persistentRoot_ && !go->IsDestroyed()) doomed.push_back(go);
    }
    for (GameObject* go : doomed) {
        if (now) {
            DestroyNow(go);
        } else {
            QueueDestroy(go);
        }
    }
}

void World::Clear() {
    for (int guard = 0; guard < 16 && !S().roots.empty(); ++guard) {
        std::vector<Transform*> roots = S().roots;
        for (Transform* root : roots) DestroyNow(root->gameObject());
        RunDestroyPhase();
    }
    StepScheduler::StopAll();
    S().destroyQueue.clear();
    S().deferred.clear();
    S().pendingStart.clear();
    S().deadObjects.clear();
    S().deadComponents.clear();
    ReleaseKeptMemory();
    S().objects.clear();
    S().roots.clear();
    S().behaviours.clear();
    S().behaviourHoles = 0;
    S().updates.Clear();
    S().lateUpdates.Clear();
    S().timedSleepers.clear();
    S().frameSleepers.clear();
    S().versionSleepers.clear();
    S().lateSleepers.clear();
    S().nextWake = Component::kSleepForever;
    S().nextWakeFrame = kNoFrame;
    S().walk = WorldState::Walk::After;
    S().buildDepth = 0;
    S().componentCount = 0;
}

}  // namespace engine
