#pragma once
// What the four platform-only markers share: each names the platforms its object belongs on and removes its object
// at creation everywhere else.
#include "engine/core/Component.h"
#include "platform/device/Device.h"

namespace Zorv {

class PlatformOnly : public engine::Component {
protected:
    PlatformOnly() = default;
    /// Whether the object stays on `platform`.
    virtual bool KeepsOn(platform::RuntimePlatform platform) const = 0;
    /// Whether the removal writes its debug line.
    virtual bool LogsRemoval() const { return false; }
    void Awake() override;
};

}  // namespace Zorv
