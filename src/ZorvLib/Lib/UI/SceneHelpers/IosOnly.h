#pragma once
// Keeps its object only in the iOS build; elsewhere the object goes, with a debug line.
#include "ZorvLib/Lib/UI/SceneHelpers/PlatformOnly.h"

namespace Zorv {

class IosOnly : public PlatformOnly {
protected:
    bool KeepsOn(platform::RuntimePlatform p) const override { return p == platform::RuntimePlatform::IPhonePlayer; }
    bool LogsRemoval() const override { return true; }
};

}  // namespace Zorv
