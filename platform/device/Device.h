#pragma once
// platform::Device: the facts about the phone that the game asks the operating system for (which platform it is,
// the OS description, device and vendor ids, the advertising id and the tracking consent, the device language,
// the Android Java bridge, the storage permission).
//
// One implementation is current for the process: DesktopDevice by default (real facts of this machine where it
// has them), or whatever a test installs (TestDevice answers what the test sets, so the Android, Amazon and iOS
// branches of the game can run here). Main thread only; answers with callbacks arrive on the main thread.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/device/JavaArg.h"

namespace platform {

/// The running platform, spelt as the engine's platform enumeration spells it (see PlatformName).
enum class RuntimePlatform { Android, IPhonePlayer, LinuxPlayer, WindowsPlayer, OSXPlayer };

/// The player's answer to the tracking-consent prompt (iOS); Android and desktop never decide it.
enum class TrackingStatus { NotDetermined, Restricted, Denied, Authorized };

class Device {
public:
    /// advertisingId, trackingEnabled, errorMsg (empty on success).
    using AdvertisingIdCallback =
        std::function<void(const std::string& advertisingId, bool trackingEnabled, const std::string& errorMsg)>;

    virtual ~Device() = default;

    virtual RuntimePlatform Platform() const = 0;
    /// The operating system's own description ("Android OS 13 / API-33 (TQ3A.230805.001/...)",
    /// "iPhone OS 17.2", "Linux 6.1.0-18-amd64 x86_64").
    virtual std::string OperatingSystem() const = 0;
    /// A stable id of this device for this game; empty when the device gives none.
    virtual std::string DeviceUniqueIdentifier() const = 0;
    /// The iOS vendor id; empty elsewhere.
    virtual std::string VendorIdentifier() const = 0;

    /// Asks for the advertising id; the answer comes later through `onAnswer`. False when the platform refuses at
    /// once (then `onAnswer` is never called).
    virtual bool RequestAdvertisingIdentifier(AdvertisingIdCallback onAnswer) = 0;
    virtual TrackingStatus GetTrackingStatus() const = 0;
    /// Shows the tracking-consent prompt; `onComplete` runs once the player answered (never where there is no
    /// prompt).
    virtual void RequestTrackingConsent(std::function<void()> onComplete) = 0;
    /// The advertising id the consent framework knows (iOS); empty elsewhere.
    virtual std::string ConsentAdvertisingId() const = 0;

    /// The device language as the OS names it in English: "English", "ChineseTraditional", "Norwegian", ...;
    /// "Unknown" when it cannot tell.
    virtual std::string SystemLanguageName() const = 0;
    /// The device's region as two upper-case letters ("DE"); empty when unknown.
    virtual std::string RegionCode() const = 0;

    /// Android only: the text answer of a static Java method; none where there is no bridge, when the class or
    /// method is missing, or when the call fails.
    virtual std::optional<std::string> CallJavaStaticString(const std::string& className, const std::string& method,
                                                            const std::vector<JavaArg>& args) = 0;

    /// Whether the game holds the external-storage permission.
    virtual bool HasStoragePermission() const = 0;
    /// Whether the player can be asked for it now.
    virtual bool CanRequestStoragePermission() const = 0;
    /// Asks the player; `onAnswer(granted)` runs once answered, at once with the current state where no prompt
    /// can be shown.
    virtual void RequestStoragePermission(std::function<void(bool granted)> onAnswer) = 0;

    /// The engine's spelling: "Android", "IPhonePlayer", "LinuxPlayer", "WindowsPlayer", "OSXPlayer".
    static const char* PlatformName(RuntimePlatform platform);

    /// The device of this process (a DesktopDevice until something else is installed).
    static Device& Current();
    /// Installs `device` as current; null goes back to the desktop device.
    static void SetCurrent(std::shared_ptr<Device> device);
};

}  // namespace platform
