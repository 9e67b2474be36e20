#pragma once
// Taps on the world map: a pointer that goes down and comes up again without travelling (and not over a screen
// panel) taps the level button under it, as a tap on a screen button would. A drag scrolls the map instead.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

class SelectLevel;

class MapTapRouter : public engine::Component {
public:
    /// Pixels a pointer may travel between press and release and still tap.
    static constexpr float TAP_SLOP = 12.0f;
    /// How far a pressed button sinks.
    static constexpr float PRESSED_SCALE = 0.92f;

    /// The level button at a world point, or none (the nearest of those hit).
    static SelectLevel* ButtonAt(engine::Vec2 worldPoint);

protected:
    void Update() override;
    void OnDisable() override;

private:
    void Release();
    engine::Ref<SelectLevel> pressed;
    bool tracking = false;
    engine::Vec3 pressedScale{1.0f, 1.0f, 1.0f};
};
