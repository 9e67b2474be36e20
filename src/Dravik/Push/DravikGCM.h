#pragma once
// Registering the device for push messages through the cloud SDK's Java push wrapper (Android only; its class is
// configured as "pushWrapperClass" of the backend settings). Nothing in the game registers yet. The registration
// id is a device credential: only its first characters reach the log.
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Zorv::Dravik {

class DravikGCM {
public:
    DravikGCM() = delete;

    using OnRegisterCallback = std::function<void(const std::string& registrationId)>;

    /// The configured push-wrapper class; empty when none.
    static std::string CLASS_NAME();
    /// Registers with the sender ids (joined with ","); the registration id, also handed to `onRegister` when
    /// given; none (logged) when the platform has no wrapper or the call fails.
    static std::optional<std::string> Register(const OnRegisterCallback& onRegister,
                                               const std::vector<std::string>& senderIds);
    /// Android only: unregisters the device; false when the call failed, true where there is nothing to do.
    static bool Unregister();
};

}  // namespace Zorv::Dravik
