#pragma once
// Widens an orthographic camera on screens taller than 16:9 so that a layout made for 16:9 keeps its width: the
// half-height becomes `baseOrthoSize` x (height / width) / 1.777778. Applied at creation on an iPhone X, or on any
// screen of the tallest shape class when `forceCameraUpdate` is set.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"

class CameraOrthoSizeCtrl : public engine::Component {
public:
    static constexpr float BASE_ASPECT = 1.777778f;

    float baseOrthoSize = 4.0f;
    bool useMainCamera = true;
    engine::Ref<engine::Camera> camera;
    bool forceCameraUpdate = false;

    void UpdateOrthoSize();
    /// The half-height for a `width` x `height` screen; `base` for a screen without width.
    static float OrthoSizeFor(float base, int width, int height);

protected:
    void Awake() override;
};
