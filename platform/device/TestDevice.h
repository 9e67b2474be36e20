#pragma once
// A scriptable device for tests: every fact is a public field the test sets, every asynchronous request waits
// until the test answers it, and every request is counted, so the Android, Amazon and iOS branches of the game
// can be driven on this machine.
//
//     auto device = std::make_shared<platform::TestDevice>();
//     device->platform = platform::RuntimePlatform::Android;
//     device->deviceUniqueIdentifier = "abc";
//     platform::Device::SetCurrent(device);
//     ...
//     device->AnswerAdvertisingId("38400000-8cf0-11bd-b23e-10b96e40000d", true, "");
#include <map>
#include <string>
#include <vector>

#include "platform/device/Device.h"

namespace platform {

class TestDevice : public Device {
public:
    RuntimePlatform platform = RuntimePlatform::Android;
    std::string operatingSystem = "Android OS 13 / API-33 (TQ3A.230805.001/10316531)";
    std::string deviceUniqueIdentifier;
    std::string vendorIdentifier;
    std::string systemLanguageName = "English";
    std::string regionCode;

    /// False makes RequestAdvertisingIdentifier refuse at once.
    bool acceptsAdvertisingIdRequests = true;
    TrackingStatus trackingStatus = TrackingStatus::NotDetermined;
    std::string consentAdvertisingId;

    bool hasStoragePermission = false;
    bool canRequestStoragePermission = false;

    /// Answers of CallJavaStaticString by "className.method"; a missing entry answers none.
    std::map<std::string, std::string> javaAnswers;

    struct JavaCall {
        std::string className;
        std::string method;
        std::vector<JavaArg> args;
    };
    /// Every Java call made, in order.
    std::vector<JavaCall> javaCalls;
    /// How often each request was made.
    int advertisingIdRequests = 0;
    int trackingConsentRequests = 0;
    int storagePermissionRequests = 0;

    RuntimePlatform Platform() const override { return platform; }
    std::string OperatingSystem() const override { return operatingSystem; }
    std::string DeviceUniqueIdentifier() const override { return deviceUniqueIdentifier; }
    std::string VendorIdentifier() const override { return vendorIdentifier; }

    bool RequestAdvertisingIdentifier(AdvertisingIdCallback onAnswer) override;
    TrackingStatus GetTrackingStatus() const override { return trackingStatus; }
    void RequestTrackingConsent(std::function<void()> onComplete) override;
    std::string ConsentAdvertisingId() const override { return consentAdvertisingId; }

    std::string SystemLanguageName() const override { return systemLanguageName; }
    std::string RegionCode() const override { return regionCode; }

    std::optional<std::string> CallJavaStaticString(const std::string& className, const std::string& method,
                                                    const std::vector<JavaArg>& args) override;

    bool HasStoragePermission() const override { return hasStoragePermission; }
    bool CanRequestStoragePermission() const override { return canRequestStoragePermission; }
    void RequestStoragePermission(std::function<void(bool granted)> onAnswer) override;

    /// Delivers the answer to every advertising-id request still waiting; answers how many there were.
    int AnswerAdvertisingId(const std::string& advertisingId, bool trackingEnabled, const std::string& errorMsg);
    /// The player answers the consent prompt: `status` becomes the tracking status and every waiting completion
    /// runs; answers how many there were.
    int AnswerTrackingConsent(TrackingStatus status);
    /// The player answers the storage-permission prompt; answers how many requests were waiting.
    int AnswerStoragePermission(bool granted);

private:
    std::vector<AdvertisingIdCallback> pendingAdvertisingId_;
    std::vector<std::function<void()>> pendingConsent_;
    std::vector<std::function<void(bool)>> pendingStorage_;
};

}  // namespace platform
