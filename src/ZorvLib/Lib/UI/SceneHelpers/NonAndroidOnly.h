#pragma once
// Removes its object in the Android build and keeps it everywhere else.
#include "ZorvLib/Lib/UI/SceneHelpers/PlatformOnly.h"

namespace Zorv {

class NonAndroidOnly : public PlatformOnly {
protected:
    bool KeepsOn(platform::RuntimePlatform p) const override { return p != platform::RuntimePlatform::Android; }
};

}  // namespace Zorv
