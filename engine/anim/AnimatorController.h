#pragma once
// The logic of an animation state machine: named states each playing a clip, parameters (triggers, bools,
// ints, floats) and transitions that fire on those parameters or when a state's clip ends. Transitions are
// immediate (no blending). The owner advances it once per frame and applies the current clip's sample.
//
// Copies share the machine's layout (states, transitions, parameter names), which is read by index while it
// plays; only the playing state and the parameter values are each copy's own. A copy that is built on further
// takes a layout of its own first.
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/anim/AnimationClip.h"

namespace engine {

enum class AnimatorParameterType { Trigger, Bool, Int, Float };

enum class ConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

struct AnimatorCondition {
    std::string parameter;
    ConditionMode mode = ConditionMode::If;
    float threshold = 0.0f;
};

struct AnimatorTransition {
    std::string from;  ///< state name; empty = from any state
    std::string to;
    std::vector<AnimatorCondition> conditions;  ///< all must hold
    bool hasExitTime = false;  ///< also wait until the state's normalised time reaches exitTime
    float exitTime = 1.0f;     ///< 1 = the end of the clip
    bool canTransitionToSelf = false;  ///< for any-state transitions
};

struct AnimatorState {
    std::string name;
    std::shared_ptr<const AnimationClip> clip;  ///< may be null (an empty state)
    float speed = 1.0f;
};

/// A clip event that fired, with the state it came from.
struct AnimatorEvent {
    const ClipEvent* event;
    std::string state;
};

class AnimatorController {
public:
    // ---- building ----
    void AddState(AnimatorState state);
    /// The state entered at start and by Rebind (default: the first state added).
    void SetDefaultState(const std::string& name);
    void AddParameter(const std::string& name, AnimatorParameterType type, float defaultValue = 0.0f);
    void AddTransition(AnimatorTransition transition);
    bool HasState(const std::string& name) const;

    // ---- playing ----
    /// Enters a state at once at normalised time `normalizedTime`; an unknown name is logged and ignored.
    void Play(const std::string& state, float normalizedTime = 0.0f);
    void SetTrigger(const std::string& name);
    void ResetTrigger(const std::string& name);
    void SetBool(const std::string& name, bool value);
    bool GetBool(const std::string& name) const;
    void SetInteger(const std::string& name, int value);
    int GetInteger(const std::string& name) const;
    void SetFloat(const std::string& name, float value);
    float GetFloat(const std::string& name) const;

    /// Advances the current state by `deltaTime` × speed, then takes at most one transition. Clip events
    /// passed on the way are appended to `events`. Does nothing while disabled or stopped.
    void Update(float deltaTime, std::vector<AnimatorEvent>* events = nullptr);
    /// Whether Update would change nothing but the state's own clock until a parameter, the state or the layout
    /// changes: stopped, disabled, no state, or a state without a clip that no transition leaves as things stand.
    bool AtRest() const;
    /// Moves the clock of a state at rest on by `deltaTime` × speed, as that many Updates would have.
    void AdvanceAtRest(float deltaTime);
    /// Freezes the machine where it is until the next Play.
    void Stop();
    bool IsStopped() const { return stopped_; }
    void SetEnabled(bool enabled) { enabled_ = enabled; }
    bool Enabled() const { return enabled_; }
    /// Back to the default state with every parameter at its default.
    void Rebind();
    /// Multiplies every state's speed.
    void SetSpeed(float speed) { speed_ = speed; }
    float Speed() const { return speed_; }

    const std::string& CurrentStateName() const;
    bool IsInState(const std::string& name) const { return current_ >= 0 && CurrentStateName() == name; }
    /// Seconds since the current state was entered.
    float StateTime() const { return time_; }
    /// StateTime over the clip's length (keeps growing past 1 on a clip that does not loop).
    float NormalizedTime() const;
    const AnimationClip* CurrentClip() const;

private:
    struct ParameterDef {
        std::string name;
        AnimatorParameterType type;
        float defaultValue;
    };
    struct Condition {
        int parameter;  // index into the parameters
        ConditionMode mode;
        float threshold;
    };
    // A transition with its names looked up: it can fire only when its target and every parameter exist.
    struct Resolved {
        int to = -1;
        bool hasExitTime = false;
        float exitTime = 1.0f;
        bool canTransitionToSelf = false;
        bool usable = false;
        std::vector<Condition> conditions;
    };
    struct Layout {
        std::vector<AnimatorState> states;
        std::vector<ParameterDef> parameters;
        std::vector<AnimatorTransition> transitions;
        // Filled at the first Update after a change: any-state transitions, then each state's own, in the order
        // added.
        bool resolved = false;
        std::vector<Resolved> resolvedTransitions;
        std::vector<int> fromAny;
        std::vector<std::vector<int>> fromState;
    };
    int IndexOf(const std::string& state) const;
    int ParamIndex(const std::string& name) const;
    /// The value of parameter `name` when it has `type`; null (logged once) otherwise.
    float* Param(const std::string& name, AnimatorParameterType type) const;
    bool Holds(const Resolved& transition) const;
    void Enter(int state, float time);
    /// The layout to build on: this copy's own from now on.
    Layout& Edit();
    void Resolve() const;

    std::shared_ptr<Layout> layout_ = std::make_shared<Layout>();
    std::vector<float> values_;  // parameter values, by index
    mutable std::set<std::string> warned_;
    int default_ = -1;
    int current_ = -1;
    float time_ = 0.0f;
    bool justEntered_ = true;
    bool enabled_ = true;
    bool stopped_ = false;
    float speed_ = 1.0f;
};

}  // namespace engine
