/*
 * Moves local save data between the running game and one plain record, in both directions.
 * ReadFromLocal asks one manager after another for its state, and SetToLocal hands the values back
 * to the same managers in nearly the same order. A manager whose Instance() is null is skipped on
 * most steps, so its field keeps the value it had. Each direction runs in a single try block: the
 * first exception ends the pass there and is logged, not passed on. The store snapshot and
 * coinsToAward are only read, never written back.
 */
#include "Marrowby/GameGoals/AppGroupData.h"

#include <stdexcept>

#include "Marrowby/ConfigDownloader.h"
#include "Orbline/Scripts/Gameplay/LevelPlayerPrefs.h"
#include "Scripts/Shop/SeasonalPackManager.h"
#include "Scripts/Theme/BubbleThemeManager.h"
#include "ZorvLib/Core/ZorvEventManager.h"
#include "ZorvLib/Core/ZorvLog.h"
#include "ZorvLib/Lib/AdminGift/AdminGiftChecker.h"
#include "ZorvLib/Lib/Localization/TextStrings.h"

namespace {

using PackKind = SeasonalPackManager::PackType;
// The packs that take part in the snapshot. A kind missing from this list is neither recorded by
// ReadFromLocal nor marked as bought by SetToLocal.
constexpr PackKind PACKS[] = {PackKind::WELCOME, PackKind::PREMIUM, PackKind::INDEPENDENCE, PackKind::CHRISTMAS};

// The map's keys are plain numbers, so SetToLocal asks this before casting one back to a pack
// kind.
bool IsPack(int32_t value) {
    for (PackKind pack : PACKS) {
        if (static_cast<int32_t>(pack) == value) return true;
    }
    return false;
}

}  // namespace

void AppGroupData::ReadFromLocal() {
    try {
        if (Zorv::LocalAnalytics* usage = Zorv::LocalAnalytics::Instance()) localAnalyticsData = usage->LocalData();
        // Starts from a new record because Initialize leaves Boosts alone when there is no booster
        // manager; boosters from an earlier read would otherwise stay.
        gameStore = Zorv::GameStoreData{};
        gameStore.Initialize();
        maxUnlockedLevel = LevelPlayerPrefs::GetMaxUnlockedLevel();
        for (int level = 1; level <= LAST_LEVEL; ++level) {
            // A snapshot read twice would copy every score again: the first repeat is the failure it is.
            if (!levelToScoreMap.emplace(level, LevelPlayerPrefs::GetScore(level)).second) {
                // levelToScoreMap must be empty on entry. If level 1 is already there, the throw
                // skips every step below, while the usage record, store snapshot and highest level
                // have already been refreshed.
                throw std::runtime_error("the level " + std::to_string(level) + " is already in the snapshot");
            }
        }
        if (BubbleThemeManager* themes = BubbleThemeManager::Instance()) selectedCharacter = themes->charTheme;
        if (TextStrings* text = TextStrings::Instance()) selectedLanguage = text->LanguageCode;
        if (AdminGiftChecker* gifts = AdminGiftChecker::Instance()) admingGiftUsed = gifts->giftUsed;
        if (Zorv::ZorvEventManager* timers = Zorv::ZorvEventManager::Instance()) eventDictionary = timers->eventDict;
        const auto& setting = Zorv::ConfigDownloader::Instance()->config.setting;
        // Without a setting in the configuration, the default of a fresh Setting is taken.
        coinsToAward = setting ? setting->CoinsToAward : Zorv::ConfigDownloader::Setting{}.CoinsToAward;
        if (Zorv::ZorvSetting* settings = Zorv::ZorvSetting::Instance(); settings && settings->userSetting()) {
            userSettings = *settings->userSetting();
        }
        if (SeasonalPackManager* packs = SeasonalPackManager::Instance()) {
            for (PackKind pack : PACKS) hasPackPurchased[static_cast<int32_t>(pack)] = packs->IsPackPurchased(pack);
        }
    } catch (const std::exception& e) {
        ZorvLog::Error(std::string("Something is wrong while reading local data ") + e.what());
    }
}

void AppGroupData::SetToLocal() const {
    try {
        if (Zorv::LocalAnalytics* usage = Zorv::LocalAnalytics::Instance()) usage->SetLocalData(localAnalyticsData);
        LevelPlayerPrefs::SetMaxUnlockedLevel(maxUnlockedLevel);
        // Only levels present in the map are written, so an empty map changes no score.
        for (const auto& [level, score] : levelToScoreMap) LevelPlayerPrefs::SetScore(level, score);
        if (BubbleThemeManager* themes = BubbleThemeManager::Instance()) themes->SetTheme(selectedCharacter);
        if (TextStrings* text = TextStrings::Instance()) text->Initialize(selectedLanguage);
        if (AdminGiftChecker* gifts = AdminGiftChecker::Instance()) {
            gifts->giftUsed = admingGiftUsed;
            gifts->SaveList();
        }
        if (Zorv::ZorvEventManager* timers = Zorv::ZorvEventManager::Instance()) {
            timers->eventDict = eventDictionary;
            timers->SaveLocal();
        }
        if (Zorv::ZorvSetting* settings = Zorv::ZorvSetting::Instance()) {
            // The settings manager gets its own new copy, so its later changes do not reach this
            // snapshot.
            settings->SetUserSetting(std::make_shared<Zorv::ZorvSetting::UserSetting>(userSettings));
            settings->SaveSetting();
        }
        // A pack marked false is left as it is: a snapshot never takes a purchase back.
        if (SeasonalPackManager* packs = SeasonalPackManager::Instance()) {
            for (const auto& [pack, bought] : hasPackPurchased) {
                if (bought && IsPack(pack)) packs->SetPackPurchased(static_cast<PackKind>(pack));
            }
        }
    } catch (const std::exception& e) {
        ZorvLog::Error(std::string("Something is wrong to set data local ") + e.what());
    }
}
