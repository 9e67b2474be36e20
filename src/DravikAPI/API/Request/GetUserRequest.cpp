/*
 * Prepares a device-sync request and turns it into JSON.
 */
#include "DravikAPI/API/Request/GetUserRequest.h"

#include "DravikAPI/API/Core/DravikAPI.h"
#include "Marrowby/ConfigDownloader.h"
#include "ZorvLib/Core/ZorvIdentifiers.h"
#include "ZorvLib/Serializers/ZorvJsonConvert.h"

namespace Zorv::Dravik::API {

// Both sources may be absent this early; the matching field then stays an empty string.
GetUserRequest::GetUserRequest() : ConfigColName(ConfigDownloader::ConfigColName) {
    if (ZorvIdentifiers* ids = ZorvIdentifiers::Instance()) AdvId = ids->ZorvAdvertiserId();
    if (DravikAPI::HasInstance()) GameId = DravikAPI::Instance()->DravikGameId;
}

// Leaves ToSaveDevice alone, so AsksForSomething can still answer true after FetchAll(false).
void GetUserRequest::FetchAll(bool value) { OpGetDevice = OpGetPurchase = OpGetGameConfig = value; }

std::string GetUserRequest::ToJson(Formatting format) const {
    return ZorvJsonConvert::SerializeObjectIgnoreNull(*this, format, "");
}

}  // namespace Zorv::Dravik::API
