/*
 * Passes permission questions to the platform device and keeps one photo callback, which runs when
 * the request is answered, or at once when none can be made.
 */
#include "ZorvLib/Core/ZorvPermissionRequester.h"

#include "platform/device/Device.h"

bool ZorvPermissionRequester::HasExtPermission() const { return platform::Device::Current().HasStoragePermission(); }

bool ZorvPermissionRequester::CanPromptForExtPermission(bool) const {
    return platform::Device::Current().CanRequestStoragePermission();
}

void ZorvPermissionRequester::RequestExtPermForPerf() {
    platform::Device& device = platform::Device::Current();
    if (device.CanRequestStoragePermission()) device.RequestStoragePermission([](bool) {});
}

void ZorvPermissionRequester::RequestExtPermForPhoto(std::function<void()> onCallback) {
    photoShareCallback = std::move(onCallback);
    if (!photoShareCallback) return;
    platform::Device& device = platform::Device::Current();
    if (!device.CanRequestStoragePermission()) {
        CallbackForPhoto();
        return;
    }
    engine::Ref<ZorvPermissionRequester> self = this;
    // Whether the permission was granted is not looked at: the flow goes on either way, with the
    // callback kept at that moment.
    device.RequestStoragePermission([self](bool) {
        if (ZorvPermissionRequester* me = self.get()) me->CallbackForPhoto();
    });
}

void ZorvPermissionRequester::CallbackForPhoto() {
    // The callback stays kept after it ran.
    if (photoShareCallback) photoShareCallback();
}
