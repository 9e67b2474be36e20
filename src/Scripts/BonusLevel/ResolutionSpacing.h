#pragma once
// Spacing of a row (or a two-column grid) of the bonus screens' items by the screen's shape: narrow screens get the
// small spacing, the others the wide one. It lays its active children out centred with that spacing.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

class ResolutionSpacing : public engine::Component {
public:
    /// Width over height below which a screen counts as narrow.
    float threshold = 0.74f;
    bool isGridLayout = false;
    /// Grid columns (grid layout only).
    int columns = 2;
    /// Size of one child cell (canvas units).
    engine::Vec2 cellSize{240.0f, 240.0f};
    engine::Vec2 minSpacing{20.0f, 20.0f};
    engine::Vec2 maxSpacing{60.0f, 40.0f};

    /// The spacing for a screen of `aspect` (width / height).
    engine::Vec2 SpacingFor(float aspect) const;
    /// Applies the spacing of the current screen.
    void Check();

    /// The spacing applied last (tests).
    engine::Vec2 applied{0.0f, 0.0f};

protected:
    void OnEnable() override;
};
