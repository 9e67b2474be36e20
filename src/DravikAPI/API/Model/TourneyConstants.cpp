#include "DravikAPI/API/Model/TourneyConstants.h"

#include "DravikAPI/Setting/DravikAPISetting.h"
#include "ZorvLib/Core/ZorvIdentifiers.h"
#include "engine/text/Utf8.h"

namespace Zorv::Dravik::API {

std::string TourneyConstants::GAMEID() { return std::string(engine::Utf8::Trim(DravikAPISetting::getGameId())); }

std::optional<std::string> TourneyConstants::PlatformName() {
    if (!ZorvIdentifiers::HasInstance()) return std::nullopt;
    return ZorvIdentifiers::Instance()->Platform();
}

}  // namespace Zorv::Dravik::API
