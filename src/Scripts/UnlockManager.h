#pragma once
// What becomes available at which map level: themes, animals and boosters (each with its unlock level, and what
// unlocks exactly at a level), the gates that close every region of 20 levels, the dragon levels, the levels that
// introduce a special bubble, the named feature levels and the rate-prompt levels. Nothing here is saved: whether
// something is unlocked always follows the highest unlocked level of the saved progress.
#include <array>
#include <functional>
#include <map>
#include <optional>
#include <vector>

#include "Scripts/BoostType.h"
#include "Scripts/NewBall.h"
#include "Scripts/Theme/Animals.h"
#include "Scripts/Theme/BabyBirdTheme.h"
#include "Scripts/Theme/CharacterTheme.h"
#include "Scripts/Theme/DragonTheme.h"
#include "Scripts/UnlockTable.h"
#include "ZorvLib/Core/ZorvSingleton.h"

class UnlockManager : public Zorv::ZorvSingleton<UnlockManager> {
public:
    // ---- named levels and switches: features compare the highest unlocked level with these ---------------------
    static constexpr int SaleButtonUnlockLevel = 5;
    static constexpr int ALLOW_POPUP_ANDROID = 5;
    static constexpr int ALLOW_POPUP_IOS = 8;
    static constexpr int LocalGiftUnlockLevel = 8;
    static constexpr int InAppProductUnlockLevel = 8;
    static constexpr int SUBSCRIPTION_UNLOCK_LEVEL = 9;
    static constexpr int PIGGY_BANK_BUTTON_LEVEL = 11;
    static constexpr int SpinWheelUnlockLevel = 15;
    static constexpr int QuestUnlockLevel = 15;
    static constexpr int REWARDED_VIDEO_BUTTON_LEVEL = 16;
    static constexpr int CrossPromoteLevel = 25;
    static constexpr int FB_INVITE_LEVEL = 25;
    static constexpr int RETRY_HELP_SHOWCASE = 30;
    static constexpr int SHOW_CONTINUE_IAP = 6;
    static constexpr int SOCIAL_REWARD_LEVEL = 50;
    static inline int ENDLESS_TREASURE_BUTTON_LEVEL = 55;
    static constexpr int DIRECT_APP_STORE_LEVEL = 100;
    static constexpr int REPEAT_LEVEL_DATA = 4001;
    static constexpr int WORLD_SIZE = 20;
    static constexpr int DRAGON_GAP = 20;
    static constexpr int DRAGON_WITCH_GAP = 100;
    static constexpr float AD_INITIAL_DELAY = 0.5f;
    static inline bool ENABLE_SUBSCRIPTIONS = true;

    /// The highest level of the map; the highest unlocked level is clamped to it.
    static constexpr int MAX_LEVEL = 20000;
    /// The first gate stands before this level; the last gate before 20021.
    static constexpr int FIRST_GATE_LEVEL = 21;
    static constexpr int LAST_GATE_COUNTER = 20000;

    /// Levels at which the level controller may open the platform's native rating page.
    static constexpr std::array<int, 16> IOS_NATIVE_RATE_LEVELS = {20,  60,  100, 200,  300,  400,  500,  600,
                                                                   750, 900, 1050, 1200, 1400, 1600, 1800, 2000};
    /// On the Amazon flavour, the levels at which the game's own rate dialog opens.
    static constexpr std::array<int, 10> RATE_LEVELS_GAME_END_AMAZON_ONLY = {15,   45,   75,   150,  500,
                                                                             1050, 1400, 2000, 3000, 4000};

    /// The level the map has just unlocked and is about to animate (-1: none). The map scene controller owns that
    /// value; it installs its reader here. Without one, no gate counts as being opened.
    static inline std::function<int()> NewUnlockedLevelSource;

    // ---- tables, filled by Initialize -------------------------------------------------------------------------
    std::optional<UnlockTable<BabyBirdTheme>> babyBirdThemeUnlockMap;
    std::optional<std::map<int, BabyBirdTheme>> babyBirdThemeUnlockReverseMap;
    std::optional<UnlockTable<CharacterTheme>> characterThemeUnlockMap;
    std::optional<std::map<int, CharacterTheme>> characterThemeUnlockReverseMap;
    std::optional<UnlockTable<DragonTheme>> dragonThemeUnlockMap;
    std::optional<std::map<int, DragonTheme>> dragonThemeUnlockReverseMap;
    std::optional<UnlockTable<Animals>> animalUnlockMap;
    std::optional<std::map<int, Animals>> animalUnlockReverseMap;
    std::optional<UnlockTable<BoostType>> boostUnlockMap;
    std::optional<std::map<int, BoostType>> boostUnlockReverseMap;
    /// The first level behind each gate, ascending: 21, 41, ..., 20021.
    std::vector<int> gateLevels;
    /// The levels that carry a dragon: 20, 40, ..., 20000.
    std::vector<int> DragonLevels;
    /// The levels that introduce a special bubble kind, in the listed order (not sorted).
    std::vector<NewBall> newBalls;

    /// Builds every table. Clears the lists first, so that calling it again rebuilds rather than repeats them.
    /// With AppConfig::TEST on, the dragon and baby-bird tables are the short test tables.
    void Initialize();

    /// The highest unlocked level of the saved progress, clamped to 1 .. 20000.
    int MaxLevelUnlocked() const;
    bool IsSubscriptionUnlocked() const { return MaxLevelUnlocked() >= SUBSCRIPTION_UNLOCK_LEVEL; }

    /// False before Initialize and for items without an entry; else whether the highest unlocked level reached
    /// the item's level.
    bool IsUnlocked(Animals item) const;
    bool IsUnlocked(BabyBirdTheme item) const;
    bool IsUnlocked(CharacterTheme item) const;
    bool IsUnlocked(DragonTheme item) const;
    bool IsUnlocked(BoostType item) const;

    /// What unlocks exactly at `level` (None when nothing); with `unlockOneTimeOnly`, only while `level` is the
    /// highest unlocked level.
    Animals ToUnlockAnimal(int level, bool unlockOneTimeOnly) const;
    BabyBirdTheme ToUnlockBabyBirdTheme(int level, bool unlockOneTimeOnly) const;
    CharacterTheme ToUnlockCharacterTheme(int level, bool unlockOneTimeOnly) const;
    /// As the others, with level 80 taken as 20.
    DragonTheme ToUnlockDragonTheme(int level, bool unlockOneTimeOnly) const;
    BoostType ToUnlockBoost(int level, bool unlockOneTimeOnly) const;
    bool IsAnyAnimalUnlocking(int level) const { return ToUnlockAnimal(level, true) != Animals::None; }
    bool IsAnyBoostUnlocking(int level) const { return ToUnlockBoost(level, true) != BoostType::None; }

    /// Whether gate `myIndex` is open. False (logged) for an index outside the gates.
    bool IsGateUnlocked(int myIndex) const;
    /// Whether gate `myIndex` is the one being opened right now. False (logged) for an index outside the gates.
    bool AmUnlocking(int myIndex) const;
    bool IsAnyGateToUnlock() const { return GetUnlockingGateRegion() >= 0; }
    /// The region of a level: region r holds levels 20 r + 1 .. 20 r + 20 (the last, 1000, also everything later).
    int GetMyRegion(int level) const;
    /// The first gate still closed, or -1.
    int GetFirstLockedGateRegion() const;
    /// The first gate being opened right now, or -1.
    int GetUnlockingGateRegion() const;
    /// The highest level the map camera may scroll to.
    int GetCamLockLevel() const;

private:
    bool ValidGateIndex(int myIndex) const;
};
