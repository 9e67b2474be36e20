#pragma once
// Letterboxes or pillarboxes the main camera on screens much taller or much wider than the game was laid out for:
// beyond 2.35 : 1 (height over width) the camera keeps a centred band of 2.35 : 1 with black bars above and below;
// below 1.3 : 1 a centred band of 1.3 : 1 with bars left and right. The shape is worked out once (Initialize, or a
// forced CalculateViewPortRect) and applied to the main camera of every scene loaded after it, and to the screens'
// canvases, which keep to the same band while the manager lives. Once initialised it also follows a window that
// changes shape while the game runs (worked out again and applied from the next frame on). A black camera on the manager's own persistent
// object, drawn before every other camera, clears the bars.
#include <optional>

#include "ZorvLib/Core/ZorvSingleton.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class Camera;
}

class ViewPortRectManager : public Zorv::ZorvSingleton<ViewPortRectManager> {
public:
    /// Screens taller than this (height / width) get bars above and below.
    static constexpr float MAX_TALL_RATIO = 2.35f;
    /// Screens less tall than this get bars left and right.
    static constexpr float MIN_TALL_RATIO = 1.3f;
    /// The black camera draws before every other camera.
    static constexpr float BLACK_CAMERA_DEPTH = -2147483648.0f;

    ViewPortRectManager() = default;

    /// Works out the viewport (unforced) and watches scene loads.
    void Initialize();
    /// Works out the viewport from the display's size; without forceRefresh, nothing once it is known. A screen
    /// without size is logged and leaves the viewport unknown, so that a later call tries again.
    void CalculateViewPortRect(bool forceRefresh);
    /// The viewport of a width x height screen as screen fractions; false (and nothing changed) when the shape
    /// needs no bars or the screen has no size.
    static bool ComputeViewPort(int width, int height, engine::Vec2& position, engine::Vec2& size);

    /// The camera the bars are kept off: the scene's main camera, never the black camera.
    engine::Camera* MainCamera() const;

    bool needAdjustment = false;
    /// The main camera's viewport origin and size; empty until computed.
    std::optional<engine::Vec2> position;
    std::optional<engine::Vec2> size;
    /// Created on the first scene load that needs bars, then kept.
    engine::Ref<engine::Camera> blackCam;

protected:
    void LateUpdate() override;
    void OnDestroy() override;

private:
    void OnSceneLoaded();
    /// Keeps every root canvas to the camera's band (the whole screen when no bars are needed).
    void ApplyToCanvases() const;
    void CreateBlackCamera(const engine::Camera* mainCamera);

    /// The screen size the viewport was worked out for.
    int computedWidth_ = 0;
    int computedHeight_ = 0;
    bool watching_ = false;
};
