#include "DravikAPI/API/Manager/DravikAPIUserDeviceManager.h"

#include "DravikAPI/API/Core/DravikAPI.h"
#include "Dravik/Managers/DravikTimers.h"
#include "ZorvLib/Core/ZorvEventManager.h"
#include "ZorvLib/Core/ZorvIdentifiers.h"
#include "ZorvLib/Core/ZorvJsonPrefs.h"
#include "ZorvLib/Core/ZorvLog.h"
#include "ZorvLib/Core/ZorvReachability.h"
#include "engine/components/Tween.h"
#include "engine/core/Ref.h"
#include "engine/storage/ObscuredPrefs.h"

namespace Zorv::Dravik::API {
namespace {

const char* TrueFalse(bool value) { return value ? "True" : "False"; }

using DravikTimers = Zorv::Dravik::DravikTimers;

}  // namespace

void DravikAPIUserDeviceManager::Initialize() {
    lastFetchPurchases = ZorvJsonPrefs::DeserializeObscuredPrefs<std::shared_ptr<PurchaseSummary>>(
        PP_KEY_LAST_PURCHASES, nullptr);
    lastFetchDevice = ZorvJsonPrefs::DeserializeObscuredPrefs<std::shared_ptr<RegisterDeviceRequest>>(
        PP_KEY_LAST_SAVE_DEVICE, nullptr);
    lastFetchConfig = nullptr;
    if (engine::ObscuredPrefs::HasKey(PP_KEY_LAST_GAME)) {
        lastFetchConfig = ConfigDownloader::Read(engine::ObscuredPrefs::GetString(PP_KEY_LAST_GAME, ""));
        if (!lastFetchConfig) ZorvLog::Error("DravikAPIUserDeviceManager: the cached configuration is unreadable; asked again");
    }
    ConfigDownloader* configs = ConfigDownloader::Instance();
    if (lastFetchConfig && configs != nullptr) configs->UseCached(*lastFetchConfig);

    CancelTween();
    engine::Ref<DravikAPIUserDeviceManager> self(this);
    tweenId = engine::Tween::DelayedCall(
        gameObject(), DELAY_REGISTER,
        [self] {
            if (!self) return;
            self->tweenId.reset();
            self->RefreshPause();
        },
        true);
}

void DravikAPIUserDeviceManager::RefreshPause() {
    ZorvSingleton::RefreshPause();
    CancelTween();
    if (DravikTimers::IsDue(EVENT_LAST_FETCH_GAME)) GetUserNow();
}

void DravikAPIUserDeviceManager::Save() {
    ZorvSingleton::Save();
    CancelTween();
    StoreCaches();
}

void DravikAPIUserDeviceManager::StoreCaches() {
    if (lastFetchPurchases) ZorvJsonPrefs::SerializeObscuredPrefs(PP_KEY_LAST_PURCHASES, *lastFetchPurchases);
    if (lastFetchDevice) ZorvJsonPrefs::SerializeObscuredPrefs(PP_KEY_LAST_SAVE_DEVICE, *lastFetchDevice);
    if (lastFetchConfig) ZorvJsonPrefs::SerializeObscuredPrefs(PP_KEY_LAST_GAME, *lastFetchConfig);
}

void DravikAPIUserDeviceManager::CancelTween() {
    if (tweenId) engine::Tween::Cancel(*tweenId);
    tweenId.reset();
}

GetUserRequest DravikAPIUserDeviceManager::newGetUserRequest() const {
    GetUserRequest request;
    request.OpGetPurchase = DravikTimers::IsDue(EVENT_LAST_FETCH_PURCHASES) || !lastFetchPurchases;
    request.OpGetGameConfig = DravikTimers::IsDue(EVENT_LAST_FETCH_GAME) || !lastFetchConfig;
    request.OpGetDevice = DravikTimers::IsDue(EVENT_LAST_SAVED_DEVICE) || !lastFetchDevice;
    auto device = std::make_shared<RegisterDeviceRequest>();
    device->Initialize();
    if (device->HasNewDataToUpload(lastFetchDevice.get())) {
        device->RemoveDuplicates(lastFetchDevice.get());
        request.ToSaveDevice = device;
        request.OpGetDevice = true;
    }
    return request;
}

void DravikAPIUserDeviceManager::GetUserNow() {
    GetUserRequest request = newGetUserRequest();
    const bool asks = request.AsksForSomething();
    ZorvIdentifiers* ids = ZorvIdentifiers::Instance();
    if (!asks || ids == nullptr || !ids->HasAdvId()) {
        ZorvLog::Error(std::string("DravikGetUserReader: Not Reading User Data: ") + TrueFalse(asks) +
                       ". zorvAdv =" + (ids != nullptr && ids->HasAdvId() ? "present" : "missing"));
        return;
    }
    if (ZorvReachability::IsOffline()) return;
    const std::string url = DravikAPI::USER_DEVICE_API();
    // With no backend address the game plays offline; the timers stay due, so nothing is lost.
    if (url.empty()) return;
    ZorvLog::Warn("Device is connected to the internet!");
    std::string json = request.ToJson(Formatting::None);
    ZorvLog::Dbg("GetUserReader : " + json);
    ++requestsSent;
    engine::Ref<DravikAPIUserDeviceManager> self(this);
    StartSteps(DravikAPI::CallGlobalLambdaProxy(
        url, std::move(json), [self, request](bool success, const std::string& text) {
            if (self) self->OnReply(request, success, text);
        }));
}

void DravikAPIUserDeviceManager::OnReply(const GetUserRequest& request, bool success, const std::string& text) {
    ZorvLog::Warn(std::string("GetUserReader: Success= ") + TrueFalse(success));
    if (!success) {
        ZorvLog::Warn("GetUserReader: Failed to get: " + text);
        return;
    }
    GetUserResponse response;
    response.FromJson(text);
    if (!response.IsSuccess()) {
        ZorvLog::Error("GetUserReader : Failed: Status=" + std::to_string(response.Status) +
                       ", ErrorMessage=" + response.ErrorMessage.value_or(""));
        ZorvLog::Dbg("GetUserReader : Failed: " + ZorvJsonConvert::SerializeObject(response, ""));
        return;
    }
    if (response.GameConfig) ConfigDownloader::Sanitize(*response.GameConfig);
    RetrievedUserDataFromCloud(request, response);
}

void DravikAPIUserDeviceManager::RetrievedUserDataFromCloud(const GetUserRequest& request,
                                                            const GetUserResponse& response) {
    // Both carry the device record (names, e-mail, ids): debug level only.
    ZorvLog::Dbg("GetUser Request= " + request.ToJson(Formatting::Indented));
    ZorvLog::Dbg("GetUser Response= " + response.ToJson());
    if ((request.OpGetDevice || request.ToSaveDevice) && response.MyDevice) {
        lastFetchDevice = response.MyDevice;
        DravikTimers::Rearm(EVENT_LAST_SAVED_DEVICE, REFRESH_HOURS_SAVE_DEVICE);
    }
    if (request.OpGetPurchase && response.MyPurchase) {
        lastFetchPurchases = response.MyPurchase;
        DravikTimers::Rearm(EVENT_LAST_FETCH_PURCHASES, REFRESH_HOURS_PURCHASE);
    }
    if (request.OpGetGameConfig && response.GameConfig) {
        lastFetchConfig = response.GameConfig;
        if (ConfigDownloader* configs = ConfigDownloader::Instance()) configs->ConfigDownloaded(lastFetchConfig);
        DravikTimers::Rearm(EVENT_LAST_FETCH_GAME, REFRESH_HOURS_GAME);
    }
    // The timers were just re-armed in the store: the items they guard go with them, so a crash before the next
    // pause cannot leave fresh timers guarding stale copies.
    StoreCaches();
}

}  // namespace Zorv::Dravik::API
