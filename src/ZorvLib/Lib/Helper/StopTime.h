#pragma once
// Freezes game time while its object is shown: switching the object on stops time through TimeScalor, switching
// it off starts it again. ResumeTime lets game time run on early (a dialog that should not pause the game).
// Each component undoes only the stop it made itself, once: a ResumeTime followed by the switch-off, or a
// switch-off without a stop (the time scaler was gone), never starts time a second time, so a dialog closed over a
// paused game leaves the game paused.
#include "engine/core/Component.h"

class StopTime : public engine::Component {
public:
    /// Starts game time again now when this component's stop is still in force; nothing otherwise.
    void ResumeTime();
    /// Whether this component's stop is in force.
    bool holdsStop() const { return holdsStop_; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Release();

    bool holdsStop_ = false;
};
