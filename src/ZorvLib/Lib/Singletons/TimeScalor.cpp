/*
 * Freezes and resumes game time through a stack of scales; listeners are told after the new scale
 * is set, so they read the current one.
 */
#include "ZorvLib/Lib/Singletons/TimeScalor.h"

#include "engine/core/Time.h"

namespace Zorv {

engine::Event<>& TimeScalor::ScaleChanged() {
    static engine::Event<> changed;
    return changed;
}

void TimeScalor::StopTime() {
    prevTime.Push(engine::Time::timeScale());
    engine::Time::SetTimeScale(0.0f);
    ScaleChanged().Invoke();
}

void TimeScalor::StartTime() {
    engine::Time::SetTimeScale(prevTime.IsEmpty() ? 1.0f : prevTime.Pop());
    ScaleChanged().Invoke();
}

}  // namespace Zorv
