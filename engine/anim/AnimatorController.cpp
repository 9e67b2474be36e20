/*
 * Runs a state machine over a layout that copies share until one of them is edited. Building calls
 * go through Edit, which detaches the copy and marks the layout unresolved; the next effective
 * Update has Resolve turn names into indices. Update then moves the clock, collects the clip's
 * events and takes at most one transition through Holds and Enter. Parameters of every type live
 * as floats in values_, in the same order as the layout's parameters. AtRest and AdvanceAtRest let
 * an owner replace Update with a plain clock step while nothing else could happen.
 */
#include "engine/anim/AnimatorController.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"

namespace engine {
namespace {

// CurrentStateName returns a reference, so the name for "no state" needs an object that outlives
// the call.
const std::string kNoState;

}  // namespace

// Copy on write: a layout held by other controllers is cloned first, so their states and indices
// stay as they were. Clearing the flag makes Resolve run again, since the edit may add names that
// earlier transitions refer to.
AnimatorController::Layout& AnimatorController::Edit() {
    if (layout_.use_count() > 1) layout_ = std::make_shared<Layout>(*layout_);
    layout_->resolved = false;
    return *layout_;
}

void AnimatorController::AddState(AnimatorState state) {
    // Checked before Edit, so a rejected duplicate neither detaches this copy nor forces a new
    // resolve.
    if (IndexOf(state.name) >= 0) {
        Log::Warning("Animator: state \"" + state.name + "\" added twice; keeping the first");
        return;
    }
    Edit().states.push_back(std::move(state));
    // The first state becomes the default and is entered at once, so a machine with any state has
    // a current one.
    if (default_ < 0) {
        default_ = 0;
        Enter(0, 0.0f);
    }
}

void AnimatorController::SetDefaultState(const std::string& name) {
    const int index = IndexOf(name);
    if (index < 0) {
        Log::Warning("Animator: no state \"" + name + "\" to make the default");
        return;
    }
    // Still at the old default with the clock at zero means nothing has played yet, so the machine
    // moves to the new default. Otherwise the current state plays on and the new default matters
    // from the next Rebind.
    const bool untouched = current_ == default_ && time_ == 0.0f;
    default_ = index;
    if (untouched) Enter(index, 0.0f);
}

void AnimatorController::AddParameter(const std::string& name, AnimatorParameterType type, float defaultValue) {
    const int index = ParamIndex(name);
    if (index >= 0) {
        // Redefining a parameter keeps its index, so values_ stays aligned with the definitions;
        // its current value is overwritten by the new default.
        Edit().parameters[static_cast<size_t>(index)] = {name, type, defaultValue};
        values_[static_cast<size_t>(index)] = defaultValue;
        return;
    }
    Edit().parameters.push_back({name, type, defaultValue});
    values_.push_back(defaultValue);
}

void AnimatorController::AddTransition(AnimatorTransition transition) {
    // A transition with nothing to wait for would fire every frame; it waits for the clip's end instead.
    if (transition.conditions.empty() && !transition.hasExitTime) transition.hasExitTime = true;
    Edit().transitions.push_back(std::move(transition));
}

bool AnimatorController::HasState(const std::string& name) const { return IndexOf(name) >= 0; }

int AnimatorController::IndexOf(const std::string& state) const {
    const auto& states = layout_->states;
    for (size_t i = 0; i < states.size(); ++i) {
        if (states[i].name == state) return static_cast<int>(i);
    }
    return -1;
}

int AnimatorController::ParamIndex(const std::string& name) const {
    const auto& params = layout_->parameters;
    for (size_t i = 0; i < params.size(); ++i) {
        if (params[i].name == name) return static_cast<int>(i);
    }
    return -1;
}

// Shared by the setters and the const getters, hence the const_cast. The returned pointer goes
// into values_, so it must not be kept across AddParameter, which can reallocate that vector.
// Warnings are remembered by name alone, together with those of Resolve: one name is logged once,
// whichever problem comes first.
float* AnimatorController::Param(const std::string& name, AnimatorParameterType type) const {
    const int index = ParamIndex(name);
    if (index < 0) {
        if (warned_.insert(name).second) Log::Warning("Animator: parameter \"" + name + "\" does not exist");
        return nullptr;
    }
    if (layout_->parameters[static_cast<size_t>(index)].type != type) {
        if (warned_.insert(name).second) Log::Warning("Animator: parameter \"" + name + "\" has another type");
        return nullptr;
    }
    return const_cast<float*>(&values_[static_cast<size_t>(index)]);
}

// Rebuilds the index lists from scratch. It is const because it changes only derived data, and it
// writes into the shared layout, so copies using the same layout find it resolved too.
void AnimatorController::Resolve() const {
    Layout& layout = *layout_;
    layout.resolvedTransitions.clear();
    layout.fromAny.clear();
    layout.fromState.assign(layout.states.size(), {});
    for (const AnimatorTransition& t : layout.transitions) {
        Resolved r;
        r.to = IndexOf(t.to);
        r.hasExitTime = t.hasExitTime;
        r.exitTime = t.exitTime;
        r.canTransitionToSelf = t.canTransitionToSelf;
        r.usable = r.to >= 0;
        for (const AnimatorCondition& c : t.conditions) {
            const int p = ParamIndex(c.parameter);
            if (p < 0) {
                if (warned_.insert(c.parameter).second) {
                    Log::Warning("Animator: transition reads unknown parameter \"" + c.parameter + "\"");
                }
                // The condition is still stored below with index -1. That index is never read,
                // because Holds rejects an unusable transition before it looks at the conditions.
                r.usable = false;
            }
            r.conditions.push_back({p, c.mode, c.threshold});
        }
        const int index = static_cast<int>(layout.resolvedTransitions.size());
        layout.resolvedTransitions.push_back(std::move(r));
        // Indices rather than copies go into the two lists, which keeps the order in which
        // transitions were added. A transition from an unknown state name lands in neither list
        // and is therefore not tried.
        if (t.from.empty()) {
            layout.fromAny.push_back(index);
        } else if (const int from = IndexOf(t.from); from >= 0) {
            layout.fromState[static_cast<size_t>(from)].push_back(index);
        }
    }
    layout.resolved = true;
}

// Setting justEntered_ makes the next Update include events lying exactly at the entry time, such
// as one at 0, which the half-open interval would otherwise skip.
void AnimatorController::Enter(int state, float time) {
    current_ = state;
    time_ = std::max(0.0f, time);
    justEntered_ = true;
}

void AnimatorController::Play(const std::string& state, float normalizedTime) {
    const int index = IndexOf(state);
    if (index < 0) {
        Log::Warning("Animator: cannot play unknown state \"" + state + "\"");
        return;
    }
    const AnimationClip* clip = layout_->states[static_cast<size_t>(index)].clip.get();
    const float length = clip ? clip->Length() : 0.0f;
    // The clock runs in seconds: on a clip of length 2, a normalised time of 0.25 enters at 0.5. A
    // state without a clip starts at 0.
    Enter(index, std::isfinite(normalizedTime) ? normalizedTime * length : 0.0f);
    stopped_ = false;
}

void AnimatorController::SetTrigger(const std::string& name) {
    if (float* v = Param(name, AnimatorParameterType::Trigger)) *v = 1.0f;
}

void AnimatorController::ResetTrigger(const std::string& name) {
    if (float* v = Param(name, AnimatorParameterType::Trigger)) *v = 0.0f;
}

void AnimatorController::SetBool(const std::string& name, bool value) {
    if (float* v = Param(name, AnimatorParameterType::Bool)) *v = value ? 1.0f : 0.0f;
}

bool AnimatorController::GetBool(const std::string& name) const {
    const float* v = Param(name, AnimatorParameterType::Bool);
    return v && *v != 0.0f;
}

void AnimatorController::SetInteger(const std::string& name, int value) {
    // Integers are kept as floats, which hold whole numbers exactly up to 16777216 in magnitude.
    if (float* v = Param(name, AnimatorParameterType::Int)) *v = static_cast<float>(value);
}

int AnimatorController::GetInteger(const std::string& name) const {
    const float* v = Param(name, AnimatorParameterType::Int);
    return v ? static_cast<int>(*v) : 0;
}

void AnimatorController::SetFloat(const std::string& name, float value) {
    if (float* v = Param(name, AnimatorParameterType::Float)) *v = value;
}

float AnimatorController::GetFloat(const std::string& name) const {
    const float* v = Param(name, AnimatorParameterType::Float);
    return v ? *v : 0.0f;
}

bool AnimatorController::Holds(const Resolved& t) const {
    if (!t.usable) return false;
    // The normalised time is not wrapped, so on a looping clip an exitTime of 0.75 stays satisfied
    // in later rounds as well. A state without a clip reports 1 and passes the default exitTime
    // immediately.
    if (t.hasExitTime && NormalizedTime() < t.exitTime) return false;
    for (const Condition& c : t.conditions) {
        const float value = values_[static_cast<size_t>(c.parameter)];
        bool ok = false;
        switch (c.mode) {
            case ConditionMode::If: ok = value != 0.0f; break;
            case ConditionMode::IfNot: ok = value == 0.0f; break;
            case ConditionMode::Greater: ok = value > c.threshold; break;
            case ConditionMode::Less: ok = value < c.threshold; break;
            case ConditionMode::Equals: ok = value == c.threshold; break;
            case ConditionMode::NotEqual: ok = value != c.threshold; break;
        }
        if (!ok) return false;
    }
    return true;
}

void AnimatorController::Update(float deltaTime, std::vector<AnimatorEvent>* events) {
    if (!enabled_ || stopped_ || current_ < 0) return;
    // Must come before the lists are read below, since an edit leaves them out of date.
    if (!layout_->resolved) Resolve();
    const Layout& layout = *layout_;
    const AnimatorState& state = layout.states[static_cast<size_t>(current_)];
    const float before = time_;
    const float step = std::isfinite(deltaTime) ? std::max(0.0f, deltaTime) : 0.0f;
    // The clock never runs backwards: negative steps and negative combined speeds count as 0. A
    // step of 0.1 at speed 2 in a state of speed 1.5 adds 0.3.
    time_ += step * std::max(0.0f, speed_ * state.speed);
    // Events are gathered before the transitions, so those passed in this step are reported even
    // when the state is left right after.
    if (events && state.clip) {
        std::vector<const ClipEvent*> passed;
        state.clip->EventsBetween(before, time_, justEntered_, passed);
        for (const ClipEvent* e : passed) events->push_back({e, state.name});
    }
    justEntered_ = false;

    // Any-state transitions are looked at first, then the current state's own, each in the order added.
    auto take = [&](int index) {
        const Resolved& t = layout.resolvedTransitions[static_cast<size_t>(index)];
        if (!Holds(t)) return false;
        // Triggers are used up by the transition they fire.
        for (const Condition& c : t.conditions) {
            if (layout.parameters[static_cast<size_t>(c.parameter)].type == AnimatorParameterType::Trigger) {
                values_[static_cast<size_t>(c.parameter)] = 0.0f;
            }
        }
        // Enter changes current_, so both loops below return as soon as a transition is taken;
        // this also keeps it to one per Update.
        Enter(t.to, 0.0f);
        return true;
    };
    for (const int index : layout.fromAny) {
        const Resolved& t = layout.resolvedTransitions[static_cast<size_t>(index)];
        // Skipped before take is called, so a trigger that would only lead back to the current
        // state stays set for a later Update.
        if (!t.canTransitionToSelf && t.to == current_) continue;
        if (take(index)) return;
    }
    for (const int index : layout.fromState[static_cast<size_t>(current_)]) {
        if (take(index)) return;
    }
}

bool AnimatorController::AtRest() const {
    if (!enabled_ || stopped_ || current_ < 0) return true;
    const Layout& layout = *layout_;
    // An unresolved layout counts as not at rest, so that a real Update runs and rebuilds the
    // lists. A state with a clip is never at rest, as its sample and events depend on the clock.
    if (!layout.resolved || layout.states[static_cast<size_t>(current_)].clip) return false;
    // Without a clip the normalised time stays 1 and nothing is sampled: only the parameters could move it on.
    for (const int index : layout.fromAny) {
        const Resolved& t = layout.resolvedTransitions[static_cast<size_t>(index)];
        if ((t.canTransitionToSelf || t.to != current_) && Holds(t)) return false;
    }
    for (const int index : layout.fromState[static_cast<size_t>(current_)]) {
        if (Holds(layout.resolvedTransitions[static_cast<size_t>(index)])) return false;
    }
    return true;
}

// Takes the same clock step as Update but looks at no events or transitions, so it stands in for
// Update only while AtRest holds. Clearing justEntered_ matches what Update would have left
// behind.
void AnimatorController::AdvanceAtRest(float deltaTime) {
    if (!enabled_ || stopped_ || current_ < 0) return;
    const AnimatorState& state = layout_->states[static_cast<size_t>(current_)];
    const float step = std::isfinite(deltaTime) ? std::max(0.0f, deltaTime) : 0.0f;
    time_ += step * std::max(0.0f, speed_ * state.speed);
    justEntered_ = false;
}

void AnimatorController::Stop() { stopped_ = true; }

// The enabled flag and the speed set through SetSpeed are left alone. Triggers go back to their
// defaults too, so a pending one does not survive unless its default is set.
void AnimatorController::Rebind() {
    for (size_t i = 0; i < values_.size(); ++i) values_[i] = layout_->parameters[i].defaultValue;
    stopped_ = false;
    if (default_ >= 0) Enter(default_, 0.0f);
}

const std::string& AnimatorController::CurrentStateName() const {
    return current_ >= 0 ? layout_->states[static_cast<size_t>(current_)].name : kNoState;
}

float AnimatorController::NormalizedTime() const {
    const AnimationClip* clip = CurrentClip();
    const float length = clip ? clip->Length() : 0.0f;
    // With length 2, a clock of 3 gives 1.5. No clip or a zero length gives 1, which counts as
    // finished and also avoids the division by zero.
    return length > 0.0f ? time_ / length : 1.0f;
}

const AnimationClip* AnimatorController::CurrentClip() const {
    return current_ >= 0 ? layout_->states[static_cast<size_t>(current_)].clip.get() : nullptr;
}

}  // namespace engine
