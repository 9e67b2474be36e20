#pragma once
// The backend's answer to a device registration: the envelope and the stored record. Nothing sends the request
// it answers; it is kept for the wire format.
#include <memory>

#include "DravikAPI/API/Model/RegisterDeviceRequest.h"
#include "DravikAPI/API/Model/ResponseObject.h"

namespace Zorv::Dravik::API {

struct RegisterDeviceResponse : ResponseObject<RegisterDeviceResponse> {
    std::shared_ptr<RegisterDeviceRequest> Data;
};
ZORV_RECORD(RegisterDeviceResponse, Status, ErrorMessage, Data)

}  // namespace Zorv::Dravik::API
