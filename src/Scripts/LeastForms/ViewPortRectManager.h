#pragma once
// Least form of the viewport letterboxing until the screen-shape helpers are built: it works out the main camera's
// viewport for the current screen (bars above and below beyond 2.35 : 1, left and right below 1.3 : 1) and does so
// again after every scene load; there is no camera component to apply it to yet.
#include <optional>

#include "ZorvLib/Core/ZorvSingleton.h"
#include "engine/core/Math.h"

class ViewPortRectManager : public Zorv::ZorvSingleton<ViewPortRectManager> {
public:
    static constexpr float MAX_TALL_RATIO = 2.35f;
    static constexpr float MIN_TALL_RATIO = 1.3f;

    ViewPortRectManager() = default;

    void Init() override;
    /// Works out the viewport and watches scene loads.
    void Initialize();
    /// Works out the viewport from the renderer's size; without forceRefresh, nothing once it is known.
    void CalculateViewPortRect(bool forceRefresh);
    /// The viewport of a width x height screen; false (and nothing changed) when the shape needs no bars.
    static bool ComputeViewPort(int width, int height, engine::Vec2& position, engine::Vec2& size);

    bool needAdjustment = false;
    std::optional<engine::Vec2> position;
    std::optional<engine::Vec2> size;
};
