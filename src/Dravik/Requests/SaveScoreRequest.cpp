#include "Dravik/Requests/SaveScoreRequest.h"

#include "Dravik/Managers/Dravik.h"
#include "ZorvLib/Serializers/ZorvJsonConvert.h"

namespace Zorv::Dravik {

SaveScoreRequest::SaveScoreRequest() : GameId(Dravik::GameId()) {
    if (Dravik::HasInstance()) UserId = Dravik::Instance()->UserId();
}

void SaveScoreRequest::CleanUp() {
    if (GameId && GameId->empty()) GameId.reset();
    if (UserId && UserId->empty()) UserId.reset();
    if (SocialMaps && SocialMaps->empty()) SocialMaps.reset();
    if (Scores && Scores->empty()) Scores.reset();
}

std::string SaveScoreRequest::ToJson() const {
    return ZorvJsonConvert::SerializeObjectIgnoreNull(*this, Formatting::None, "");
}

}  // namespace Zorv::Dravik
