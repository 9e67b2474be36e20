/*
 * Holds keys in strictly rising time order and blends between two neighbours with a cubic Hermite
 * polynomial. The constructor and FromPoints both insert through AddKey, which keeps that order;
 * FromPoints then sets the slopes on the sorted keys, and Evaluate relies on both.
 */
#include "engine/anim/Curve.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

Curve::Curve(std::vector<Keyframe> keys) {
    for (const auto& key : keys) AddKey(key);
}

void Curve::AddKey(const Keyframe& key) {
    // Tangents are not checked, because an infinite one is the mark of a step.
    if (!std::isfinite(key.time) || !std::isfinite(key.value)) return;
    auto it = std::lower_bound(keys_.begin(), keys_.end(), key.time,
                               [](const Keyframe& k, float t) { return k.time < t; });
    // Replacing a key of equal time keeps times distinct, so the slope divisions in FromPoints
    // have no zero divisor.
    if (it != keys_.end() && it->time == key.time) {
        *it = key;
    } else {
        keys_.insert(it, key);
    }
}

Curve Curve::FromPoints(const std::vector<std::pair<float, float>>& points, CurveMode mode) {
    std::vector<Keyframe> keys;
    for (const auto& [t, v] : points) keys.push_back({t, v, 0.0f, 0.0f});
    Curve curve(std::move(keys));
    auto& k = curve.keys_;
    const size_t n = k.size();
    for (size_t i = 0; i < n; ++i) {
        float in = 0.0f, out = 0.0f;
        switch (mode) {
            case CurveMode::Linear:
                if (i > 0) in = (k[i].value - k[i - 1].value) / (k[i].time - k[i - 1].time);
                if (i + 1 < n) out = (k[i + 1].value - k[i].value) / (k[i + 1].time - k[i].time);
                break;
            case CurveMode::Smooth:
                // Points (0,0), (1,2), (4,6) give the middle key the slope (6 - 0) / (4 - 0) =
                // 1.5.
                if (i > 0 && i + 1 < n) in = out = (k[i + 1].value - k[i - 1].value) / (k[i + 1].time - k[i - 1].time);
                break;
            case CurveMode::EaseInOut:
                break;
            case CurveMode::Constant:
                in = out = std::numeric_limits<float>::infinity();
                break;
        }
        k[i].inTangent = in;
        k[i].outTangent = out;
    }
    return curve;
}

float Curve::Evaluate(float time) const {
    if (keys_.empty()) return 0.0f;
    // Written as a negation so that a NaN time also ends here.
    if (!(time > keys_.front().time)) return keys_.front().value;
    if (time >= keys_.back().time) return keys_.back().value;
    // The returns above leave only times strictly between the first and last key, so a key exists
    // on both sides.
    auto next = std::upper_bound(keys_.begin(), keys_.end(), time,
                                 [](float t, const Keyframe& k) { return t < k.time; });
    const Keyframe& b = *next;
    const Keyframe& a = *(next - 1);
    const float dt = b.time - a.time;
    if (dt <= 0.0f) return b.value;
    if (!std::isfinite(a.outTangent) || !std::isfinite(b.inTangent)) return a.value;
    const float s = (time - a.time) / dt;
    const float s2 = s * s, s3 = s2 * s;
    const float h00 = 2 * s3 - 3 * s2 + 1, h10 = s3 - 2 * s2 + s, h01 = -2 * s3 + 3 * s2, h11 = s3 - s2;
    // Slopes are per second, so dt scales them to the segment's 0 to 1 range.
    return h00 * a.value + h10 * a.outTangent * dt + h01 * b.value + h11 * b.inTangent * dt;
}

}  // namespace engine
