#pragma once
// Removes its object in the iOS build and keeps it everywhere else.
#include "ZorvLib/Lib/UI/SceneHelpers/PlatformOnly.h"

namespace Zorv {

class NonIosOnly : public PlatformOnly {
protected:
    bool KeepsOn(platform::RuntimePlatform p) const override { return p != platform::RuntimePlatform::IPhonePlayer; }
};

}  // namespace Zorv
