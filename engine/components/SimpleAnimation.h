#pragma once
// engine::SimpleAnimation: plays named clips ("Dropping", "Landing") on its object without a state machine:
// Play(name) runs a clip from its start to its end (or round and round when it loops), writing its tracks as the
// Animator does. With playAutomatically the default clip starts at enable.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/components/ClipApplier.h"
#include "engine/anim/ClipPlayer.h"

namespace engine {

class SimpleAnimation : public Component {
public:
    Event<const ClipEvent&> onEvent;

    /// Adds or replaces a clip under its own name; the first added becomes the default.
    void AddClip(std::shared_ptr<const AnimationClip> clip);
    /// Reads a clip from a JSON text asset (the clip object of ANIMATOR_FORMAT.md) and adds it.
    bool LoadClip(std::string_view resourceName);
    bool HasClip(const std::string& name) const { return player_.HasClip(name); }
    void SetDefaultClip(const std::string& name);
    const std::string& defaultClip() const { return default_; }
    bool playAutomatically() const { return playAutomatically_; }
    void SetPlayAutomatically(bool on) { playAutomatically_ = on; }
    bool unscaledTime() const { return unscaled_; }
    void SetUnscaledTime(bool on) { unscaled_ = on; }

    /// Starts a clip from its beginning (and applies its first pose now); false for an unknown name.
    bool Play(const std::string& name);
    bool Play();
    void Stop();
    bool isPlaying() const { return player_.IsPlaying(); }
    bool IsPlaying(const std::string& name) const { return player_.IsPlaying(name); }
    void SetSpeed(float speed) { player_.SetSpeed(speed); }

    /// Advances by `deltaTime` and applies the pose (Update calls it).
    void Advance(float deltaTime);

protected:
    void OnEnable() override;
    void Update() override;

private:
    ClipPlayer player_;
    std::string default_;
    bool playAutomatically_ = false;
    bool unscaled_ = false;
    void Dispatch();

    ClipApplier applier_;
    std::vector<const ClipEvent*> events_;
    bool wasPlaying_ = false;
};

}  // namespace engine
