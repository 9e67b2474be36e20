/*
 * Translates the game's generic ids into Android platform ids from one cached settings asset.
 * Instance loads it when the cache is empty; UseForTests swaps it, and ResetForTests makes the
 * next call load again.
 */
#include "ZorvSocial/Core/ZorvGameServicesIdWrapper.h"

#include "ZorvLib/Setting/SettingsAsset.h"

namespace Zorv {

namespace {

// The first match wins, so a later entry with the same genericId is never returned. A match with
// an empty androidId looks like no match.
std::string Find(const std::vector<GameServicesId>& ids, const std::string& genericId) {
    for (const GameServicesId& id : ids) {
        if (id.genericId == genericId) return id.androidId;
    }
    return {};
}

}  // namespace

std::unique_ptr<ZorvGameServicesIdWrapper>& ZorvGameServicesIdWrapper::Cached() {
    static std::unique_ptr<ZorvGameServicesIdWrapper> cached;
    return cached;
}

ZorvGameServicesIdWrapper& ZorvGameServicesIdWrapper::Instance() {
    if (!Cached()) {
        Cached() =
            std::make_unique<ZorvGameServicesIdWrapper>(SettingsAsset::Load<ZorvGameServicesIdWrapper>(ASSET_NAME));
    }
    return *Cached();
}

std::string ZorvGameServicesIdWrapper::GetLeaderboardId(const std::string& genericId) const {
    return Find(LeaderboardIds, genericId);
}

std::string ZorvGameServicesIdWrapper::GetAchievementId(const std::string& genericId) const {
    return Find(AchievementIds, genericId);
}

// Destroys the previous wrapper, so references taken from Instance() earlier must not be used
// afterwards.
void ZorvGameServicesIdWrapper::UseForTests(ZorvGameServicesIdWrapper wrapper) {
    Cached() = std::make_unique<ZorvGameServicesIdWrapper>(std::move(wrapper));
}

void ZorvGameServicesIdWrapper::ResetForTests() { Cached().reset(); }

}  // namespace Zorv
