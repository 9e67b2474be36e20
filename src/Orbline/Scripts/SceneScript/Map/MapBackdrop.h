#pragma once
// The region pictures behind the map: a few pooled pictures that follow the camera, each showing the region it
// stands on (its look by the region's level-button theme), so that 1,000 regions cost three sprites. Below
// region 0 the first region's look continues as the shore; above the last, the last region's look.
#include <array>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class SpriteRenderer;
}

class MapBackdrop : public engine::Component {
public:
    static constexpr int POOL = 3;

    /// The picture of region `region` (-1 and 1000 give their neighbours' looks).
    static std::string PictureOf(int region);
    /// Places the pool for the main camera's view (every frame, after the camera has moved).
    void Refresh();
    /// Regions shown by the pool, -2 for an unused picture (tests).
    std::array<int, POOL> shownRegions() const { return regions; }

protected:
    void Awake() override;
    void LateUpdate() override;

private:
    std::array<engine::Ref<engine::SpriteRenderer>, POOL> pictures;
    std::array<int, POOL> regions{-2, -2, -2};
};
