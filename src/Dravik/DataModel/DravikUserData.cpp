/*
 * Fills a player's record from the game's managers, identifiers and analytics, then compares or
 * serializes it as JSON. Initialize takes a snapshot, so later changes to the level or user id
 * need another call.
 */
#include "Dravik/DataModel/DravikUserData.h"

#include <cmath>

#include "Dravik/Managers/Dravik.h"
#include "ZorvLib/Core/ZorvIdentifiers.h"
#include "ZorvLib/Lib/Singletons/ZorvGoogleAnalytics.h"
#include "ZorvLib/Serializers/ZorvJsonConvert.h"

namespace Zorv::Dravik {

void DravikUserData::Initialize() {
    GameId = Dravik::GameId();
    UserId = Dravik::HasInstance() ? Dravik::Instance()->UserId() : std::string();
    if (ZorvIdentifiers* ids = ZorvIdentifiers::Instance()) AdvId = ids->ZorvAdvertiserId();
    MaxLevel = ZorvGoogleAnalytics::GetMaxLevel();
    if (LocalAnalytics::HasData()) {
        // A new Data object is made, so cutting the play time to whole minutes (12.7 to 12) leaves
        // the live counter alone.
        LocalAnalyticsData = std::make_shared<LocalAnalytics::Data>(LocalAnalytics::Instance()->LocalData());
        LocalAnalyticsData->TotalPlayTimeMin = std::trunc(LocalAnalyticsData->TotalPlayTimeMin);
    }
    GameStoreData = std::make_shared<Zorv::GameStoreData>();
    GameStoreData->Initialize();
}

bool DravikUserData::IsDitto(const DravikUserData* data) const {
    if (data == nullptr) return false;
    // Equality is that of the JSON text, nulls included, whereas ToJson omits them.
    return ZorvJsonConvert::SerializeObject(*this, "") == ZorvJsonConvert::SerializeObject(*data, "");
}

std::string DravikUserData::ToJson() const {
    return ZorvJsonConvert::SerializeObjectIgnoreNull(*this, Formatting::None, "");
}

}  // namespace Zorv::Dravik
