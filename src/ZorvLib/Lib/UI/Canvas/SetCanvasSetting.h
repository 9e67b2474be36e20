#pragma once
// The companion of every canvas: gives it the main camera when it has none (again after every scene load) and
// picks how its scaler follows the screen: by width on tall screens (height / width at least 1.7778), by height on
// squat ones (at most 1.3333), as the scene set it in between. The shape is the part of the screen the canvas covers
// (the letterbox's band when there are bars), chosen again whenever it changes (a window changing shape).
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Canvas.h"

class SetCanvasSetting : public engine::Component {
public:
    static constexpr float TALL_RATIO = 1.7778f;
    static constexpr float SQUAT_RATIO = 1.3333f;

    engine::Ref<engine::Canvas> c;
    /// Kept for the scenes that set them; nothing reads them.
    bool enablePixelPerfect = true;
    bool changeRefResolution = true;

    /// The width-or-height match for a screen of `width` x `height` pixels, `current` when the shape is in between.
    static float MatchFor(int width, int height, float current);

    /// Gives the canvas the main camera when it has none.
    void CheckCamera();
    /// Sets the scaler's match for the current screen.
    void ChooseMatching();

protected:
    void Awake() override;
    void OnEnable() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    /// The pixel size of the part of the screen the canvas covers now; false without a screen.
    static bool CoveredSize(int& width, int& height);

    /// The match the scene gave, kept for the shapes in between.
    std::optional<float> sceneMatch_;
    int chosenWidth_ = 0;
    int chosenHeight_ = 0;
};
