#pragma once
// The operating system's tracking permission and advertising identifier as the device identifiers ask for them.
// No tracking-permission service is attached to this game, so the answers are fixed: the status is not known, the
// request does nothing (its completion never runs), and the identifier is empty.
#include <functional>
#include <string>

#include "ZorvLib/Core/ZorvSingleton.h"

enum class ATTrackingManagerAuthorizationStatus : int {
    ATTrackingManagerAuthorizationStatusNotDetermined = 0,
    ATTrackingManagerAuthorizationStatusRestricted = 1,
    ATTrackingManagerAuthorizationStatusDenied = 2,
    ATTrackingManagerAuthorizationStatusAuthorized = 3,
};

class AdvertisingIdentifierController : public Zorv::ZorvSingleton<AdvertisingIdentifierController> {
public:
    using AuthorizationStatusCallbackDelegate = std::function<void(ATTrackingManagerAuthorizationStatus)>;
    static inline std::function<void()> RequestIDFACallback = [] {};

    AdvertisingIdentifierController() = default;

    /// Names the object "ATTrackingManager".
    void Initialize();
    void RequestIDFAConsent(std::function<void()> onComplete) { (void)onComplete; }
    std::string GetIDFA() const { return {}; }
    ATTrackingManagerAuthorizationStatus GetAuthorizationStatus() const {
        return ATTrackingManagerAuthorizationStatus::ATTrackingManagerAuthorizationStatusNotDetermined;
    }
    bool IsTrackingStatusNotKnown() const { return true; }
    bool IsTrackingStatusKnown() const { return false; }
    bool IsTrackingEnabledByUser() const { return false; }
    bool IsIos14() const { return false; }
    /// The whole number before the first "." of `version` ("14.2" gives 14); 0 when it has none.
    static int GetVersion(const std::string& version);
};
