#pragma once
// The device sync: one "/UserDeviceSyncAPI/" call asks the backend for what is due of the remote configuration
// (every 12 h), the purchase summary (every 168 h) and the backend's copy of this device's record (every 24 h),
// and carries the changed part of the device record. The three items are cached in the protected store; the
// configuration in force is handed to ConfigDownloader.
//
// First check 10 s after Initialize (real time), then at every resume; a check sends only when the 12-hour timer
// is due. Nothing goes out without an advertising identity, while offline or with no backend address.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "DravikAPI/API/Model/GetUserResponse.h"
#include "DravikAPI/API/Model/PurchaseSummary.h"
#include "DravikAPI/API/Model/RegisterDeviceRequest.h"
#include "DravikAPI/API/Request/GetUserRequest.h"
#include "Marrowby/ConfigDownloader.h"
#include "ZorvLib/Core/ZorvSingleton.h"

namespace Zorv::Dravik::API {

class DravikAPIUserDeviceManager : public ZorvSingleton<DravikAPIUserDeviceManager> {
public:
    static constexpr float DELAY_REGISTER = 10.0f;
    static constexpr float REFRESH_HOURS_GAME = 12.0f;
    static constexpr float REFRESH_HOURS_PURCHASE = 168.0f;
    static constexpr float REFRESH_HOURS_SAVE_DEVICE = 24.0f;
    static constexpr const char* PP_KEY_LAST_GAME = "DravikAPIDeviceManager.PP_KEY_LAST_GAME";
    static constexpr const char* PP_KEY_LAST_PURCHASES = "DravikAPIDeviceManager.PP_KEY_LAST_PURCHASES";
    static constexpr const char* EVENT_LAST_FETCH_GAME = "DravikAPIDeviceManager.EVENT_LAST_FETCH_GAME";
    static constexpr const char* EVENT_LAST_FETCH_PURCHASES = "DravikAPIDeviceManager.EVENT_LAST_FETCH_PURCHASES";
    static constexpr const char* EVENT_LAST_SAVED_DEVICE = "DravikAPIDeviceManager.EVENT_LAST_SAVED_DEVICE";
    static constexpr const char* API_PATH = "userdevice";

    std::shared_ptr<PurchaseSummary> lastFetchPurchases;
    std::shared_ptr<RegisterDeviceRequest> lastFetchDevice;
    std::shared_ptr<const ConfigDownloader::Config> lastFetchConfig;
    std::optional<int> tweenId;
    const std::string PP_KEY_LAST_SAVE_DEVICE = "DravikAPIDeviceManager.PP_KEY_LAST_SAVE_DEVICE";

    DravikAPIUserDeviceManager() = default;

    /// Loads the three caches (an unreadable one counts as absent) and plans the first check DELAY_REGISTER later.
    void Initialize();
    /// At every resume and for the first check: sends when the configuration's 12-hour timer is due.
    void RefreshPause() override;
    /// Drops a pending first check and writes the caches that exist.
    void Save() override;

    /// Builds the request and sends it when it asks for something and an advertising identity exists.
    void GetUserNow();
    GetUserRequest newGetUserRequest() const;
    /// Applies a successful reply to the request it answers.
    void RetrievedUserDataFromCloud(const GetUserRequest& request, const GetUserResponse& response);
    void RetrievedSavedDeviceFromCloud(const RegisterDeviceRequest&) {}
    void CancelTween();

    /// The purchase-tier value of the last summary; 0 before any.
    float TierValue() const { return lastFetchPurchases ? lastFetchPurchases->TierValue : 0.0f; }
    /// Requests sent by this manager in this run.
    int requestsSent = 0;

private:
    void OnReply(const GetUserRequest& request, bool success, const std::string& text);
    void StoreCaches();
};

}  // namespace Zorv::Dravik::API
