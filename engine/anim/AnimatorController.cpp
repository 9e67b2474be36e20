#include "engine/anim/AnimatorController.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"

namespace engine {
namespace {

const std::string kNoState;

}  // namespace

void AnimatorController::AddState(AnimatorState state) {
    if (IndexOf(state.name) >= 0) {
        Log::Warning("Animator: state \"" + state.name + "\" added twice; keeping the first");
        return;
    }
    states_.push_back(std::move(state));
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
    const bool untouched = current_ == default_ && time_ == 0.0f;
    default_ = index;
    if (untouched) Enter(index, 0.0f);
}

void AnimatorController::AddParameter(const std::string& name, AnimatorParameterType type, float defaultValue) {
    params_[name] = {type, defaultValue, defaultValue};
}

void AnimatorController::AddTransition(AnimatorTransition transition) {
    // A transition with nothing to wait for would fire every frame; it waits for the clip's end instead.
    if (transition.conditions.empty() && !transition.hasExitTime) transition.hasExitTime = true;
    transitions_.push_back(std::move(transition));
}

bool AnimatorController::HasState(const std::string& name) const { return IndexOf(name) >= 0; }

int AnimatorController::IndexOf(const std::string& state) const {
    for (size_t i = 0; i < states_.size(); ++i) {
        if (states_[i].name == state) return static_cast<int>(i);
    }
    return -1;
}

AnimatorController::Parameter* AnimatorController::Param(const std::string& name, AnimatorParameterType type,
                                                         bool warn) const {
    auto it = params_.find(name);
    auto* self = const_cast<AnimatorController*>(this);
    if (it == params_.end()) {
        if (warn && warned_.insert(name).second) Log::Warning("Animator: parameter \"" + name + "\" does not exist");
        return nullptr;
    }
    if (it->second.type != type) {
        if (warn && warned_.insert(name).second) Log::Warning("Animator: parameter \"" + name + "\" has another type");
        return nullptr;
    }
    return &self->params_.find(name)->second;
}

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
    const AnimationClip* clip = states_[static_cast<size_t>(index)].clip.get();
    const float length = clip ? clip->Length() : 0.0f;
    Enter(index, std::isfinite(normalizedTime) ? normalizedTime * length : 0.0f);
    stopped_ = false;
}

void AnimatorController::SetTrigger(const std::string& name) {
    if (Parameter* p = Param(name, AnimatorParameterType::Trigger, true)) p->value = 1.0f;
}

void AnimatorController::ResetTrigger(const std::string& name) {
    if (Parameter* p = Param(name, AnimatorParameterType::Trigger, true)) p->value = 0.0f;
}

void AnimatorController::SetBool(const std::string& name, bool value) {
    if (Parameter* p = Param(name, AnimatorParameterType::Bool, true)) p->value = value ? 1.0f : 0.0f;
}

bool AnimatorController::GetBool(const std::string& name) const {
    const Parameter* p = Param(name, AnimatorParameterType::Bool, true);
    return p && p->value != 0.0f;
}

void AnimatorController::SetInteger(const std::string& name, int value) {
    if (Parameter* p = Param(name, AnimatorParameterType::Int, true)) p->value = static_cast<float>(value);
}

int AnimatorController::GetInteger(const std::string& name) const {
    const Parameter* p = Param(name, AnimatorParameterType::Int, true);
    return p ? static_cast<int>(p->value) : 0;
}

void AnimatorController::SetFloat(const std::string& name, float value) {
    if (Parameter* p = Param(name, AnimatorParameterType::Float, true)) p->value = value;
}

float AnimatorController::GetFloat(const std::string& name) const {
    const Parameter* p = Param(name, AnimatorParameterType::Float, true);
    return p ? p->value : 0.0f;
}

bool AnimatorController::Holds(const AnimatorTransition& t, bool& usesTrigger) const {
    usesTrigger = false;
    if (t.hasExitTime && NormalizedTime() < t.exitTime) return false;
    for (const auto& c : t.conditions) {
        auto it = params_.find(c.parameter);
        if (it == params_.end()) {
            if (warned_.insert(c.parameter).second) {
                Log::Warning("Animator: transition reads unknown parameter \"" + c.parameter + "\"");
            }
            return false;
        }
        const Parameter& p = it->second;
        if (p.type == AnimatorParameterType::Trigger) usesTrigger = true;
        bool ok = false;
        switch (c.mode) {
            case ConditionMode::If: ok = p.value != 0.0f; break;
            case ConditionMode::IfNot: ok = p.value == 0.0f; break;
            case ConditionMode::Greater: ok = p.value > c.threshold; break;
            case ConditionMode::Less: ok = p.value < c.threshold; break;
            case ConditionMode::Equals: ok = p.value == c.threshold; break;
            case ConditionMode::NotEqual: ok = p.value != c.threshold; break;
        }
        if (!ok) return false;
    }
    return true;
}

void AnimatorController::Update(float deltaTime, std::vector<AnimatorEvent>* events) {
    if (!enabled_ || stopped_ || current_ < 0) return;
    const AnimatorState& state = states_[static_cast<size_t>(current_)];
    const float before = time_;
    const float step = std::isfinite(deltaTime) ? std::max(0.0f, deltaTime) : 0.0f;
    time_ += step * std::max(0.0f, speed_ * state.speed);
    if (events && state.clip) {
        std::vector<const ClipEvent*> passed;
        state.clip->EventsBetween(before, time_, justEntered_, passed);
        for (const ClipEvent* e : passed) events->push_back({e, state.name});
    }
    justEntered_ = false;

    // Any-state transitions are looked at first, then the current state's own, each in the order added.
    for (int pass = 0; pass < 2; ++pass) {
        for (const auto& t : transitions_) {
            const bool any = t.from.empty();
            if (pass == 0 ? !any : (any || t.from != state.name)) continue;
            if (any && !t.canTransitionToSelf && t.to == state.name) continue;
            const int target = IndexOf(t.to);
            if (target < 0) continue;
            bool usesTrigger = false;
            if (!Holds(t, usesTrigger)) continue;
            // Triggers are used up by the transition they fire.
            for (const auto& c : t.conditions) {
                auto it = params_.find(c.parameter);
                if (it != params_.end() && it->second.type == AnimatorParameterType::Trigger) it->second.value = 0.0f;
            }
            Enter(target, 0.0f);
            return;
        }
    }
}

void AnimatorController::Stop() { stopped_ = true; }

void AnimatorController::Rebind() {
    for (auto& [name, p] : params_) p.value = p.defaultValue;
    stopped_ = false;
    if (default_ >= 0) Enter(default_, 0.0f);
}

const std::string& AnimatorController::CurrentStateName() const {
    return current_ >= 0 ? states_[static_cast<size_t>(current_)].name : kNoState;
}

float AnimatorController::NormalizedTime() const {
    const AnimationClip* clip = CurrentClip();
    const float length = clip ? clip->Length() : 0.0f;
    return length > 0.0f ? time_ / length : 1.0f;
}

const AnimationClip* AnimatorController::CurrentClip() const {
    return current_ >= 0 ? states_[static_cast<size_t>(current_)].clip.get() : nullptr;
}

}  // namespace engine
