/*
 * Sorts the keys once at construction so that Evaluate can find the surrounding pair in one
 * forward scan.
 */
#include "engine/particles/ColorGradient.h"

#include <algorithm>

namespace engine {

ColorGradient::ColorGradient(std::vector<std::pair<float, Color>> keys) : keys_(std::move(keys)) {
    // Stable, so keys at the same position keep their given order and form a hard step from the
    // first to the last.
    std::stable_sort(keys_.begin(), keys_.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
}

Color ColorGradient::Evaluate(float t) const {
    if (keys_.empty()) return Color{};
    // Written as a negation so that a NaN position also ends here.
    if (!(t > keys_.front().first)) return keys_.front().second;
    if (t >= keys_.back().first) return keys_.back().second;
    for (size_t i = 1; i < keys_.size(); ++i) {
        if (t <= keys_[i].first) {
            const auto& [t0, c0] = keys_[i - 1];
            const auto& [t1, c1] = keys_[i];
            // With keys at 0.5 and 1, t = 0.75 gives f = 0.5.
            const float f = t1 > t0 ? (t - t0) / (t1 - t0) : 1.0f;
            return LerpUnclamped(c0, c1, f);
        }
    }
    return keys_.back().second;
}

}  // namespace engine
