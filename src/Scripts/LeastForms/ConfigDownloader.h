#pragma once
// Least form of the remote-configuration holder until the ads and analytics subsystem is built: it keeps the
// configuration record with its built-in defaults (no price adjustment, the ad spacing and levels) and raises
// ConfigUpdated when a configuration is handed to it. Nothing is fetched on this build; the backend's device sync
// will hand its reply here.
#include <optional>
#include <vector>

#include "ZorvLib/Core/ZorvRecord.h"
#include "ZorvLib/Core/ZorvSingleton.h"
#include "ZorvLib/Lib/AdminGift/AdminGift.h"
#include "engine/core/Event.h"

namespace Zorv {

class ConfigDownloader : public ZorvSingleton<ConfigDownloader> {
public:
    /// The remote setting record; member names are the wire names.
    struct Setting {
        /// The remote price adjustment (every gem price is scaled by it, within 0.5 .. 2).
        float Adjust = 1.0f;
        /// Base spacing of interstitials, seconds; the location gate needs MinGap / 5 since the last one.
        int MinGap = 90;
        /// Lowest highest-unlocked level for an interstitial at each location; the Underground store's one level.
        int AdLevelQuest = 50;
        int AdLevelSpinWheel = 50;
        int AdLevelLocalGift = 50;
        int AdLevelMap = 100;
        int AdLevelMenu = 200;
        int AdLevelUnderground = 20;
    };
    struct Config {
        /// The built-in settings until a fetched configuration brings others (a fetched null leaves none).
        std::optional<Setting> setting = Setting{};
        /// Personal gifts from the operators; none when the configuration carries no list.
        std::optional<std::vector<AdminGift>> toAward;
    };

    /// Raised when a new configuration has arrived.
    static inline engine::Event<> ConfigUpdated;

    ConfigDownloader() = default;

    void Init() override;
    /// Takes a fetched configuration and raises ConfigUpdated.
    void SetConfig(Config fetched);

    Config config;
};

ZORV_RECORD(ConfigDownloader::Setting, Adjust, MinGap, AdLevelQuest, AdLevelSpinWheel, AdLevelLocalGift, AdLevelMap,
            AdLevelMenu, AdLevelUnderground)
ZORV_RECORD(ConfigDownloader::Config, setting, toAward)

}  // namespace Zorv
