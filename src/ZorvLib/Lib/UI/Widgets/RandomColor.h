#pragma once
// Tints its image with a colour picked at random from the house palette when the scene starts.
#include <array>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

class RandomColor : public engine::Component {
public:
    /// The palette (red, green, blue of 255, opaque).
    static const std::array<engine::Color, 10>& Palette();

    std::array<engine::Color, 10> colors{};

protected:
    void Awake() override { colors = Palette(); }
    void Start() override;
};
