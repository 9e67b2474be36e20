#pragma once
// The local save-data snapshot: the usage record, the store snapshot, the user settings, the highest unlocked
// level, every level's best score, the character theme, the language, the used admin gifts, the named timers and
// the remote configuration's coins to award and which one-time packs were bought. ReadFromLocal copies the running game into it; SetToLocal writes it
// back (the store snapshot is never written back). Nothing in the game calls either yet.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "Marrowby/GameGoals/GameStoreData.h"
#include "Scripts/Theme/CharacterTheme.h"
#include "ZorvLib/Core/EventInfo.h"
#include "ZorvLib/Core/LocalAnalytics.h"
#include "ZorvLib/Core/ZorvRecord.h"
#include "ZorvLib/Core/ZorvSetting.h"

struct AppGroupData {
    /// The highest level whose score is copied.
    static constexpr int LAST_LEVEL = 20000;

    Zorv::LocalAnalytics::Data localAnalyticsData;
    Zorv::GameStoreData gameStore;
    Zorv::ZorvSetting::UserSetting userSettings;
    int32_t maxUnlockedLevel = 0;
    std::map<int32_t, int32_t> levelToScoreMap;
    CharacterTheme selectedCharacter = CharacterTheme::None;
    std::string selectedLanguage;
    std::vector<std::string> admingGiftUsed;
    std::map<std::string, Zorv::EventInfo> eventDictionary;
    int32_t coinsToAward = 0;
    /// Pack kind (its number) to whether it was bought.
    std::map<int32_t, bool> hasPackPurchased;

    /// Copies the running game's state in; a failure is logged and what was copied before it stays.
    void ReadFromLocal();
    /// Writes the snapshot back into the running game; a failure is logged and what was written stays.
    void SetToLocal() const;
};
ZORV_RECORD(AppGroupData, localAnalyticsData, gameStore, userSettings, maxUnlockedLevel, levelToScoreMap,
            selectedCharacter, selectedLanguage, admingGiftUsed, eventDictionary, coinsToAward, hasPackPurchased)
