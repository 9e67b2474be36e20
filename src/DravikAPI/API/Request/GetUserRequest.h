#pragma once
// The device-sync request: who asks (the advertising identity and the game), which of the three backend items
// it wants, and the changed part of the device record when there is one.
#include <memory>
#include <string>

#include "DravikAPI/API/Model/RegisterDeviceRequest.h"
#include "ZorvLib/Core/ZorvRecord.h"
#include "ZorvLib/Serializers/JsonCodec.h"

namespace Zorv::Dravik::API {

struct GetUserRequest {
    std::string AdvId;
    std::string GameId;
    bool OpGetDevice = false;
    bool OpGetPurchase = false;
    std::shared_ptr<RegisterDeviceRequest> ToSaveDevice;
    bool OpGetGameConfig = false;
    std::string ConfigColName;

    /// AdvId and GameId from the device identifiers and the transport, ConfigColName "Config", nothing asked.
    GetUserRequest();
    /// Asks for all three items, or none (nothing calls it).
    void FetchAll(bool value);
    /// Whether it asks for anything: a flag set or a device record to store.
    bool AsksForSomething() const { return OpGetDevice || OpGetPurchase || OpGetGameConfig || ToSaveDevice; }
    /// JSON without null members.
    std::string ToJson(Formatting format) const;
};
ZORV_RECORD(GetUserRequest, AdvId, GameId, OpGetDevice, OpGetPurchase, ToSaveDevice, OpGetGameConfig, ConfigColName)

}  // namespace Zorv::Dravik::API
