#pragma once
// The settings asset "ZorvGameServicesIds" (assets/Settings/ZorvGameServicesIds.json): the platform ids of the
// game's leaderboards and achievements. A missing or malformed asset is an empty wrapper, so every id maps to empty
// text.
#include <memory>
#include <string>
#include <vector>

#include "ZorvLib/Core/ZorvRecord.h"
#include "ZorvSocial/Core/GameServicesId.h"

namespace Zorv {

class ZorvGameServicesIdWrapper {
public:
    static constexpr const char* ASSET_NAME = "ZorvGameServicesIds";

    std::vector<GameServicesId> LeaderboardIds;
    std::vector<GameServicesId> AchievementIds;

    /// The asset, loaded on first use and kept.
    static ZorvGameServicesIdWrapper& Instance();
    /// The androidId of the first entry with this genericId; empty text when none matches.
    std::string GetLeaderboardId(const std::string& genericId) const;
    std::string GetAchievementId(const std::string& genericId) const;

    static void UseForTests(ZorvGameServicesIdWrapper wrapper);
    static void ResetForTests();

private:
    static std::unique_ptr<ZorvGameServicesIdWrapper>& Cached();
};

ZORV_RECORD(ZorvGameServicesIdWrapper, LeaderboardIds, AchievementIds)

}  // namespace Zorv
