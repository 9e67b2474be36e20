#pragma once
// The device facts of the machine the game runs on as a desktop program: the OS from uname, the language and
// region from the locale environment, a stable id derived from the machine id. Desktops have no advertising id,
// no tracking-consent prompt, no Java bridge and no storage permission to ask for; those behave as the Android
// build's stubs do (refused, never decided, none, not held).
#include <filesystem>
#include <string>
#include <vector>

#include "platform/device/Device.h"

namespace platform {

class DesktopDevice : public Device {
public:
    /// Reads the machine id from the first readable of `machineIdFiles` (tests point it elsewhere).
    explicit DesktopDevice(std::vector<std::filesystem::path> machineIdFiles = DefaultMachineIdFiles());

    RuntimePlatform Platform() const override;
    std::string OperatingSystem() const override;
    /// 40 lower-case hex digits: a keyed hash of the machine id, so the raw id never leaves the machine; empty
    /// when no machine id can be read.
    std::string DeviceUniqueIdentifier() const override;
    std::string VendorIdentifier() const override { return {}; }

    bool RequestAdvertisingIdentifier(AdvertisingIdCallback onAnswer) override;
    TrackingStatus GetTrackingStatus() const override { return TrackingStatus::NotDetermined; }
    void RequestTrackingConsent(std::function<void()> onComplete) override;
    std::string ConsentAdvertisingId() const override { return {}; }

    std::string SystemLanguageName() const override;
    std::string RegionCode() const override;

    std::optional<std::string> CallJavaStaticString(const std::string& className, const std::string& method,
                                                    const std::vector<JavaArg>& args) override;

    bool HasStoragePermission() const override { return false; }
    bool CanRequestStoragePermission() const override { return false; }
    void RequestStoragePermission(std::function<void(bool granted)> onAnswer) override;

    /// "/etc/machine-id", then "/var/lib/dbus/machine-id".
    static std::vector<std::filesystem::path> DefaultMachineIdFiles();

private:
    std::vector<std::filesystem::path> machineIdFiles_;
};

}  // namespace platform
