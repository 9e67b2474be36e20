#pragma once
// Colour keys over 0..1 (a particle's life), linear between keys, clamped outside them.
#include <utility>
#include <vector>

#include "engine/gfx/GfxMath.h"

namespace engine {

class ColorGradient {
public:
    ColorGradient() = default;
    /// (position 0..1, colour) keys in any order.
    explicit ColorGradient(std::vector<std::pair<float, Color>> keys);
    /// White at every position when there are no keys.
    Color Evaluate(float t) const;
    bool Empty() const { return keys_.empty(); }

private:
    std::vector<std::pair<float, Color>> keys_;
};

}  // namespace engine
