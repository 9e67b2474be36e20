/*
 * Drives a private copy of a state machine and writes its pose to the object. Each Update advances
 * the controller, applies the current clip and then dispatches the events it passed. When the
 * machine is at rest, Update notes the clock and puts itself to sleep. Calls that change the
 * machine go through Stir first, which makes up the missed time and wakes the updates.
 */
#include "engine/components/Animator.h"

#include "engine/components/AnimationEventReceiver.h"
#include "engine/components/AnimatorAsset.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace engine {

Animator::Animator() = default;
Animator::~Animator() = default;

void Animator::SetController(const AnimatorController& controller) {
    Stir();
    controller_ = controller;
    controller_.Rebind();
    hasController_ = true;
    applier_.Reset();
}

bool Animator::LoadController(std::string_view name) {
    auto controller = AnimatorAsset::LoadController(name);
    if (!controller) return false;
    // The asset is copied, so parameters set here never reach the cached controller. A failed load
    // leaves the current controller in place.
    SetController(*controller);
    return true;
}

void Animator::Play(const std::string& state, float normalizedTime) {
    Stir();
    controller_.Play(state, normalizedTime);
}
void Animator::SetTrigger(const std::string& name) {
    Stir();
    controller_.SetTrigger(name);
}
void Animator::ResetTrigger(const std::string& name) {
    Stir();
    controller_.ResetTrigger(name);
}
void Animator::SetBool(const std::string& name, bool value) {
    Stir();
    controller_.SetBool(name, value);
}
bool Animator::GetBool(const std::string& name) const { return controller_.GetBool(name); }
void Animator::SetInteger(const std::string& name, int value) {
    Stir();
    controller_.SetInteger(name, value);
}
int Animator::GetInteger(const std::string& name) const { return controller_.GetInteger(name); }
void Animator::SetFloat(const std::string& name, float value) {
    Stir();
    controller_.SetFloat(name, value);
}
float Animator::GetFloat(const std::string& name) const { return controller_.GetFloat(name); }
void Animator::StopPlayback() {
    Stir();
    controller_.Stop();
}
void Animator::Rebind() {
    Stir();
    controller_.Rebind();
}

// Only OnDisable sets the flag, so the first enable keeps a state already chosen with Play.
void Animator::OnEnable() {
    // A deactivated animator starts over from its default state, as the engine the game was written for does.
    if (rebindOnEnable_) controller_.Rebind();
    rebindOnEnable_ = false;
}

void Animator::OnDisable() { rebindOnEnable_ = true; }

void Animator::Update() {
    Advance(updateMode_ == AnimatorUpdateMode::UnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime());
    // Nothing to sample and nothing to leave for: later frames would only move the state's clock on.
    if (!hasController_ || controller_.AtRest()) {
        restClock_ = Clock();
        SleepUpdate();
    }
}

double Animator::Clock() const {
    return updateMode_ == AnimatorUpdateMode::UnscaledTime ? Time::unscaledTimeAsDouble() : Time::timeAsDouble();
}

// Has to run before the change itself: the slept time belongs to the old state, and restClock_ was
// read from the clock of the old update mode.
void Animator::Stir() {
    if (!updateSleeping()) return;
    // The frames it slept through, up to the one under way (whose Update may still come).
    const double frame = updateMode_ == AnimatorUpdateMode::UnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime();
    // At rest since 10.0 and stirred at clock 12.0 in a frame of 0.02 s, it slept 1.98 s; this
    // frame's 0.02 s is left to Update. Stirred in the very frame it went to rest, the result is
    // negative and nothing is added.
    const double slept = Clock() - frame - restClock_;
    if (slept > 0.0) controller_.AdvanceAtRest(static_cast<float>(slept));
    WakeUpdate();
}

void Animator::Advance(float deltaTime) {
    if (!hasController_) return;
    events_.clear();
    controller_.Update(deltaTime, &events_);
    // Posed before the events go out, so that handlers find the object as this frame shows it.
    ApplyPose();
    Dispatch(events_);
}

void Animator::ApplyPose() {
    if (const AnimationClip* clip = controller_.CurrentClip()) applier_.Apply(gameObject(), *clip, controller_.StateTime());
}

void Animator::Dispatch(const std::vector<AnimatorEvent>& events) {
    if (events.empty()) return;
    Ref<Animator> self(this);
    for (const AnimatorEvent& e : events) {
        if (!self || e.event == nullptr) return;
        SendToReceivers(*gameObject(), *e.event);
        onEvent.Invoke(*e.event);
    }
}

}  // namespace engine
