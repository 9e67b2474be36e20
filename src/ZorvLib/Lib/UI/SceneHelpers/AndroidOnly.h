#pragma once
// Keeps its object only in the Android build (the Amazon builds are Android builds).
#include "ZorvLib/Lib/UI/SceneHelpers/PlatformOnly.h"

namespace Zorv {

class AndroidOnly : public PlatformOnly {
protected:
    bool KeepsOn(platform::RuntimePlatform p) const override { return p == platform::RuntimePlatform::Android; }
};

}  // namespace Zorv
