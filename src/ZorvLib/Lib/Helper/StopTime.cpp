#include "ZorvLib/Lib/Helper/StopTime.h"

#include "ZorvLib/Lib/Singletons/TimeScalor.h"

void StopTime::OnEnable() {
    if (holdsStop_) return;
    if (Zorv::TimeScalor* scalor = Zorv::TimeScalor::Instance()) {
        scalor->StopTime();
        holdsStop_ = true;
    }
}

void StopTime::OnDisable() { Release(); }

void StopTime::ResumeTime() { Release(); }

void StopTime::Release() {
    if (!holdsStop_) return;
    holdsStop_ = false;
    // At shutdown the scaler may already be gone; then there is nothing to restore.
    if (Zorv::TimeScalor::HasInstance()) Zorv::TimeScalor::Instance()->StartTime();
}
