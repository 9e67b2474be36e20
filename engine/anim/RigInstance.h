#pragma once
// One playing figure of a rig: track 0 plays a named animation (looping or once) at a time scale; Evaluate
// gives every drawn part's world transform for the sprite renderers.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/RigDefinition.h"

namespace engine {

/// A part ready to draw: its sprite placed in the rig's space (the rig object's local space).
struct RigPartPose {
    int part = -1;
    const std::string* name = nullptr;
    const std::string* sprite = nullptr;  ///< never null; empty when the part is hidden or a bare bone
    Vec2 pivot{0.5f, 0.5f};
    Vec2 position;          ///< of the pivot
    float rotation = 0.0f;  ///< degrees
    Vec2 scale{1.0f, 1.0f};
    /// The full 2×3 transform (a, b, c, d, tx, ty): x' = a·x + c·y + tx, y' = b·x + d·y + ty.
    float matrix[6] = {1, 0, 0, 1, 0, 0};
    Color color;
    int order = 0;
};

class RigInstance {
public:
    explicit RigInstance(std::shared_ptr<const RigDefinition> definition);

    /// Sets the track's animation from its start. Only track 0 exists; other tracks and unknown names are
    /// logged and leave the current animation playing. Returns whether it was set.
    bool SetAnimation(int track, const std::string& name, bool loop);
    bool HasAnimation(const std::string& name) const;
    /// Name of track 0's animation; empty before the first one.
    const std::string& CurrentAnimationName() const;
    void SetTimeScale(float scale);
    float TimeScale() const { return timeScale_; }
    /// Advances track 0 by deltaTime × time scale; events passed are appended.
    void Update(float deltaTime, std::vector<const ClipEvent*>* events = nullptr);
    /// A non-looping animation has reached its end.
    bool IsComplete() const;
    float Time() const { return time_; }

    /// The parts that draw, in draw order, at the current time (the last result again while the animation's
    /// time has not moved).
    const std::vector<RigPartPose>& Evaluate();
    /// Every part (bones included) in rig order, as last evaluated.
    const std::vector<RigPartPose>& AllParts() const { return all_; }
    const RigDefinition* Definition() const { return definition_.get(); }

private:
    std::shared_ptr<const RigDefinition> definition_;
    const RigAnimation* animation_ = nullptr;
    bool loop_ = true;
    float time_ = 0.0f;
    bool justStarted_ = false;
    float timeScale_ = 1.0f;
    std::vector<RigPartPose> all_;
    std::vector<RigPartPose> drawn_;
    /// animation_'s tracks by part: those of part i are trackOrder_[trackBegin_[i] .. trackBegin_[i + 1]), in
    /// the animation's order, so that a pose does not search every track for every part.
    std::vector<int> trackBegin_;
    std::vector<int> trackOrder_;
    std::vector<uint8_t> moved_;  // by part: whether the last Evaluate worked its pose out anew
    // What all_ and drawn_ were evaluated for.
    bool evaluated_ = false;
    const RigAnimation* evaluatedAnimation_ = nullptr;
    float evaluatedAt_ = 0.0f;
};

}  // namespace engine
