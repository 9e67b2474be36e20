#pragma once
// Stops and restarts game time in stacked layers: each stop remembers the time scale in force and sets it to 0,
// each start restores the last remembered one (1 when nothing is stopped), so nested stops undo in order.
#include "ZorvLib/Core/ZorvSingleton.h"
#include "ZorvLib/Core/ZorvStack.h"
#include "engine/core/Event.h"

namespace Zorv {

class TimeScalor : public ZorvSingleton<TimeScalor> {
public:
    TimeScalor() = default;

    /// Pushes the current time scale, then sets it to 0.
    void StopTime();
    /// Restores the scale the matching stop remembered; 1 when there was none.
    void StartTime();
    /// Raised after every stop and start: what counts frames of running game time hears of it at once.
    static engine::Event<>& ScaleChanged();
    /// True exactly when no stop is in force.
    bool IsPaused() const { return prevTime.IsEmpty(); }

private:
    ZorvStack<float> prevTime;
};

}  // namespace Zorv
