/*
 * Keeps picture handles that are filled by text name and read back by enumeration value.
 * LoadDefaultLooks walks the sprite list and passes its picture entries to SetSprite, which tries
 * the table of single slots first, then the numbered death frames, then the level-button sets. The
 * getters only read those fields and return copies, so their answers depend on what was filled
 * before. GetLevel joins two lists: views says which theme a region has, and levelSprites holds
 * the pictures of that theme.
 */
#include "Scripts/SpriteLoader.h"

#include <array>
#include <charconv>
#include <functional>
#include <string>
#include <utility>

#include "Scripts/Art/SpriteNames.h"
#include "Scripts/UnlockManager.h"
#include "ZorvLib/Core/ZorvEnum.h"
#include "ZorvLib/Core/ZorvLog.h"
#include "ZorvLib/Core/ZorvRandom.h"
#include "engine/core/GameObject.h"
#include "engine/scene/Resources.h"

namespace {

using SlotAccess = SpriteHandle* (*)(SpriteLoader&);

// The key is the member path turned to text, so SPRITE_SLOT(boostButton.arrow) yields
// "boostButton.arrow" and a function returning &s.boostButton.arrow. Renaming a field therefore
// changes its key, and a sprite list still using the old name would no longer match.
#define SPRITE_SLOT(path) {#path, [](SpriteLoader& s) -> SpriteHandle* { return &s.path; }}

// Every single-picture slot of the registry, named as the game's sprite list names it.
const std::vector<std::pair<std::string_view, SlotAccess>>& Slots() {
    // Built once and shared by all registries, since the entries hold functions that take a
    // registry rather than pointers into one. The death frames and level-button sets are absent
    // because their number varies; SetSprite parses those names itself.
    static const std::vector<std::pair<std::string_view, SlotAccess>> slots = {
        SPRITE_SLOT(purchaseFail),
        SPRITE_SLOT(effects.PowerMapButton), SPRITE_SLOT(effects.DragonMapButton), SPRITE_SLOT(effects.WitchMapButton),
        SPRITE_SLOT(effects.gateWall),
        SPRITE_SLOT(boostButton.locked), SPRITE_SLOT(boostButton.arrow), SPRITE_SLOT(boostButton.color),
        SPRITE_SLOT(boostButton.bomb), SPRITE_SLOT(boostButton.peek), SPRITE_SLOT(boostButton.threebubble),
        SPRITE_SLOT(boostButton.doubleScore), SPRITE_SLOT(boostButton.pluballs), SPRITE_SLOT(boostButton.snake),
        SPRITE_SLOT(boostButton.fireball),
        SPRITE_SLOT(boostIcon.arrow), SPRITE_SLOT(boostIcon.color), SPRITE_SLOT(boostIcon.bomp),
        SPRITE_SLOT(boostIcon.peek), SPRITE_SLOT(boostIcon.threebubble), SPRITE_SLOT(boostIcon.doubleScore),
        SPRITE_SLOT(boostIcon.pluballs), SPRITE_SLOT(boostIcon.snake), SPRITE_SLOT(boostIcon.fireball),
        SPRITE_SLOT(inAppItems.goldIcon), SPRITE_SLOT(inAppItems.goldSmall), SPRITE_SLOT(inAppItems.goldMedium),
        SPRITE_SLOT(inAppItems.goldLarge), SPRITE_SLOT(inAppItems.goldExtraLarge),
        SPRITE_SLOT(inAppItems.goldExtraExtraLarge),
        SPRITE_SLOT(packSprites.welcome), SPRITE_SLOT(packSprites.premium), SPRITE_SLOT(packSprites.independence),
        SPRITE_SLOT(packSprites.christmas),
        SPRITE_SLOT(itemSprites.life), SPRITE_SLOT(itemSprites.levelUp),
        SPRITE_SLOT(frames.defaultFrame), SPRITE_SLOT(frames.invitableFrame),
        SPRITE_SLOT(bubbleSprites.thunderBall), SPRITE_SLOT(bubbleSprites.blackStone),
        SPRITE_SLOT(bubbleSprites.frostBubble), SPRITE_SLOT(bubbleSprites.starBubble),
        SPRITE_SLOT(bubbleSprites.skeletonBubble), SPRITE_SLOT(bubbleSprites.stoneBubble),
        SPRITE_SLOT(bubbleSprites.mushroom), SPRITE_SLOT(bubbleSprites.smileyBubble),
        SPRITE_SLOT(animalIcon.aniBlackBird), SPRITE_SLOT(animalIcon.aniBlue), SPRITE_SLOT(animalIcon.aniGrey),
        SPRITE_SLOT(animalIcon.aniWhiteBird),
        SPRITE_SLOT(babyBirdIcon.birdyOrange), SPRITE_SLOT(babyBirdIcon.birdyDarkGreen),
        SPRITE_SLOT(babyBirdIcon.birdyGreen), SPRITE_SLOT(babyBirdIcon.birdyRed), SPRITE_SLOT(babyBirdIcon.birdyYellow),
        SPRITE_SLOT(babyBirdIcon.dragonBlackBird), SPRITE_SLOT(babyBirdIcon.dragonPumpkinBird),
        SPRITE_SLOT(babyBirdIcon.birdyLightGreen), SPRITE_SLOT(babyBirdIcon.birdyPink),
        SPRITE_SLOT(babyBirdIcon.birdyPurple),
        SPRITE_SLOT(characterIcon.bear), SPRITE_SLOT(characterIcon.charcat), SPRITE_SLOT(characterIcon.fox),
        SPRITE_SLOT(characterIcon.char_rabit), SPRITE_SLOT(characterIcon.char_squirrel),
        SPRITE_SLOT(characterIcon.raccoon),
        SPRITE_SLOT(characterCryingIcon.bear), SPRITE_SLOT(characterCryingIcon.charcat),
        SPRITE_SLOT(characterCryingIcon.fox), SPRITE_SLOT(characterCryingIcon.char_rabit),
        SPRITE_SLOT(characterCryingIcon.char_squirrel), SPRITE_SLOT(characterCryingIcon.raccoon),
        SPRITE_SLOT(dragonIcon.dragonRed), SPRITE_SLOT(dragonIcon.dragonVoilet), SPRITE_SLOT(dragonIcon.dragonGreen),
        SPRITE_SLOT(dragonIcon.dragonQuenford), SPRITE_SLOT(dragonIcon.dragonWitch),
        SPRITE_SLOT(mapIcon.localGift), SPRITE_SLOT(mapIcon.spinWheel), SPRITE_SLOT(mapIcon.quest),
        SPRITE_SLOT(bonusLevelIcon.iconBase.coin), SPRITE_SLOT(bonusLevelIcon.iconBase.bomb),
        SPRITE_SLOT(bonusLevelIcon.iconBase.color), SPRITE_SLOT(bonusLevelIcon.iconBase.peek),
        SPRITE_SLOT(bonusLevelIcon.iconBase.arrow), SPRITE_SLOT(bonusLevelIcon.iconBase.triBubble),
        SPRITE_SLOT(bonusLevelIcon.iconBase.snake), SPRITE_SLOT(bonusLevelIcon.iconBase.fireball),
        SPRITE_SLOT(bonusLevelIcon.iconBase.plusBalls),
        SPRITE_SLOT(bonusLevelIcon.icon.coin), SPRITE_SLOT(bonusLevelIcon.icon.bomb),
        SPRITE_SLOT(bonusLevelIcon.icon.color), SPRITE_SLOT(bonusLevelIcon.icon.peek),
        SPRITE_SLOT(bonusLevelIcon.icon.arrow), SPRITE_SLOT(bonusLevelIcon.icon.triBubble),
        SPRITE_SLOT(bonusLevelIcon.icon.snake), SPRITE_SLOT(bonusLevelIcon.icon.fireball),
        SPRITE_SLOT(bonusLevelIcon.icon.plusBalls),
        SPRITE_SLOT(others.adminGift), SPRITE_SLOT(others.warningIcon), SPRITE_SLOT(others.leaderboardStar),
        SPRITE_SLOT(others.invitableStar), SPRITE_SLOT(others.questStar), SPRITE_SLOT(others.winnerCrown),
        SPRITE_SLOT(others.bonusTimer),
    };
    return slots;
}

#undef SPRITE_SLOT

// Level music of the region looks, in the order of the sprite list's region looks.
constexpr std::array<std::string_view, 8> REGION_CLIPS = {"Beach", "Farm12", "Forest", "Candy",
                                                          "Snow",  "Farm12", "Castle", "Castle"};

// The result is engaged even for an unset slot, so a caller that needs a picture has to test
// IsSet() as well as the optional.
std::optional<SpriteHandle> Some(const SpriteHandle& sprite) { return sprite; }

// Serves both the normal and the crying faces, as the two groups share one layout. The pointer
// leads into the group passed in; null marks a theme without a face, which the callers log and
// turn into an empty result.
const SpriteHandle* CharacterField(const CharacterIcons& icons, CharacterTheme theme) {
    switch (theme) {
        case CharacterTheme::Bear: return &icons.bear;
        case CharacterTheme::Cat: return &icons.charcat;
        case CharacterTheme::Fox: return &icons.fox;
        case CharacterTheme::Rabbit: return &icons.char_rabit;
        case CharacterTheme::Squirrel: return &icons.char_squirrel;
        case CharacterTheme::Raccoon: return &icons.raccoon;
        default: return nullptr;
    }
}

// Unlike CharacterField this never returns null, because the default case falls back to the coin.
// Both callers dereference the result unchecked and depend on that.
const SpriteHandle* BonusField(const BonusIcons& icons, GiftManager::GiftType type) {
    using G = GiftManager::GiftType;
    switch (type) {
        case G::BOMB: return &icons.bomb;
        case G::COLORFUL: return &icons.color;
        case G::PEEK: return &icons.peek;
        case G::ARROW: return &icons.arrow;
        case G::THREE_BUBBLE: return &icons.triBubble;
        case G::PLUS_BALLS: return &icons.plusBalls;
        case G::FIREBALL: return &icons.fireball;
        case G::SNAKE: return &icons.snake;
        default: return &icons.coin;
    }
}

}  // namespace

// A boost outside the cases gives an empty result without a log line. GetBoostIconSprite has the
// same cases over another group, so a new boost needs a case in both.
std::optional<SpriteHandle> SpriteLoader::GetBoostButtonSprite(BoostType boost) const {
    switch (boost) {
        case BoostType::Arrow: return Some(boostButton.arrow);
        case BoostType::DoubleScore: return Some(boostButton.doubleScore);
        case BoostType::ThreeBubbles: return Some(boostButton.threebubble);
        case BoostType::PlusBalls: return Some(boostButton.pluballs);
        case BoostType::Magic: return Some(boostButton.color);
        case BoostType::Bomb: return Some(boostButton.bomb);
        case BoostType::PeekUp: return Some(boostButton.peek);
        case BoostType::Fireball: return Some(boostButton.fireball);
        case BoostType::Snake: return Some(boostButton.snake);
        default: return std::nullopt;
    }
}

std::optional<SpriteHandle> SpriteLoader::GetBoostIconSprite(BoostType boost) const {
    switch (boost) {
        case BoostType::Arrow: return Some(boostIcon.arrow);
        case BoostType::DoubleScore: return Some(boostIcon.doubleScore);
        case BoostType::ThreeBubbles: return Some(boostIcon.threebubble);
        case BoostType::PlusBalls: return Some(boostIcon.pluballs);
        case BoostType::Magic: return Some(boostIcon.color);
        case BoostType::Bomb: return Some(boostIcon.bomp);
        case BoostType::PeekUp: return Some(boostIcon.peek);
        case BoostType::Fireball: return Some(boostIcon.fireball);
        case BoostType::Snake: return Some(boostIcon.snake);
        default: return std::nullopt;
    }
}

std::optional<SpriteHandle> SpriteLoader::GetBubbleSprite(BubbleType type) const {
    switch (type) {
        case BubbleType::THUNDERBALL: return Some(bubbleSprites.thunderBall);
        case BubbleType::BLACK_STONE: return Some(bubbleSprites.blackStone);
        case BubbleType::FROST_BUBBLE: return Some(bubbleSprites.frostBubble);
        case BubbleType::STAR_BUBBLE: return Some(bubbleSprites.starBubble);
        case BubbleType::SKELETON_BUBBLE: return Some(bubbleSprites.skeletonBubble);
        case BubbleType::STONE_BUBBLE: return Some(bubbleSprites.stoneBubble);
        case BubbleType::MUSHROOM: return Some(bubbleSprites.mushroom);
        case BubbleType::SMILEY_BUBBLE: return Some(bubbleSprites.smileyBubble);
        default:
            ZorvLog::Error("Unknown bubble type: " + Zorv::ZorvEnum::ToText(type));
            return std::nullopt;
    }
}

std::optional<SpriteHandle> SpriteLoader::GetCharacterIcon(CharacterTheme theme) const {
    // The null test separates an unknown theme from a known one whose slot is unset: the second
    // passes here and returns an unset handle without logging.
    if (const SpriteHandle* icon = CharacterField(characterIcon, theme)) return *icon;
    ZorvLog::Error("GetCharacterIcon: Invalid character: " + Zorv::ZorvEnum::ToText(theme));
    return std::nullopt;
}

std::optional<SpriteHandle> SpriteLoader::GetCharacterCryingIcon(CharacterTheme theme) const {
    if (const SpriteHandle* icon = CharacterField(characterCryingIcon, theme)) return *icon;
    ZorvLog::Error("GetCharacterCryingIcon: Invalid character: " + Zorv::ZorvEnum::ToText(theme));
    return std::nullopt;
}

std::optional<SpriteHandle> SpriteLoader::GetAnimalIcon(Animals animal) const {
    switch (animal) {
        case Animals::AniBlackBird: return Some(animalIcon.aniBlackBird);
        case Animals::AniBlueBird: return Some(animalIcon.aniBlue);
        case Animals::AniGreyBird: return Some(animalIcon.aniGrey);
        case Animals::AniWhiteBird: return Some(animalIcon.aniWhiteBird);
        default: return std::nullopt;
    }
}

std::optional<SpriteHandle> SpriteLoader::GetBabyBirdIcon(BabyBirdTheme theme) const {
    switch (theme) {
        case BabyBirdTheme::BirdyPink: return Some(babyBirdIcon.birdyPink);
        case BabyBirdTheme::BirdyLightGreen: return Some(babyBirdIcon.birdyLightGreen);
        case BabyBirdTheme::BirdyPurple: return Some(babyBirdIcon.birdyPurple);
        case BabyBirdTheme::BirdyOragne: return Some(babyBirdIcon.birdyOrange);
        case BabyBirdTheme::BirdyDarkGreen: return Some(babyBirdIcon.birdyDarkGreen);
        case BabyBirdTheme::BirdyRed: return Some(babyBirdIcon.birdyRed);
        case BabyBirdTheme::BirdyYellow: return Some(babyBirdIcon.birdyYellow);
        case BabyBirdTheme::BirdyGreen: return Some(babyBirdIcon.birdyGreen);
        case BabyBirdTheme::DragonBlackBird: return Some(babyBirdIcon.dragonBlackBird);
        case BabyBirdTheme::DragonPumpkinBird: return Some(babyBirdIcon.dragonPumpkinBird);
        default: return std::nullopt;
    }
}

std::optional<SpriteHandle> SpriteLoader::GetDragonIcon(DragonTheme theme) const {
    switch (theme) {
        case DragonTheme::DragonRed: return Some(dragonIcon.dragonRed);
        case DragonTheme::DragonVoilet: return Some(dragonIcon.dragonVoilet);
        case DragonTheme::DragonGreen: return Some(dragonIcon.dragonGreen);
        case DragonTheme::DragonQuenford: return Some(dragonIcon.dragonQuenford);
        case DragonTheme::DragonWitch: return Some(dragonIcon.dragonWitch);
        default: return std::nullopt;
    }
}

SpriteHandle SpriteLoader::GetBonusRewardIconBase(GiftManager::GiftType type) const {
    return *BonusField(bonusLevelIcon.iconBase, type);
}

SpriteHandle SpriteLoader::GetBonusRewardIcon(GiftManager::GiftType type) const {
    return *BonusField(bonusLevelIcon.icon, type);
}

std::optional<LevelButtonThemeSet> SpriteLoader::GetLevel(int level) const {
    if (levelSprites.empty()) {
        ZorvLog::Error("SpriteLoader.GetLevel: no level-button sets are filled");
        return std::nullopt;
    }
    UnlockManager* unlocks = UnlockManager::Instance();
    // Without an UnlockManager the level counts as lying in region 0, so the lookup can still give
    // a look.
    int region = unlocks != nullptr ? unlocks->GetMyRegion(level) : 0;
    // The region indexes views directly, so it must be brought into range first. With 1001 views,
    // region 1001 is logged and becomes 0. With no views even region 0 takes this branch, and the
    // test below then skips the indexing.
    if (region < 0 || region >= static_cast<int>(views.size())) {
        ZorvLog::Error("Invalid Index: " + std::to_string(region) + " for level : " + std::to_string(level));
        region = 0;
    }
    if (!views.empty()) {
        const LevelButtonTheme theme = views[static_cast<size_t>(region)].levelButton;
        for (const LevelButtonThemeSet& set : levelSprites) {
            if (set.theme == theme) return set;
        }
    }
    // Reached with no views, or when no set carries the region's theme; repeated calls for one
    // level may then give different looks. The check at the top ensures the list is not empty
    // here.
    return Zorv::ZorvRandom::pickRandom(levelSprites);
}

// Exact, case-sensitive match by a linear scan. The pointer leads into this registry so that
// SetSprite can assign through it; null means the name is not a single slot, though it may still
// be a frame or set name.
SpriteHandle* SpriteLoader::Slot(std::string_view slot) {
    for (const auto& [name, access] : Slots()) {
        if (name == slot) return access(*this);
    }
    return nullptr;
}

// Adds a set when the theme has none yet. Growing the vector can move its elements, so a reference
// from an earlier call must not be kept across a later one.
LevelButtonThemeSet& SpriteLoader::SetFor(LevelButtonTheme theme) {
    for (LevelButtonThemeSet& set : levelSprites) {
        if (set.theme == theme) return set;
    }
    LevelButtonThemeSet& set = levelSprites.emplace_back();
    set.theme = theme;
    return set;
}

// True means the slot name was understood, not that a file was found: a missing file stores a
// placeholder and still gives true. A refused name changes nothing, because the checks come before
// the first write.
bool SpriteLoader::SetSprite(std::string_view slot, std::string_view name) {
    if (SpriteHandle* single = Slot(slot)) {
        *single = SpriteHandle::Resolve(name);
        return true;
    }
    // "effects.DragonDeathEffect <frame>": the frames in order, from 1.
    constexpr std::string_view DEATH = "effects.DragonDeathEffect ";
    if (slot.starts_with(DEATH)) {
        int frame = 0;
        std::string_view number = slot.substr(DEATH.size());
        auto [end, ec] = std::from_chars(number.data(), number.data() + number.size(), frame);
        // from_chars stops at the first character that is not part of the number, so the end is
        // compared too: "3x" parses as 3 but is refused. Zero, negative, overflowing and above-64
        // numbers are refused as well, which bounds the resize below.
        if (ec != std::errc() || end != number.data() + number.size() || frame < 1 || frame > 64) return false;
        // Frames may arrive in any order and the list only grows here. Frame 3 on an empty list
        // makes three entries and fills index 2; frames 1 and 2 stay unset until their own names
        // come.
        if (static_cast<int>(effects.DragonDeathEffect.size()) < frame) effects.DragonDeathEffect.resize(frame);
        effects.DragonDeathEffect[static_cast<size_t>(frame - 1)] = SpriteHandle::Resolve(name);
        return true;
    }
    // "levelSprites.<star strip>" is shared by every set; "levelSprites[<theme>].<background>" belongs to one.
    constexpr std::string_view SETS = "levelSprites";
    if (!slot.starts_with(SETS)) return false;
    std::string_view rest = slot.substr(SETS.size());
    if (rest.starts_with(".")) {
        rest.remove_prefix(1);
        SpriteHandle LevelButtonThemeSet::*field = rest == "zeroStar"    ? &LevelButtonThemeSet::zeroStar
                                                   : rest == "oneStar"   ? &LevelButtonThemeSet::oneStar
                                                   : rest == "twoStar"   ? &LevelButtonThemeSet::twoStar
                                                   : rest == "threeStar" ? &LevelButtonThemeSet::threeStar
                                                                         : nullptr;
        if (field == nullptr) return false;
        // Resolved once before the loop, so a missing file logs one warning rather than one per
        // set.
        const SpriteHandle sprite = SpriteHandle::Resolve(name);
        // Reaches just the sets that exist now. A set added later by SetFor starts with unset
        // strips, so the backgrounds that create the sets must be stored before the shared strips.
        for (LevelButtonThemeSet& set : levelSprites) set.*field = sprite;
        return true;
    }
    // For "[Blue_Button].lockedLevel" the "]." is found at 12, so the theme is the 11 characters
    // from 1 and the field name starts at 14. The leading bracket required below puts close at 1
    // or more, so close - 1 cannot wrap around.
    const size_t close = rest.find("].");
    if (!rest.starts_with("[") || close == std::string_view::npos) return false;
    std::optional<LevelButtonTheme> theme = Zorv::ZorvEnum::Parse<LevelButtonTheme>(rest.substr(1, close - 1), false);
    // The parsed value must also have a name in the enumeration, or SetFor would add a set for a
    // theme that does not exist.
    if (!theme || !Zorv::ZorvEnum::NameOf(*theme)) return false;
    const std::string_view fieldName = rest.substr(close + 2);
    SpriteHandle LevelButtonThemeSet::*field = fieldName == "currentLevel"    ? &LevelButtonThemeSet::currentLevel
                                               : fieldName == "lockedLevel"   ? &LevelButtonThemeSet::lockedLevel
                                               : fieldName == "unlockedLevel" ? &LevelButtonThemeSet::unlockedLevel
                                                                              : nullptr;
    // Tested before SetFor, so a misspelt field does not leave an empty set behind for GetLevel to
    // pick.
    if (field == nullptr) return false;
    SetFor(*theme).*field = SpriteHandle::Resolve(name);
    return true;
}

// Starts from empty lists, so a second call leaves no surplus sets or frames. Single slots are not
// cleared: they are overwritten when the list names them and otherwise keep their value.
void SpriteLoader::LoadDefaultLooks() {
    levelSprites.clear();
    effects.DragonDeathEffect.clear();
    for (const SpriteNames::Group& group : SpriteNames::Groups()) {
        if (group.name != "SpriteLoader") continue;
        for (const SpriteNames::Entry& entry : group.entries) {
            // The region backgrounds are the views' texts, set below with the rest of each region's look.
            if (entry.slot.starts_with("views[")) continue;
            if (!SetSprite(entry.slot, entry.name)) {
                ZorvLog::Error("SpriteLoader: the sprite list names an unknown slot " + std::string(entry.slot));
            }
        }
    }
    views.clear();
    views.reserve(REGION_COUNT);
    for (int region = 0; region < REGION_COUNT; ++region) {
        // The modulo repeats the looks over all 1001 regions: with n looks, region n gets the look
        // of region 0 again. REGION_LOOKS needs at least one entry for this to be defined.
        const size_t look = static_cast<size_t>(region) % SpriteNames::REGION_LOOKS.size();
        const SpriteNames::RegionLook& names = SpriteNames::REGION_LOOKS[look];
        GameView view;
        // A text that does not parse falls back to the default GameView already has, Blue_Button
        // here and GRAY for the wall, and nothing is logged at this point.
        view.levelButton = Zorv::ZorvEnum::Parse<LevelButtonTheme>(names.levelButton, false)
                               .value_or(LevelButtonTheme::Blue_Button);
        view.wallColor = Zorv::ZorvEnum::Parse<WallColor>(names.wallColor, false).value_or(WallColor::GRAY);
        view.topBgName = std::string(names.topBgName);
        // Clips are paired with looks by position, so both lists must keep the same order. The
        // second modulo keeps the index inside the eight clips: look 9 would take index 1,
        // "Farm12".
        view.bgClipName = std::string(REGION_CLIPS[look % REGION_CLIPS.size()]);
        views.push_back(std::move(view));
    }
}

// Registration only hands over a function. The registry is created and filled when that function
// runs, so missing files are reported then.
void SpriteLoader::RegisterPrefab() {
    engine::Resources::RegisterPrefab(PREFAB_NAME, [](engine::Transform* parent) {
        engine::GameObject* go = engine::GameObject::Create(PREFAB_NAME, parent);
        go->AddComponent<SpriteLoader>()->LoadDefaultLooks();
        return go;
    });
}
