#pragma once
// A keyframed curve: cubic Hermite segments between keys with in and out slopes, clamped outside its keys.
// Values are free, so a curve may rise above 1 (an overshooting scale or move).
#include <utility>
#include <vector>

namespace engine {

struct Keyframe {
    float time = 0.0f;
    float value = 0.0f;
    float inTangent = 0.0f;   ///< slope arriving at the key (value per second); infinite = step
    float outTangent = 0.0f;  ///< slope leaving the key; infinite = hold the value until the next key
};

enum class CurveMode {
    Linear,    ///< straight lines between keys
    Smooth,    ///< slopes from the neighbouring keys (Catmull-Rom), flat at the ends
    EaseInOut, ///< flat at every key
    Constant,  ///< each key holds until the next
};

class Curve {
public:
    Curve() = default;
    /// Keys are sorted by time; keys at the same time keep the later one.
    explicit Curve(std::vector<Keyframe> keys);
    /// Keys through (time, value) points with slopes chosen by `mode`.
    static Curve FromPoints(const std::vector<std::pair<float, float>>& points, CurveMode mode = CurveMode::Linear);
    static Curve Linear(float t0, float v0, float t1, float v1) { return FromPoints({{t0, v0}, {t1, v1}}); }
    static Curve EaseInOut(float t0, float v0, float t1, float v1) {
        return FromPoints({{t0, v0}, {t1, v1}}, CurveMode::EaseInOut);
    }
    static Curve Constant(float value) { return Curve({Keyframe{0.0f, value, 0.0f, 0.0f}}); }

    /// Value at `time`; the first key's value before it, the last key's after it, 0 without keys.
    float Evaluate(float time) const;
    void AddKey(const Keyframe& key);
    const std::vector<Keyframe>& Keys() const { return keys_; }
    bool Empty() const { return keys_.empty(); }
    float StartTime() const { return keys_.empty() ? 0.0f : keys_.front().time; }
    float EndTime() const { return keys_.empty() ? 0.0f : keys_.back().time; }

private:
    std::vector<Keyframe> keys_;
};

}  // namespace engine
