#pragma once
// engine::World: the one scene graph of the running game. Owns every GameObject, runs the object phases of the
// frame (Start, Update, LateUpdate, destroys) and the lifecycle walks. App/Host drive it; game code uses
// GameObject/Component and rarely needs this class.
//
// Structural changes during a walk are safe: objects created during Update join the walk from the next frame;
// destroys are queued to the destroy phase; memory is released only after that phase.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace engine {

class GameObject;
class Component;
class Transform;
class Object;

class World {
public:
    /// The Start phase: Start for every active, enabled component that has not started (also those added by
    /// another's Start in this phase).
    static void RunStart();
    /// Update on every started, enabled and active component, in the order they were added.
    static void RunUpdate();
    static void RunLateUpdate();
    /// Takes `c` off the LateUpdate walk until WakeLateUpdate, or until it is disabled or enabled again (no time
    /// ends this sleep). For a behaviour whose LateUpdate has nothing to do until something tells it. Main thread.
    static void SleepLateUpdate(Component* c);
    /// Puts it back on the walk; nothing when it is awake. One woken during the LateUpdate phase runs in it when
    /// its place is still to come, else from the next frame.
    static void WakeLateUpdate(Component* c);
    static bool LateUpdateSleeping(const Component* c);
    /// Takes `c` off the Update walk until frame number `frame` (see Frame), in whose Update phase it runs in its
    /// usual place; a wake, a disable or another sleep ends it sooner. For a behaviour that counts frames rather
    /// than seconds. Main thread.
    static void SleepUpdateUntilFrame(Component* c, uint64_t frame);
    /// Takes `c` off the Update walk until `version` answers other than it does now: asked when the Update phase
    /// begins and after every Update the walk calls, so that a change made before `c`'s place reaches it in this
    /// frame, as the walk would have. A wake, a disable or another sleep ends it sooner. Sleepers of one probe are
    /// asked together. For a behaviour that follows a state it cannot be told about.
    static void SleepUpdateUntilChanged(Component* c, uint64_t (*version)());
    /// Frames begun: each begins with its Start phase.
    static uint64_t Frame();
    /// The frame in whose Update phase `c` would next be called were it awake now: this one until the walk has
    /// passed its place, else the next. A sleeper that counts frames learns from it how many it missed.
    static uint64_t NextUpdateFrameFor(const Component* c);
    /// How many components RunUpdate / RunLateUpdate would call now (those with their own Update).
    static int UpdateRunCount();
    static int LateUpdateRunCount();
    /// The destroy phase: everything Destroy()ed this frame (and whatever their OnDestroy destroys) is torn down
    /// (OnDisable, OnDestroy, Refs read null), then memory is released.
    static void RunDestroyPhase();
    /// The destroy phase of a scene change: the same, but the memory of what went is kept until
    /// ReleaseKeptMemory, so that freeing a whole scene's objects does not delay the next scene's first frame.
    static void RunDestroyPhaseKeepingMemory();
    /// Frees what RunDestroyPhaseKeepingMemory kept (destructors run now; their objects were gone already).
    static void ReleaseKeptMemory();

    /// OnApplicationPause(paused) on every awoken component of an active object.
    static void BroadcastPause(bool paused);
    /// OnApplicationQuit on the same set.
    static void BroadcastQuit();

    /// Queues a destroy of every root not marked persistent (what a scene load does); they go in the destroy
    /// phase, or at once when `now` is true.
    static void DestroyNonPersistentRoots(bool now);
    /// Destroys every object now, persistent ones too, and frees them (teardown and tests).
    static void Clear();

    /// The roots, in sibling order (do not keep across frames).
    static const std::vector<Transform*>& Roots();
    /// Number of live objects / live components.
    static int ObjectCount();
    static int ComponentCount();
    /// Calls fn for every live object, roots first then depth-first (stop early by returning false).
    static void ForEachObject(const std::function<bool(GameObject*)>& fn);

    /// The number of open BuildScopes (activation is deferred while > 0).
    static int BuildDepth();

    /// Grows whenever objects or components come or go, (de)activate, are enabled or disabled, or move in the
    /// hierarchy, and when a UI setting that decides what a pointer hits changes: an unchanged number means the
    /// same things take part as when it was read (their poses may still have moved).
    static uint64_t StructureVersion() { return structureVersion_; }
    static void NoteStructureChange() { ++structureVersion_; }

private:
    friend class GameObject;
    friend class Component;
    friend class Transform;
    friend class Object;
    friend class BuildScope;

    static void Register(GameObject* go, std::unique_ptr<GameObject> owned);
    static void AddRoot(Transform* t, int index);
    static void RemoveRoot(Transform* t);
    static std::vector<Transform*>& MutableRoots();
    static void RegisterBehaviour(Component* c);
    static void UnregisterBehaviour(Component* c);
    static void AdoptDead(std::unique_ptr<Component> dead);
    static void QueueDestroy(Object* obj);
    static void DestroyNow(Object* obj);
    /// Brings `go` and its descendants in line with their active state (Awake/OnEnable or OnDisable).
    static void SyncHierarchy(GameObject* go);
    /// A behaviour's sleep (Component::SleepUpdate / WakeUpdate).
    static void Sleep(Component* c, double wakeAt);
    static void Wake(Component* c);
    /// Wakes the sleepers whose time came, or whose frame.
    static void WakeDue();
    static void WakeDueFrames();
    static void WakeChanged();
    /// Wakes every one of `sleepers` (emptying it).
    static void WakeAll(std::vector<Component*>& sleepers);
    /// Takes `c` out of the sleepers' arrays.
    static void ForgetSleep(const Component* c);
    /// Brings one component in line with its state.
    static void SyncComponent(Component* c);
    /// Puts `c` on (or takes it off) the Update and LateUpdate lists to match its state.
    static void RefreshRuns(Component* c);
    /// Runs one hook of `c`, logging (not propagating) what it throws.
    template <class F>
    static void Guarded(Component* c, const char* hookName, F&& call);
    static void BeginBuild();
    static void EndBuild();

    static inline uint64_t structureVersion_ = 0;
    static inline bool keepMemory_ = false;
};

}  // namespace engine
