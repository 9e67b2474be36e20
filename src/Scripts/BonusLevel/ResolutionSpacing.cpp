/*
 * Picks a spacing from the screen's aspect and places the active children around the centre of
 * this transform. Enabling it lays them out once; after children are shown or hidden, Check has to
 * be called again.
 */
#include "Scripts/BonusLevel/ResolutionSpacing.h"

#include <algorithm>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/Presentation.h"
#include "engine/ui/RectTransform.h"

engine::Vec2 ResolutionSpacing::SpacingFor(float aspect) const {
    const bool narrow = aspect < threshold;
    const engine::Vec2 spacing = narrow ? minSpacing : maxSpacing;
    // A row spaces along x alone.
    return isGridLayout ? spacing : engine::Vec2{spacing.x, 0.0f};
}

void ResolutionSpacing::OnEnable() { Check(); }

void ResolutionSpacing::Check() {
    engine::Presentation* screen = engine::Presentation::Get();
    const float height = screen != nullptr ? static_cast<float>(screen->screenHeight()) : 0.0f;
    // Without a screen or with zero height the aspect falls back to 1, which avoids a division by
    // zero and counts as wide at the default threshold.
    const float aspect = height > 0.0f ? static_cast<float>(screen->screenWidth()) / height : 1.0f;
    applied = SpacingFor(aspect);
    std::vector<engine::RectTransform*> items;
    for (engine::Transform* child : transform()->children()) {
        if (!child->gameObject()->activeSelf()) continue;
        if (auto* rect = dynamic_cast<engine::RectTransform*>(child)) items.push_back(rect);
    }
    const int count = static_cast<int>(items.size());
    const int cols = isGridLayout ? std::max(1, columns) : std::max(1, count);
    // Rounds up, so a part-filled last row counts: 3 items in 2 columns give (3 + 1) / 2 = 2 rows.
    const int rows = (count + cols - 1) / cols;
    for (int i = 0; i < count; ++i) {
        const int col = i % cols;
        const int row = i / cols;
        const int inRow = std::min(cols, count - row * cols);
        // Each row is centred on its own item count. At the default sizes with wide spacing the
        // step is 240 + 60 = 300, so a pair sits at -150 and 150, and a lone third item in the
        // next row at 0.
        const float x = (static_cast<float>(col) - (inRow - 1) * 0.5f) * (cellSize.x + applied.x);
        const float y = ((rows - 1) * 0.5f - static_cast<float>(row)) * (cellSize.y + applied.y);
        items[static_cast<size_t>(i)]->SetAnchoredPosition({x, y});
    }
}
