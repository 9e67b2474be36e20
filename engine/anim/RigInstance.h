#pragma once
// One playing figure of a rig: track 0 plays a named animation (looping or once) at a time scale; Evaluate
// gives every drawn part's world transform for the sprite renderers.
#include <cmath>
#include <cstdint>
#include <memory>
#include <span>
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

/// Where the current animation can take a part at any time of it: a box in the rig's space that holds the
/// part's origin, and the most the part's axes are stretched (its own scale times its parents').
struct RigPartReach {
    Vec2 min, max;
    float stretch = 1.0f;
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
    /// Track 0's animation; null before the first one.
    const RigAnimation* CurrentAnimation() const { return animation_; }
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
    /// Brings every part to the current time, as Evaluate does, without copying the drawn ones out of
    /// AllParts(): DrawnParts() says which they are.
    void Pose();
    /// The drawn parts in draw order, as indices into AllParts() (as of the last Pose or Evaluate).
    const std::vector<uint32_t>& DrawnParts() const { return drawnPart_; }
    /// For each drawn part, in draw order: a stamp that stays the same while that entry stays as it was (the
    /// same part, worked out from the same keys). Never 0.
    const std::vector<uint64_t>& DrawnStamps() const { return drawnStamp_; }
    /// Every part (bones included) in rig order, as last evaluated. A hidden part that carries no other keeps
    /// the place it was last worked out at.
    const std::vector<RigPartPose>& AllParts() const { return all_; }
    const RigDefinition* Definition() const { return definition_.get(); }
    /// By part, where the current animation (the rest pose before one) can take it.
    const std::vector<RigPartReach>& Reach();

private:
    enum class Property : uint8_t { Position, Rotation, Scale, Color, Sprite, Order };
    /// One keyed property of one part in the current animation.
    /// One cache line: a frame's look at a channel reads nothing else unless the value moves.
    struct alignas(64) Channel {
        std::span<const RigKey> keys;  // never empty; read where they lie, without the vector between
        Property property = Property::Position;
        bool changes = false;  // some key differs from the first: sampled at every time, else read once
        float first = 0.0f, last = 0.0f;  // the first and last keys' times, here rather than on two more lines
        uint32_t at = 0;       // the key last sampled from: time moves on by a key or so a frame
        // The value last sampled, and the local times [from, until) it holds over.
        float from = INFINITY, until = -INFINITY;
        float value[4] = {0, 0, 0, 0};
        const RigKey* key = nullptr;
    };
    /// Local times [from, until) over which a value stays what it is now.
    struct Steady {
        float from = -INFINITY;
        float until = INFINITY;
    };
    /// The value of `c` at local time t in `out`; the key it holds (sprite keys). Narrows `steady` to the
    /// stretch of time around t over which that value stays exactly the same, and reads no key while t stays
    /// in the stretch it last found.
    static const RigKey& Sample(Channel& c, float t, int count, float* out, Steady& steady);
    /// Works the value out from the keys, and the stretch it holds over into `c`.
    static const RigKey& Sample(Channel& c, float t, int count, float* out);

    std::shared_ptr<const RigDefinition> definition_;
    const RigAnimation* animation_ = nullptr;
    bool loop_ = true;
    float time_ = 0.0f;
    bool justStarted_ = false;
    float timeScale_ = 1.0f;
    std::vector<RigPartPose> all_;
    std::vector<RigPartPose> drawn_;  // Evaluate's copy of the drawn parts
    /// The channels of part i are channels_[channelBegin_[i] .. channelBegin_[i + 1]), in the animation's order.
    std::vector<Channel> channels_;
    std::vector<uint32_t> channelBegin_;
    std::vector<uint8_t> carries_;  // by part: some part hangs from it
    std::vector<uint8_t> shows_;    // by part: all_[i] has a picture, read here rather than through its text
    std::vector<int> parent_;       // by part: its parent's index (-1: none), apart from the larger definitions
    std::vector<uint8_t> moved_;    // by part: whether the last Pose worked it out anew
    std::vector<Steady> steady_;    // by part: while the local time stays in it, no key of the part changes it
    /// By part: the turn its own matrix was last made with. A part that moves without turning keeps it.
    struct Turn {
        float degrees = 0.0f;
        float cos = 1.0f, sin = 0.0f;
    };
    std::vector<Turn> turn_;
    /// By part: the matrix its own keys and rest pose make (before its parent's), while `known`. It holds as
    /// long as the part's keys do (steady_).
    struct Own {
        float m[6] = {1, 0, 0, 1, 0, 0};
        bool known = false;
    };
    std::vector<Own> own_;
    /// Puts `pose` where `own` takes it under part `parent` (-1: none), as of that parent's matrix in all_.
    void Place(RigPartPose& pose, const float own[6], int parent);
    // The j-th drawn part is all_[drawnPart_[j]], as it was when stamped drawnStamp_[j].
    std::vector<uint32_t> drawnPart_;
    std::vector<uint64_t> drawnStamp_;
    uint64_t evaluations_ = 0;
    // What all_ was posed for.
    bool evaluated_ = false;
    const RigAnimation* evaluatedAnimation_ = nullptr;
    float evaluatedAt_ = 0.0f;
    std::vector<RigPartReach> reach_;
    bool reachKnown_ = false;
};

}  // namespace engine
