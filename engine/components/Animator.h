#pragma once
// engine::Animator: plays an animation state machine on its object. The controller is built in code or read
// from a JSON asset; each Animator plays its own copy. Every frame (scaled time, or real time with
// AnimatorUpdateMode::UnscaledTime) the current state's clip advances and its tracks are written to the
// Transforms, SpriteRenderers and Graphics they name. Clip events go to onEvent and to every
// IAnimationEventReceiver on the object. Disabling the object resets the machine to its default state at the
// next enable, as the engine the game was written for does. A machine at rest (a state without a clip that no
// transition leaves as things stand, as a bubble waiting to be touched) is not called each frame until one of
// the calls below changes something.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/components/ClipApplier.h"
#include "engine/anim/AnimatorController.h"

namespace engine {

enum class AnimatorUpdateMode { Normal, UnscaledTime };

class Animator : public Component {
public:
    Animator();
    ~Animator() override;

    /// Fired for each clip event passed (after the receivers).
    Event<const ClipEvent&> onEvent;

    /// Plays a copy of `controller`.
    void SetController(const AnimatorController& controller);
    /// Loads the controller asset `name`; false (logged) when it cannot.
    bool LoadController(std::string_view name);
    bool hasController() const { return hasController_; }
    /// The machine itself, for building in place or reading parameters.
    AnimatorController& controller() {
        Stir();
        return controller_;
    }

    /// Enters `state` at once (at `normalizedTime` 0..1 of its clip); unknown states are logged and ignored.
    void Play(const std::string& state, float normalizedTime = 0.0f);
    void SetTrigger(const std::string& name);
    void ResetTrigger(const std::string& name);
    void SetBool(const std::string& name, bool value);
    bool GetBool(const std::string& name) const;
    void SetInteger(const std::string& name, int value);
    int GetInteger(const std::string& name) const;
    void SetFloat(const std::string& name, float value);
    float GetFloat(const std::string& name) const;
    /// Freezes where it is until the next Play.
    void StopPlayback();
    /// Back to the default state and parameters.
    void Rebind();

    float speed() const { return controller_.Speed(); }
    void SetSpeed(float s) {
        Stir();
        controller_.SetSpeed(s);
    }
    AnimatorUpdateMode updateMode() const { return updateMode_; }
    void SetUpdateMode(AnimatorUpdateMode mode) {
        Stir();
        updateMode_ = mode;
    }

    const std::string& GetCurrentStateName() const { return controller_.CurrentStateName(); }
    bool IsInState(const std::string& name) const { return controller_.IsInState(name); }
    /// Normalised time of the current state (past 1 on a finished clip that does not loop).
    float normalizedTime() const { return controller_.NormalizedTime(); }
    bool HasState(const std::string& name) const { return controller_.HasState(name); }

    /// Advances by `deltaTime` and applies the pose now (Update calls it; tests may too).
    void Advance(float deltaTime);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void ApplyPose();
    /// Wakes an animator at rest before something changes what it plays, its clock caught up.
    void Stir();
    /// The clock it runs on (scaled or real), at the start of this frame.
    double Clock() const;
    void Dispatch(const std::vector<AnimatorEvent>& events);

    AnimatorController controller_;
    bool hasController_ = false;
    bool rebindOnEnable_ = false;
    AnimatorUpdateMode updateMode_ = AnimatorUpdateMode::Normal;
    ClipApplier applier_;
    std::vector<AnimatorEvent> events_;
    double restClock_ = 0.0;  // Clock() of the last Update before it went to rest
};

}  // namespace engine
