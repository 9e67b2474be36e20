#pragma once
// A clip: keyframed tracks on objects named by path ("" the animated object itself, "Wing/Tip" a descendant)
// plus events at given times. Sampling yields plain values that the animating component writes to its
// objects; the clip knows nothing of them.
#include <string>
#include <vector>

#include "engine/anim/Curve.h"

namespace engine {

enum class AnimProperty {
    PositionX, PositionY, PositionZ,  ///< local position
    RotationZ,                        ///< degrees, counter-clockwise
    ScaleX, ScaleY, ScaleZ,           ///< local scale
    ColorR, ColorG, ColorB, ColorA,   ///< the renderer's colour
};

struct FloatTrack {
    std::string path;
    AnimProperty property = AnimProperty::PositionX;
    Curve curve;
};

struct SpriteKey {
    float time = 0.0f;
    std::string sprite;  ///< resource name of the frame
};

/// Sprite frames: each key holds until the next.
struct SpriteTrack {
    std::string path;
    std::vector<SpriteKey> keys;  ///< sorted by time
};

struct ClipEvent {
    float time = 0.0f;
    std::string name;  ///< the handler the event calls
    std::string stringParameter;
    float floatParameter = 0.0f;
    int intParameter = 0;
};

struct SampledValue {
    const std::string* path;
    AnimProperty property;
    float value;
};

struct SampledSprite {
    const std::string* path;
    const std::string* sprite;
};

class AnimationClip {
public:
    std::string name;
    bool loop = false;
    std::vector<FloatTrack> tracks;
    std::vector<SpriteTrack> spriteTracks;
    std::vector<ClipEvent> events;

    /// Seconds; the explicit length when set, else the last key or event.
    float Length() const;
    void SetLength(float seconds) { length_ = seconds; }

    /// Time within the clip for a play time: wrapped when looping, clamped otherwise.
    float LocalTime(float playTime) const;
    /// Every track's value at play time `playTime` (appended; pointers into this clip).
    void Sample(float playTime, std::vector<SampledValue>& values, std::vector<SampledSprite>& sprites) const;
    /// Events passed when play time moves from `from` to `to` (from < to): those with time in (from, to], or
    /// in [from, to] when `includeFrom` (the first advance after a start). Looping clips fire on every round.
    void EventsBetween(float from, float to, bool includeFrom, std::vector<const ClipEvent*>& out) const;

    /// Builders.
    AnimationClip& Track(const std::string& path, AnimProperty property, Curve curve);
    AnimationClip& Sprites(const std::string& path, std::vector<SpriteKey> keys);
    AnimationClip& Event(float time, const std::string& eventName, const std::string& stringParameter = {});

private:
    float length_ = -1.0f;
};

}  // namespace engine
