/*
 * Keeps the process's one device, building the desktop one when the slot is empty, and turns
 * platform values into their text names.
 */
#include "platform/device/Device.h"

#include "platform/device/DesktopDevice.h"

namespace platform {
namespace {

std::shared_ptr<Device>& Slot() {
    static std::shared_ptr<Device> current;
    return current;
}

}  // namespace

// The switch has no default, so a compiler can warn when a new platform lacks a case; the final
// return covers values outside the enumeration.
const char* Device::PlatformName(RuntimePlatform platform) {
    switch (platform) {
        case RuntimePlatform::Android: return "Android";
        case RuntimePlatform::IPhonePlayer: return "IPhonePlayer";
        case RuntimePlatform::LinuxPlayer: return "LinuxPlayer";
        case RuntimePlatform::WindowsPlayer: return "WindowsPlayer";
        case RuntimePlatform::OSXPlayer: return "OSXPlayer";
    }
    return "LinuxPlayer";
}

Device& Device::Current() {
    // Must be a reference: with a copy, the new device would never reach the shared slot.
    std::shared_ptr<Device>& slot = Slot();
    if (!slot) slot = std::make_shared<DesktopDevice>();
    return *slot;
}

void Device::SetCurrent(std::shared_ptr<Device> device) { Slot() = std::move(device); }

}  // namespace platform
