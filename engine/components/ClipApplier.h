#pragma once
// Writes sampled clip values to the objects of an animated hierarchy: track paths ("" the root itself,
// "Wing/Tip" a descendant) to Transforms, colour channels to the SpriteRenderer or Graphic there, sprite frames
// to the same. Shared by Animator and SimpleAnimation. Targets are looked up once per path and held as Refs.
#include <map>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/render/GfxBridge.h"
#include "engine/anim/AnimationClip.h"

namespace engine {

class GameObject;
class Transform;

class ClipApplier {
public:
    /// Samples `clip` at play time `time` and applies it below `root`.
    void Apply(GameObject* root, const AnimationClip& clip, float time);
    /// Forgets the looked-up targets (the hierarchy changed).
    void Reset() { targets_.clear(); }

private:
    struct Target {
        Ref<Transform> transform;
        bool found = false;
    };
    Transform* Resolve(GameObject* root, const std::string& path);

    std::map<std::string, Target> targets_;
    std::vector<SampledValue> values_;
    std::vector<SampledSprite> sprites_;
    Ref<GameObject> root_;
};

}  // namespace engine
