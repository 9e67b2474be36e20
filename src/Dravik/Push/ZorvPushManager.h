#pragma once
// The push-message manager the launch brings up. Push messages are registered through DravikGCM, which nothing in
// the game calls yet, so this manager only exists: its device id stays empty.
#include <string>

#include "ZorvLib/Core/ZorvSingleton.h"

namespace Zorv {

class ZorvPushManager : public ZorvSingleton<ZorvPushManager> {
public:
    /// The push registration id of this device; empty while the device is not registered.
    std::string DeviceId;

    ZorvPushManager() = default;

    /// Called by the launch so that the manager exists from its batch on; does nothing more.
    void Initialize() {}
};

}  // namespace Zorv
