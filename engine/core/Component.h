#pragma once
// engine::Component: behaviour attached to a GameObject, with the lifecycle hooks of our frame loop.
//
// Hook order for one component (the engine calls them; game code never does):
//   Awake       once, when the component is added to an object that is active in the hierarchy, or at the
//               object's first activation. Inside a scene or prefab builder (a BuildScope) it runs right after
//               the builder returns, so the builder can fill fields first.
//   OnEnable    every time the component becomes enabled and active in the hierarchy; the first one follows
//               Awake directly and comes before Start.
//   Start       once, in the Start phase of the frame before the component's first Update (a component added
//               during Update starts in the next frame). Deferred while the component is disabled.
//   Update      every frame while enabled and active, after Start.
//   LateUpdate  every frame after the step sequences, tweens and delayed calls.
//   OnDisable   when disabled, when its object (or an ancestor) is deactivated, and before OnDestroy. Stops the
//               component's step sequences.
//   OnDestroy   once, in the destroy phase at the end of the frame (only for components that were awoken).
//   OnApplicationPause(bool)  on focus loss or minimise (true) and on return (false), for every awoken component
//               of an active object, enabled or not.
//   OnApplicationQuit         once when the app quits, for the same set, before the world is torn down.
// A hook that throws is logged at error level; the frame goes on. Do not delete objects in a hook: use Destroy.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Steps.h"

namespace engine {

class GameObject;
class Transform;
class StepRecord;

class Component : public Object {
public:
    ~Component() override;

    /// The object this component sits on (never null while the component exists).
    GameObject* gameObject() const { return gameObject_; }
    /// The object's transform.
    Transform* transform() const;
    /// The object's name.
    const std::string& name() const;

    /// The component's own switch. Disabling calls OnDisable (if it was enabled and active) and stops its steps.
    bool enabled() const { return enabled_; }
    void SetEnabled(bool on);
    /// Enabled and its object active in the hierarchy (and not destroyed).
    bool isActiveAndEnabled() const;

    /// Starts a step sequence owned by this component and runs it synchronously to its first wait. Refused (logged,
    /// invalid handle) when the component is not active and enabled or is being destroyed.
    StepsHandle StartSteps(Steps steps);
    /// Stops one sequence of this component; unknown or ended handles are ignored. Safe from inside a step.
    void StopSteps(StepsHandle handle);
    /// Stops every sequence of this component. Safe from inside one of them.
    void StopAllSteps();
    /// Number of this component's sequences that have not ended.
    int RunningStepsCount() const;

    /// Same queries as on the GameObject (see GameObject.h).
    template <class T>
    T* GetComponent() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const;

    GameObject* OwnerObject() override { return gameObject_; }
    /// Whether this is one of the UI layer's behaviours (its walks over every component each frame ask this
    /// instead of looking the type up).
    bool IsUiBehaviour() const { return uiBehaviour_; }
    /// Off the Update walk until woken (SleepUpdate below).
    bool updateSleeping() const { return sleeping_; }
    /// A sleep no time ends: only WakeUpdate (or a disable) does.
    static constexpr double kSleepForever = 1e300;

protected:
    Component() = default;
    /// Set by the UI layer's behaviour base only.
    bool uiBehaviour_ = false;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    /// Once a frame, in the Update phase. The base version marks the component as having nothing to do each
    /// frame, and the world stops calling it: an override never calls it.
    virtual void Update() { noUpdate_ = true; }
    /// Once a frame, after the tweens; the base version works as Update's does.
    virtual void LateUpdate() { noLateUpdate_ = true; }
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool paused) { (void)paused; }
    virtual void OnApplicationQuit() {}
    /// After its object's layer changed. Default: nothing.
    virtual void OnLayerChanged() {}
    /// Whether this component takes part in the Update/LateUpdate/Start walk. Transforms say no.
    virtual bool IsBehaviour() const { return true; }

    /// For a behaviour that is idle until something arrives: the world stops calling its Update until WakeUpdate,
    /// or until the first frame whose Update phase begins at or after `wakeAt` (Time::realtimeSinceStartup), and
    /// calls it then in its usual place. Being disabled, or enabled again, also ends the sleep. Main thread only.
    void SleepUpdate(double wakeAt = kSleepForever);
    /// Puts a sleeping behaviour back on the Update walk; nothing when it is awake.
    void WakeUpdate();

private:
    friend class World;
    friend class GameObject;
    friend class StepRecord;
    friend class StepScheduler;

    void ForgetSteps(const StepRecord* record);

    GameObject* gameObject_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool enableCalled_ = false;  // OnEnable ran and OnDisable has not yet
    bool started_ = false;
    bool noUpdate_ = false;      // the base Update ran: nothing to call each frame
    bool noLateUpdate_ = false;
    int behaviourSlot_ = -1;     // index in the world's list of behaviours
    uint64_t runOrder_ = 0;      // when it joined the world: the order Update and LateUpdate run in
    bool inUpdateRun_ = false;   // on the world's list of what Update runs on
    bool inLateRun_ = false;
    bool sleeping_ = false;      // off the Update walk until woken (SleepUpdate)
    double wakeAt_ = 0.0;
    std::vector<std::shared_ptr<StepRecord>> steps_;
};

}  // namespace engine

// The query templates above are defined after GameObject (they need it complete).
#include "engine/core/GameObject.h"
