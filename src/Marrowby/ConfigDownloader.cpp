#include "Marrowby/ConfigDownloader.h"

#include <cmath>
#include <fmt/format.h>

#include "ZorvLib/Core/ZorvLog.h"
#include "ZorvLib/Core/ZorvUnbiasedTime.h"
#include "ZorvLib/Lib/Helper/QuitGame.h"
#include "ZorvLib/Lib/UI/Widgets/ComingSoonButton.h"
#include "ZorvLib/Serializers/ZorvJsonConvert.h"
#include "engine/scene/Resources.h"

namespace Zorv {
namespace {

constexpr size_t MAX_LIST_ENTRIES = 1000;
constexpr int32_t MAX_LEVEL = 20000;
constexpr int32_t MAX_GAP_SECONDS = 24 * 3600;

template <class T>
void Reset(T& value, const T& builtIn, std::string_view name, int& replaced) {
    ZorvLog::Warn("ConfigDownloader: the remote " + std::string(name) + " is out of range; the default is used");
    value = builtIn;
    ++replaced;
}

void CheckRange(int32_t& value, int32_t builtIn, int32_t low, int32_t high, std::string_view name, int& replaced) {
    if (value < low || value > high) Reset(value, builtIn, name, replaced);
}

template <class List>
void CheckSize(std::optional<List>& list, std::string_view name, int& replaced) {
    if (list && list->size() > MAX_LIST_ENTRIES) Reset(list, std::optional<List>(List{}), name, replaced);
}

}  // namespace

std::string ConfigDownloader::Setting::ToString() const {
    return fmt::format(
        "[Setting: MinGap={0}, MinGapAdLocation={1}, Adjust={2}, NewLevelsTime={3}, GoogleDevUrl={4}, "
        "AdLevelQuest={5}, AdLevelSpinWheel={6}, AdLevelLocalGift={7}, AdLevelMap={8}, AdLevelMenu={9}, "
        "AdLevelUnderground={10}, ShowPromptPercentage={11}, PromptDelayHours={12},CoinsToAward={13} ]",
        MinGap, MinGapAdLocation(), Adjust, NewLevelsTime.ToString(), GoogleDevUrl, AdLevelQuest, AdLevelSpinWheel,
        AdLevelLocalGift, AdLevelMap, AdLevelMenu, AdLevelUnderground, ShowPromptPercentage, PromptDelayHours,
        CoinsToAward);
}

int32_t ConfigDownloader::Config::GetAdPrecisionVal(const std::string& country) const {
    if (!adPrecisionMap) return 1;
    auto it = adPrecisionMap->find(country);
    return it == adPrecisionMap->end() ? 1 : it->second;
}

std::string ConfigDownloader::Config::ToString() const {
    return ZorvJsonConvert::SerializeObjectIgnoreNull(*this, Formatting::Indented, "");
}

std::optional<std::string> ConfigDownloader::DefaultPromoAppDir() {
    static const std::optional<std::string> folder = []() -> std::optional<std::string> {
        if (!engine::Resources::ResolvePath(std::string("Settings/") + SETTINGS_ASSET, {".json"})) return std::nullopt;
        std::optional<nlohmann::json> settings = engine::Resources::LoadSettings(SETTINGS_ASSET);
        if (!settings || !settings->is_object()) return std::nullopt;
        auto it = settings->find("promoAppDir");
        if (it == settings->end() || !it->is_string() || it->get<std::string>().empty()) return std::nullopt;
        return it->get<std::string>();
    }();
    return folder;
}

std::shared_ptr<ConfigDownloader::Config> ConfigDownloader::Read(std::string_view text) {
    if (text.size() > MAX_CONFIG_BYTES) {
        ZorvLog::Error("ConfigDownloader: a configuration of " + std::to_string(text.size()) +
                       " bytes is too large; ignored");
        return nullptr;
    }
    auto config = std::make_shared<Config>();
    // The gateway reads onto the record as it stands: absent members keep the built-in values.
    try {
        JsonValue json;
        std::string error;
        if (!JsonCodec::Parse(text, json, error)) {
            ZorvLog::Error("ConfigDownloader: " + error);
            return nullptr;
        }
        if (!json.is_object()) {
            ZorvLog::Error("ConfigDownloader: the configuration is not a JSON object; ignored");
            return nullptr;
        }
        JsonCodec::Read(json, *config);
    } catch (const std::exception& e) {
        ZorvLog::Error(std::string("ConfigDownloader: ") + e.what());
        return nullptr;
    }
    Sanitize(*config);
    return config;
}

int ConfigDownloader::Sanitize(Config& config) {
    int replaced = 0;
    if (config.setting) {
        Setting& s = *config.setting;
        const Setting d;
        CheckRange(s.MinGap, d.MinGap, 0, MAX_GAP_SECONDS, "MinGap", replaced);
        if (!std::isfinite(s.Adjust) || s.Adjust <= 0.0f) Reset(s.Adjust, d.Adjust, "Adjust", replaced);
        CheckRange(s.AdLevelQuest, d.AdLevelQuest, 0, MAX_LEVEL, "AdLevelQuest", replaced);
        CheckRange(s.AdLevelSpinWheel, d.AdLevelSpinWheel, 0, MAX_LEVEL, "AdLevelSpinWheel", replaced);
        CheckRange(s.AdLevelLocalGift, d.AdLevelLocalGift, 0, MAX_LEVEL, "AdLevelLocalGift", replaced);
        CheckRange(s.AdLevelMap, d.AdLevelMap, 0, MAX_LEVEL, "AdLevelMap", replaced);
        CheckRange(s.AdLevelMenu, d.AdLevelMenu, 0, MAX_LEVEL, "AdLevelMenu", replaced);
        CheckRange(s.AdLevelUnderground, d.AdLevelUnderground, 0, MAX_LEVEL, "AdLevelUnderground", replaced);
        if (!std::isfinite(s.ShowPromptPercentage) || s.ShowPromptPercentage < 0.0f ||
            s.ShowPromptPercentage > 100.0f) {
            Reset(s.ShowPromptPercentage, d.ShowPromptPercentage, "ShowPromptPercentage", replaced);
        }
        CheckRange(s.PromptDelayHours, d.PromptDelayHours, 0, 24 * 365, "PromptDelayHours", replaced);
        CheckRange(s.CoinsToAward, d.CoinsToAward, 0, 1'000'000, "CoinsToAward", replaced);
    }
    CheckSize(config.toPromote, "toPromote", replaced);
    CheckSize(config.toAward, "toAward", replaced);
    CheckSize(config.dravikGoals, "dravikGoals", replaced);
    CheckSize(config.fbToGameMap, "fbToGameMap", replaced);
    CheckSize(config.adPrecisionMap, "adPrecisionMap", replaced);
    return replaced;
}

void ConfigDownloader::Init() {
    auto builtIn = std::make_shared<Config>();
    builtIn->DateCreated = ZorvUnbiasedTime::UtcNow();
    defaultConfig = builtIn;
    config = *builtIn;
    QuitGame::remoteDevUrl = [] {
        if (!ConfigDownloader::HasInstance()) return std::string();
        const auto& setting = ConfigDownloader::Instance()->config.setting;
        return setting ? setting->GoogleDevUrl : std::string();
    };
    ComingSoonButton::newLevelsTime = []() -> std::optional<DateTime> {
        if (!ConfigDownloader::HasInstance()) return std::nullopt;
        const auto& setting = ConfigDownloader::Instance()->config.setting;
        if (!setting || setting->NewLevelsTime.Ticks() == 0) return std::nullopt;
        // The countdown counts against the local clock; a date sent in UTC is moved onto it first.
        const DateTime& due = setting->NewLevelsTime;
        return due.Kind() == DateTimeKind::Utc ? due.ToLocalTime() : due;
    };
}

void ConfigDownloader::ConfigDownloaded(std::shared_ptr<const Config> newConfig) {
    if (!newConfig) return;
    config = *newConfig;
    ConfigUpdated.Invoke();
}

void ConfigDownloader::UseCached(const Config& cached) { config = cached; }

}  // namespace Zorv
