#pragma once
// The remote configuration in force: the tuning the maker changes without a new build (interstitial spacing and ad
// level thresholds, the price adjustment, the next levels' date, the publisher page, the geo-IP switch, promoted
// games, personal admin gifts, cross-game level goals, the tester flag). Every value has a built-in default, so
// the game runs the same without any reply. It fetches nothing itself: the device sync loads its cached copy into
// `config` at start and hands every newly received one to ConfigDownloaded, which raises ConfigUpdated.
//
// Readers ask `config` each time and never keep a copy, so a received record takes effect at their next read.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Dravik/DataModel/DravikGoals.h"
#include "Marrowby/PromoApp.h"
#include "ZorvLib/Core/DateTime.h"
#include "ZorvLib/Core/ZorvRecord.h"
#include "ZorvLib/Core/ZorvSingleton.h"
#include "ZorvLib/Lib/AdminGift/AdminGift.h"
#include "engine/core/Event.h"

namespace Zorv {

class ConfigDownloader : public ZorvSingleton<ConfigDownloader> {
public:
    struct Setting {
        /// Base spacing of interstitials, seconds.
        int32_t MinGap = 90;
        /// The web price factor (the price computation clamps it to 0.5 .. 2).
        float Adjust = 1.0f;
        /// When the next batch of levels arrives; the earliest date: none announced.
        DateTime NewLevelsTime;
        std::string GoogleDevUrl = "market://search?q=pub:Tivarquel";
        int32_t AdLevelQuest = 50;
        int32_t AdLevelSpinWheel = 50;
        int32_t AdLevelLocalGift = 50;
        int32_t AdLevelMap = 100;
        int32_t AdLevelMenu = 200;
        int32_t AdLevelUnderground = 20;
        bool ENABLE_IPGEO = true;
        bool ENABLE_SEASONS = false;
        float ShowPromptPercentage = 0.0f;
        int32_t PromptDelayHours = 12;
        int32_t CoinsToAward = 100;
        bool ShowAdAttribution = true;

        /// MinGap / 5: written with the record, ignored when one is read.
        int32_t MinGapAdLocation() const { return MinGap / 5; }
        std::string ToString() const;
    };

    struct Config {
        DateTime DateCreated = DateTime::Now();
        std::optional<Setting> setting = Setting{};
        std::optional<std::string> PromoAppDir = ConfigDownloader::DefaultPromoAppDir();
        std::optional<std::vector<PromoApp>> toPromote = std::vector<PromoApp>{};
        std::optional<std::vector<AdminGift>> toAward = std::vector<AdminGift>{};
        std::optional<std::vector<DravikGoals>> dravikGoals = std::vector<DravikGoals>{};
        std::optional<std::map<std::string, std::string>> fbToGameMap = std::map<std::string, std::string>{};
        bool IsTester = false;
        bool EnableUMP = false;
        std::optional<std::map<std::string, int32_t>> adPrecisionMap =
            std::map<std::string, int32_t>{{"us", 20}, {"default", 1}};

        /// The `adPrecisionMap` value of a country code; 1 when the map is null or lacks it.
        int32_t GetAdPrecisionVal(const std::string& country) const;
        /// Indented JSON without null members (error logs).
        std::string ToString() const;
    };

    static constexpr const char* ConfigColName = "Config";
    /// The settings asset that gives the built-in cross-promotion folder ("promoAppDir").
    static constexpr const char* SETTINGS_ASSET = "ConfigDownloader";
    /// Largest configuration text read (a reply or the cached copy).
    static constexpr size_t MAX_CONFIG_BYTES = 256 * 1024;

    /// Raised once per received configuration.
    static inline engine::Event<> ConfigUpdated;

    /// The configuration in force; the built-in one until a cached or received record takes over.
    Config config;
    /// The built-in configuration, made once per session.
    std::shared_ptr<const Config> defaultConfig;

    ConfigDownloader() = default;

    /// Makes the built-in configuration (DateCreated the corrected UTC now) the one in force and links the readers
    /// that take the configuration through a hook.
    void Init() override;
    /// A newly received record: in force from now on, announced by ConfigUpdated. Null does nothing.
    void ConfigDownloaded(std::shared_ptr<const Config> newConfig);
    /// A record loaded from the cache: in force from now on, without an announcement.
    void UseCached(const Config& cached);

    /// A record with every built-in default.
    static Config BuiltIn() { return Config{}; }
    /// The built-in cross-promotion folder: "promoAppDir" of the settings asset, none when it is empty or missing.
    static std::optional<std::string> DefaultPromoAppDir();
    /// A configuration text read onto the built-in defaults (absent members keep them, maps gain entries, null
    /// members become null, unknown members are ignored); none (logged) for a text that does not read or is too
    /// large. Values out of their range are put back to their defaults (Sanitize).
    static std::shared_ptr<Config> Read(std::string_view text);
    /// Puts every value that no reader could use (a negative gap or level, a price factor that is no positive
    /// number, an oversized list) back to its built-in default, one warning each; answers how many it replaced.
    static int Sanitize(Config& config);
};

ZORV_RECORD(ConfigDownloader::Setting, MinGap, MinGapAdLocation, Adjust, NewLevelsTime, GoogleDevUrl, AdLevelQuest,
            AdLevelSpinWheel, AdLevelLocalGift, AdLevelMap, AdLevelMenu, AdLevelUnderground, ENABLE_IPGEO,
            ENABLE_SEASONS, ShowPromptPercentage, PromptDelayHours, CoinsToAward, ShowAdAttribution)
ZORV_RECORD(ConfigDownloader::Config, DateCreated, setting, PromoAppDir, toPromote, toAward, dravikGoals, fbToGameMap,
            IsTester, EnableUMP, adPrecisionMap)

}  // namespace Zorv
