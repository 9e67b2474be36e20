/*
 * Takes the place of a sign-in client: Connect only logs, so a caller waiting for an outcome event
 * gets none from it.
 */
#include "Scripts/LeastForms/ZorvGameServiceManager.h"

#include "Scripts/LeastForms/LeastFormNotice.h"

namespace Zorv {

void ZorvGameServiceManager::Init() { LeastFormNotice::Write(TypeLabel(), "no platform game service on this build"); }

void ZorvGameServiceManager::Connect() {
    engine::Log::Warning("Trying to connect");
    ZorvLog::Warn(TypeLabel() + ": no platform game-service client to connect with");
}

}  // namespace Zorv
