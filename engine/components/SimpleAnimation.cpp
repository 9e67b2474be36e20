/*
 * Drives a ClipPlayer with frame time and writes the pose of its clip to the object through a
 * ClipApplier. Play applies the first pose at once, and Advance then moves the time on, applies
 * the new pose and last of all sends the clip events it passed.
 */
#include "engine/components/SimpleAnimation.h"

#include <nlohmann/json.hpp>

#include "engine/components/AnimationEventReceiver.h"
#include "engine/components/AnimatorAsset.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/Resources.h"

namespace engine {

void SimpleAnimation::AddClip(std::shared_ptr<const AnimationClip> clip) {
    if (!clip) return;
    // The name must be read before the clip is moved into the player below.
    if (default_.empty()) SetDefaultClip(clip->name);
    player_.AddClip(std::move(clip));
}

bool SimpleAnimation::LoadClip(std::string_view resourceName) {
    auto text = Resources::LoadText(resourceName);
    if (!text) return false;
    // Parsing with exceptions off returns a discarded value for bad text, which is tested next.
    nlohmann::json doc = nlohmann::json::parse(*text, nullptr, false);
    if (doc.is_discarded()) {
        Log::Error("Animation '" + std::string(resourceName) + "': not valid JSON");
        return false;
    }
    auto clip = AnimatorAsset::ParseClip(doc, std::string(resourceName));
    if (!clip) return false;
    AddClip(clip);
    return true;
}

void SimpleAnimation::SetDefaultClip(const std::string& name) {
    default_ = name;
    player_.SetDefaultClip(name);
}

bool SimpleAnimation::Play(const std::string& name) {
    if (!player_.Play(name)) return false;
    wasPlaying_ = true;
    if (const AnimationClip* clip = player_.LastClip()) applier_.Apply(gameObject(), *clip, 0.0f);
    return true;
}

bool SimpleAnimation::Play() { return Play(default_); }

void SimpleAnimation::Stop() {
    player_.Stop();
    // With this cleared Advance returns at once, so the object keeps the pose it had when stopped.
    wasPlaying_ = false;
}

void SimpleAnimation::OnEnable() {
    // Each enable starts the default clip from its beginning again.
    if (playAutomatically_ && !default_.empty()) Play();
}

void SimpleAnimation::Update() { Advance(unscaled_ ? Time::unscaledDeltaTime() : Time::deltaTime()); }

void SimpleAnimation::Advance(float deltaTime) {
    if (!player_.IsPlaying() && !wasPlaying_) return;
    events_.clear();
    player_.Update(deltaTime, &events_);
    // While it plays, and once more for the final pose of a clip that just ended.
    if (const AnimationClip* clip = player_.LastClip()) applier_.Apply(gameObject(), *clip, player_.Time());
    // When a clip ends inside the Update above, its last pose has just been applied; this turns
    // false and the next Advance does nothing.
    wasPlaying_ = player_.IsPlaying();
    // Kept last, because a listener may call Play or Stop or destroy this component, and the pose
    // and wasPlaying_ must be settled by then.
    Dispatch();
}

void SimpleAnimation::Dispatch() {
    if (events_.empty()) return;
    Ref<SimpleAnimation> self(this);
    for (const ClipEvent* e : events_) {
        if (!self) return;
        SendToReceivers(*gameObject(), *e);
        onEvent.Invoke(*e);
    }
}

}  // namespace engine
