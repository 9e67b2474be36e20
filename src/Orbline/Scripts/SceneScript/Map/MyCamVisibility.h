#pragma once
// Tells its map section when it comes near the main camera's view: "near" is the band one screen height above
// and below what the camera shows. It reports the first state one frame after it starts, and afterwards only
// when asked (Check), and only changes.
#include "engine/core/Component.h"
#include "engine/core/Event.h"

class MyCamVisibility : public engine::Component {
public:
    /// Raised with every reported state (read `isVisbile`).
    engine::Event<> VisibilityChanged;
    /// The last reported state.
    bool isVisbile = false;
    /// Nothing reported yet.
    bool first = true;

    /// Recomputes the state from the main camera and reports it.
    void Check();
    /// Whether a world point lies in the band of the main camera (false without a camera).
    static bool IsNearCamera(float worldX, float worldY);

protected:
    /// Its start: no per-frame work, so it stays off the frame's update walk (there is one per map section).
    void OnEnable() override;
    bool IsBehaviour() const override { return false; }

private:
    void ShowMe(bool state);
    bool started = false;
};
