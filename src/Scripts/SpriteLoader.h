#pragma once
// The one place where screens find shared pictures: icons of characters, baby birds, dragons, animals and
// boosters, special-bubble help pictures, store and item pictures, photo frames, map button icons, the map's
// effect pictures, the level-button looks and the per-region looks of the map and the game board. A scene places
// it and fills its groups (LoadDefaultLooks fills them from the game's sprite list); it loads no texture itself.
// Lookups never fail: a kind outside a table gives none (logged where said), a missing picture the placeholder.
#include <optional>
#include <string_view>
#include <vector>

#include "Orbline/Scripts/Gameplay/BubbleType.h"
#include "Scripts/BoostType.h"
#include "Scripts/GiftManager.h"
#include "Scripts/SpriteGroups.h"
#include "Scripts/Theme/Animals.h"
#include "Scripts/Theme/BabyBirdTheme.h"
#include "Scripts/Theme/CharacterTheme.h"
#include "Scripts/Theme/DragonTheme.h"
#include "ZorvLib/Core/ZorvSingletonSafe.h"

class SpriteLoader : public Zorv::ZorvSingletonSafe<SpriteLoader> {
public:
    /// Map regions with a look of their own when filled by LoadDefaultLooks: one per gate region.
    static constexpr int REGION_COUNT = 1001;
    /// The prefab name under which RegisterPrefab files a filled registry.
    static constexpr const char* PREFAB_NAME = "SpriteLoader";

    SpriteHandle purchaseFail;
    Effects effects;
    BoostButtonSprites boostButton;
    BoostIconSprites boostIcon;
    GemSprites inAppItems;
    PackSprites packSprites;
    ItemSprites itemSprites;
    Frames frames;
    BubbleHelpSprites bubbleSprites;
    AnimalIcons animalIcon;
    BabyBirdIcons babyBirdIcon;
    CharacterIcons characterIcon;
    CharacterIcons characterCryingIcon;
    DragonIcons dragonIcon;
    MapButtonIcons mapIcon;
    std::vector<LevelButtonThemeSet> levelSprites;
    BonusLevelIcon bonusLevelIcon;
    OtherSprites others;
    /// The look of each map region, indexed by region.
    std::vector<GameView> views;

    std::optional<SpriteHandle> GetBoostButtonSprite(BoostType boost) const;
    std::optional<SpriteHandle> GetBoostIconSprite(BoostType boost) const;
    /// None (logged) for a kind outside the table.
    std::optional<SpriteHandle> GetBubbleSprite(BubbleType type) const;
    /// None (logged) for None, Random and values outside the enumeration.
    std::optional<SpriteHandle> GetCharacterIcon(CharacterTheme theme) const;
    std::optional<SpriteHandle> GetCharacterCryingIcon(CharacterTheme theme) const;
    std::optional<SpriteHandle> GetAnimalIcon(Animals animal) const;
    std::optional<SpriteHandle> GetBabyBirdIcon(BabyBirdTheme theme) const;
    /// None for None and Random.
    std::optional<SpriteHandle> GetDragonIcon(DragonTheme theme) const;
    /// The booster gifts' pictures; the coin picture for every other kind.
    SpriteHandle GetBonusRewardIconBase(GiftManager::GiftType type) const;
    SpriteHandle GetBonusRewardIcon(GiftManager::GiftType type) const;
    /// The level-button look of the level's region (region 0's for a region without a view, logged; a random set
    /// when no set has the region's theme). None only while no set is filled.
    std::optional<LevelButtonThemeSet> GetLevel(int level) const;

    /// Fills every group from the game's sprite list, and one view per region cycling through the region looks.
    void LoadDefaultLooks();
    /// Resolves `name` into the slot named as in the sprite list ("dragonIcon.dragonRed"). False for an unknown
    /// slot.
    bool SetSprite(std::string_view slot, std::string_view name);
    /// Files the prefab "SpriteLoader": an object holding a registry filled by LoadDefaultLooks.
    static void RegisterPrefab();

private:
    SpriteHandle* Slot(std::string_view slot);
    LevelButtonThemeSet& SetFor(LevelButtonTheme theme);
};
