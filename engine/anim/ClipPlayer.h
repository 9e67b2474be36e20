#pragma once
// A simple player of named clips ("Dropping", "Landing"): play one by name, it runs to its end (or loops) and
// stops. No states, no parameters.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimationClip.h"

namespace engine {

class ClipPlayer {
public:
    /// Adds or replaces a clip under its own name.
    void AddClip(std::shared_ptr<const AnimationClip> clip);
    bool HasClip(const std::string& name) const { return clips_.count(name) != 0; }
    /// The clip `Play()` without a name plays.
    void SetDefaultClip(const std::string& name) { default_ = name; }

    /// Starts a clip from its beginning. False (and logged) for an unknown name.
    bool Play(const std::string& name);
    bool Play() { return Play(default_); }
    void Stop();
    bool IsPlaying() const { return playing_ != nullptr; }
    bool IsPlaying(const std::string& name) const { return playing_ && playing_->name == name; }

    /// Advances the playing clip; events passed are appended. A clip that does not loop stops after its end,
    /// leaving `LastClip` and `Time` on its final pose.
    void Update(float deltaTime, std::vector<const ClipEvent*>* events = nullptr);
    /// The clip playing or played last (null before any) and the play time within it.
    const AnimationClip* LastClip() const { return last_; }
    float Time() const { return time_; }
    void SetSpeed(float speed) { speed_ = speed; }

private:
    std::map<std::string, std::shared_ptr<const AnimationClip>> clips_;
    std::string default_;
    const AnimationClip* playing_ = nullptr;
    const AnimationClip* last_ = nullptr;
    float time_ = 0.0f;
    bool justStarted_ = false;
    float speed_ = 1.0f;
};

}  // namespace engine
