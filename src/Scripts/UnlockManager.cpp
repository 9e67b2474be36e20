/*
 * Answers what is open, or opens exactly, at a map level by comparing fixed tables with the
 * highest unlocked level from the saved progress. Initialize must run first: it fills the forward
 * tables, which IsUnlocked reads, and derives from them the reverse maps, which the ToUnlock
 * methods read. The gate methods search the ascending gateLevels list instead. Progress is read
 * afresh on each query, so nothing here needs updating when the player advances.
 */
#include "Scripts/UnlockManager.h"

#include <string>

#include "Orbline/Scripts/Gameplay/LevelPlayerPrefs.h"
#include "Scripts/AppConfig.h"
#include "ZorvLib/Core/ZorvLog.h"

namespace {

// Turns item-to-level into level-to-item. Items at level 0 are left out because they are there
// from the start and no level announces them. If two items share a level, emplace keeps the one
// listed first, so the order of the forward table matters.
template <class Item>
std::map<int, Item> ReverseOf(const UnlockTable<Item>& forward) {
    std::map<int, Item> reverse;
    for (const auto& [item, level] : forward.Entries()) {
        if (level > 0) reverse.emplace(level, item);
    }
    return reverse;
}

// An item without an entry stays locked at every level, which differs from an entry at level 0:
// that one is open at once, since the highest level is at least 1. Cat, listed at 90, is locked at
// 89 and open from 90.
template <class Item>
bool IsUnlockedIn(const std::optional<UnlockTable<Item>>& table, Item item, int maxLevel) {
    if (!table) return false;
    std::optional<int> level = table->Find(item);
    return level && maxLevel >= *level;
}

// Looks for an exact match, not a range: with Bomb at 6, level 6 gives Bomb, while 5 gives None.
// With unlockOneTimeOnly set, level 6 gives Bomb only while 6 is also the highest unlocked level,
// so replaying it later announces nothing.
template <class Item>
Item ToUnlockIn(const std::optional<std::map<int, Item>>& reverse, int level, bool unlockOneTimeOnly, int maxLevel) {
    if (!reverse) return Item::None;
    auto it = reverse->find(level);
    if (it == reverse->end()) return Item::None;
    if (unlockOneTimeOnly && level != maxLevel) return Item::None;
    return it->second;
}

}  // namespace

void UnlockManager::Initialize() {
    // These two lists are appended to below and need emptying; the other tables are assigned
    // whole.
    gateLevels.clear();
    DragonLevels.clear();
    // Counters 0, 20, ..., 20000 give 1001 gates, 21 to 20021. The last lies beyond MAX_LEVEL, so
    // it never opens and even level 20000 has a closed gate ahead of it.
    for (int counter = 0; counter <= LAST_GATE_COUNTER; counter += WORLD_SIZE) gateLevels.push_back(counter + FIRST_GATE_LEVEL);
    for (int level = DRAGON_GAP; level <= MAX_LEVEL; level += DRAGON_GAP) DragonLevels.push_back(level);

    characterThemeUnlockMap = UnlockTable<CharacterTheme>{
        {CharacterTheme::Random, 0}, {CharacterTheme::Fox, 0},        {CharacterTheme::Cat, 90},
        {CharacterTheme::Rabbit, 200}, {CharacterTheme::Bear, 300},   {CharacterTheme::Squirrel, 400},
        {CharacterTheme::Raccoon, 500}};
    dragonThemeUnlockMap = UnlockTable<DragonTheme>{{DragonTheme::Random, 0},
                                                    {DragonTheme::DragonRed, 20},
                                                    {DragonTheme::DragonVoilet, 40},
                                                    {DragonTheme::DragonGreen, 60},
                                                    {DragonTheme::DragonQuenford, 100}};
    boostUnlockMap = UnlockTable<BoostType>{{BoostType::Bomb, 6},       {BoostType::Magic, 7},
                                            {BoostType::Arrow, 30},     {BoostType::PlusBalls, 46},
                                            {BoostType::Fireball, 76},  {BoostType::ThreeBubbles, 250},
                                            {BoostType::Snake, 350}};
    babyBirdThemeUnlockMap = UnlockTable<BabyBirdTheme>{
        {BabyBirdTheme::BirdyPink, 0},         {BabyBirdTheme::DragonBlackBird, 0},
        {BabyBirdTheme::BirdyOragne, 25},      {BabyBirdTheme::BirdyLightGreen, 50},
        {BabyBirdTheme::BirdyGreen, 75},       {BabyBirdTheme::BirdyYellow, 125},
        {BabyBirdTheme::DragonPumpkinBird, 280}, {BabyBirdTheme::BirdyPurple, 405},
        {BabyBirdTheme::BirdyDarkGreen, 510},  {BabyBirdTheme::BirdyRed, 825}};
    animalUnlockMap = UnlockTable<Animals>{
        {Animals::AniObsolete1, 0}, {Animals::AniObsolete2, 0}, {Animals::AniObsolete3, 0},
        {Animals::AniObsolete4, 0}, {Animals::AniBlackBird, 3}, {Animals::AniGreyBird, 0},
        {Animals::AniObsolete5, 0}, {Animals::AniBlueBird, 18}, {Animals::AniWhiteBird, 78}};

    newBalls = {{12, BubbleType::BLACK_STONE},   {13, BubbleType::THUNDERBALL},     {21, BubbleType::STAR_BUBBLE},
                {24, BubbleType::FROST_BUBBLE},  {44, BubbleType::STONE_BUBBLE},    {41, BubbleType::SKELETON_BUBBLE},
                {47, BubbleType::MUSHROOM},      {69, BubbleType::STAR_BUBBLE},     {75, BubbleType::MUSHROOM},
                {90, BubbleType::SKELETON_BUBBLE}, {119, BubbleType::SMILEY_BUBBLE}, {125, BubbleType::SMILEY_BUBBLE}};

    // The test tables must be in place before the reverse maps are built below, or the two
    // directions would disagree.
    if (AppConfig::TEST) {
        dragonThemeUnlockMap = UnlockTable<DragonTheme>{{DragonTheme::DragonRed, 1},
                                                        {DragonTheme::DragonVoilet, 2},
                                                        {DragonTheme::DragonGreen, 3},
                                                        {DragonTheme::DragonQuenford, 4},
                                                        {DragonTheme::DragonWitch, 5}};
        babyBirdThemeUnlockMap = UnlockTable<BabyBirdTheme>{
            {BabyBirdTheme::DragonBlackBird, 0}, {BabyBirdTheme::BirdyLightGreen, 1}, {BabyBirdTheme::BirdyPink, 2},
            {BabyBirdTheme::BirdyOragne, 3},     {BabyBirdTheme::BirdyRed, 4},        {BabyBirdTheme::BirdyGreen, 5},
            {BabyBirdTheme::BirdyYellow, 6}};
    }

    babyBirdThemeUnlockReverseMap = ReverseOf(*babyBirdThemeUnlockMap);
    characterThemeUnlockReverseMap = ReverseOf(*characterThemeUnlockMap);
    dragonThemeUnlockReverseMap = ReverseOf(*dragonThemeUnlockMap);
    animalUnlockReverseMap = ReverseOf(*animalUnlockMap);
    boostUnlockReverseMap = ReverseOf(*boostUnlockMap);
}

int UnlockManager::MaxLevelUnlocked() const {
    const int stored = LevelPlayerPrefs::GetMaxUnlockedLevel();
    if (stored > MAX_LEVEL) return MAX_LEVEL;
    // Also covers zero and negative values, so callers can count on at least level 1.
    if (stored < 2) return 1;
    return stored;
}

bool UnlockManager::IsUnlocked(Animals item) const { return IsUnlockedIn(animalUnlockMap, item, MaxLevelUnlocked()); }
bool UnlockManager::IsUnlocked(BabyBirdTheme item) const {
    return IsUnlockedIn(babyBirdThemeUnlockMap, item, MaxLevelUnlocked());
}
bool UnlockManager::IsUnlocked(CharacterTheme item) const {
    return IsUnlockedIn(characterThemeUnlockMap, item, MaxLevelUnlocked());
}
bool UnlockManager::IsUnlocked(DragonTheme item) const {
    return IsUnlockedIn(dragonThemeUnlockMap, item, MaxLevelUnlocked());
}
bool UnlockManager::IsUnlocked(BoostType item) const { return IsUnlockedIn(boostUnlockMap, item, MaxLevelUnlocked()); }

Animals UnlockManager::ToUnlockAnimal(int level, bool unlockOneTimeOnly) const {
    return ToUnlockIn(animalUnlockReverseMap, level, unlockOneTimeOnly, MaxLevelUnlocked());
}
BabyBirdTheme UnlockManager::ToUnlockBabyBirdTheme(int level, bool unlockOneTimeOnly) const {
    return ToUnlockIn(babyBirdThemeUnlockReverseMap, level, unlockOneTimeOnly, MaxLevelUnlocked());
}
CharacterTheme UnlockManager::ToUnlockCharacterTheme(int level, bool unlockOneTimeOnly) const {
    return ToUnlockIn(characterThemeUnlockReverseMap, level, unlockOneTimeOnly, MaxLevelUnlocked());
}
DragonTheme UnlockManager::ToUnlockDragonTheme(int level, bool unlockOneTimeOnly) const {
    // The fourth dragon level announces the first dragon again.
    if (level == 80) level = 20;
    return ToUnlockIn(dragonThemeUnlockReverseMap, level, unlockOneTimeOnly, MaxLevelUnlocked());
}
BoostType UnlockManager::ToUnlockBoost(int level, bool unlockOneTimeOnly) const {
    return ToUnlockIn(boostUnlockReverseMap, level, unlockOneTimeOnly, MaxLevelUnlocked());
}

// Guards the indexing in IsGateUnlocked and AmUnlocking. Before Initialize the list is empty and
// every index is refused.
bool UnlockManager::ValidGateIndex(int myIndex) const {
    if (myIndex >= 0 && myIndex < static_cast<int>(gateLevels.size())) return true;
    ZorvLog::Error("Invalid gate index: " + std::to_string(myIndex));
    return false;
}

bool UnlockManager::IsGateUnlocked(int myIndex) const {
    if (!ValidGateIndex(myIndex)) return false;
    return MaxLevelUnlocked() >= gateLevels[static_cast<size_t>(myIndex)];
}

// Both conditions must hold: the map has just unlocked the gate's level, and that level is still
// the highest. For gate 1, at level 41, both values must be 41. The fallback of -1 matches no
// gate.
bool UnlockManager::AmUnlocking(int myIndex) const {
    if (!ValidGateIndex(myIndex)) return false;
    const int newUnlocked = NewUnlockedLevelSource ? NewUnlockedLevelSource() : -1;
    const int gate = gateLevels[static_cast<size_t>(myIndex)];
    return gate == newUnlocked && gate == MaxLevelUnlocked();
}

// The first gate above the level closes its region, so the gate's index is the region: level 20
// stops at gate 21 and gives 0, while level 21 passes it, stops at 41 and gives 1.
int UnlockManager::GetMyRegion(int level) const {
    for (size_t i = 0; i < gateLevels.size(); ++i) {
        if (gateLevels[i] > level) return static_cast<int>(i);
    }
    // Reached for levels from 20021 up, which count as the last region, and for an empty gate
    // list, which gives 0.
    engine::Log::Warning("GetMyRegion = " + std::to_string(level));
    return gateLevels.empty() ? 0 : static_cast<int>(gateLevels.size()) - 1;
}

// With 45 as the highest level, gates 21 and 41 are open and 61 is the first closed one, so the
// result is 2. Once the gates are built one is always closed, so -1 means an empty list.
int UnlockManager::GetFirstLockedGateRegion() const {
    const int maxLevel = MaxLevelUnlocked();
    for (size_t i = 0; i < gateLevels.size(); ++i) {
        if (gateLevels[i] > maxLevel) return static_cast<int>(i);
    }
    return -1;
}

int UnlockManager::GetUnlockingGateRegion() const {
    // Only a gate at the highest unlocked level can be the one opening; read both values once, not per gate.
    const int newUnlocked = NewUnlockedLevelSource ? NewUnlockedLevelSource() : -1;
    const int maxLevel = MaxLevelUnlocked();
    // The highest level is at least 1, so the -1 used when nothing was just unlocked ends the
    // search here.
    if (newUnlocked != maxLevel) return -1;
    for (size_t i = 0; i < gateLevels.size(); ++i) {
        if (gateLevels[i] == maxLevel) return static_cast<int>(i);
    }
    return -1;
}

// The camera stops one level before the first closed gate: at highest level 25 that gate is 41 and
// the limit is 40. At 20000 the gate is 20021, and its 20020 is cut to MAX_LEVEL.
int UnlockManager::GetCamLockLevel() const {
    const int maxLevel = MaxLevelUnlocked();
    for (int gate : gateLevels) {
        if (gate > maxLevel) return gate - 1 < MAX_LEVEL ? gate - 1 : MAX_LEVEL;
    }
    return MAX_LEVEL;
}
