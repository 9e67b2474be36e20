#include "ZorvLib/Lib/Singletons/TimeScalor.h"

#include "engine/core/Time.h"

namespace Zorv {

void TimeScalor::StopTime() {
    prevTime.Push(engine::Time::timeScale());
    engine::Time::SetTimeScale(0.0f);
}

void TimeScalor::StartTime() {
    engine::Time::SetTimeScale(prevTime.IsEmpty() ? 1.0f : prevTime.Pop());
}

}  // namespace Zorv
