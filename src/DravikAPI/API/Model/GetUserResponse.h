#pragma once
// The device-sync reply: the envelope, the backend's copy of the device record, the purchase summary and the
// remote configuration, each null when the backend did not send it. The configuration is read onto the built-in
// defaults (ConfigDownloader::Config's own member values).
#include <memory>
#include <string>

#include "DravikAPI/API/Model/PurchaseSummary.h"
#include "DravikAPI/API/Model/RegisterDeviceRequest.h"
#include "DravikAPI/API/Model/ResponseObject.h"
#include "Marrowby/ConfigDownloader.h"

namespace Zorv::Dravik::API {

struct GetUserResponse : ResponseObject<GetUserResponse> {
    std::shared_ptr<RegisterDeviceRequest> MyDevice;
    std::shared_ptr<PurchaseSummary> MyPurchase;
    std::shared_ptr<ConfigDownloader::Config> GameConfig;

    std::string ToJson() const { return ZorvJsonConvert::SerializeObjectIgnoreNull(*this, Formatting::Indented, ""); }
};
ZORV_RECORD(GetUserResponse, Status, ErrorMessage, MyDevice, MyPurchase, GameConfig)

}  // namespace Zorv::Dravik::API
