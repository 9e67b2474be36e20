#pragma once
// The map's magic-wheel button, from level 15 on: it makes the packaged wheel screen on its first tap, keeps it for
// the map visit and opens it on every tap. On the visit that unlocks level 15 it announces the wheel.
#include <string>

#include "Scripts/SpinWheelUI.h"
#include "ZorvLib/Lib/UI/Widgets/CancelAutoPlayButton.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

class SpinWheelButton : public CancelAutoPlayButton {
public:
    static constexpr int UNLOCK_LEVEL = 15;

    // Scene settings.
    /// Where the screen is placed when made.
    engine::Ref<engine::Transform> parent;
    std::string resourceName = "SpinWheelUI";

    /// The screen once made; kept for the map visit.
    engine::Ref<SpinWheelUI> spinWheelUI;

    void OnClick() override;

protected:
    void OnEnable() override;
};
