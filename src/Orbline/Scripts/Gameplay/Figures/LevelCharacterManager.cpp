/*
 * Chooses the level's baby bird, character and dragon, and owns the figures made from those
 * choices. Each choice prefers the look tied to the level, then falls back on settings or a random
 * unlocked one. The character and dragon are registered with the reporter, which holds plain
 * pointers, so each is removed there before it is freed. The baby bird is instead a template:
 * picking sets it up, and spawning copies it, so a bird must be picked before any can spawn.
 */
#include "Orbline/Scripts/Gameplay/Figures/LevelCharacterManager.h"

#include "Orbline/Scripts/Gameplay/Controller/MapHandOver.h"
#include "Orbline/Scripts/Gameplay/Figures/GameplayAnimReporter.h"
#include "Orbline/Scripts/Gameplay/GlobalData.h"
#include "Scripts/Theme/BubbleThemeManager.h"
#include "Scripts/Theme/Extensions.h"
#include "Scripts/UnlockManager.h"
#include "engine/core/Log.h"
#include "Orbline/Scripts/Gameplay/Scene/VisualRandom.h"

namespace {
// The list must not be empty; the callers ensure this by starting each list with a look that needs
// no unlocking.
template <typename T>
T AnyOf(const std::vector<T>& list) {
    // The picks are for the eyes only: the rules' own random draws must stay as a replay deals them.
    return list[static_cast<size_t>(VisualRandom::Range(0, static_cast<int>(list.size())))];
}
// The check for a positive level matters because 0 % gap is 0, which would make level 0 a dragon
// level.
bool IsDragonLevel(int level) { return level > 0 && level % UnlockManager::DRAGON_GAP == 0; }
bool IsWitchLevel(int level) { return level > 0 && level % UnlockManager::DRAGON_WITCH_GAP == 0; }
}  // namespace

LevelCharacterManager::LevelCharacterManager(GameplayAnimReporter& reporter, const GameplayController* gameplay,
                                             DragonPlacement placement, BirdPlacement birdPlacement)
    : babyBirdTemplate(&reporter), reporter(reporter), gameplay(gameplay), placement(std::move(placement)) {
    // Set once on the template, so that the birds copied from it carry the same landing areas and
    // exit points.
    babyBirdTemplate.landingAreas = std::move(birdPlacement.landingAreas);
    babyBirdTemplate.flyAwayBirdScreenOutPoint = std::move(birdPlacement.flyAwayBirdScreenOutPoint);
}

// The reporter must outlive this manager, since the destructor still calls it. Unregistering comes
// first because the figures themselves are freed only after this body, with the members.
LevelCharacterManager::~LevelCharacterManager() {
    birds_.clear();
    if (character) reporter.Remove(character.get());
    if (dragon) reporter.Remove(dragon.get());
}

void LevelCharacterManager::PickAll() {
    PickBabyBird();
    PickCharacter();
    PickDragon();
}

BabyBirdTheme LevelCharacterManager::GetRandomUnlockedBabyBird(bool isDragonLevel) {
    const UnlockManager& unlocks = *UnlockManager::Instance();
    std::vector<BabyBirdTheme> list;
    if (isDragonLevel) {
        list.push_back(BabyBirdTheme::DragonBlackBird);
        if (unlocks.IsUnlocked(BabyBirdTheme::DragonPumpkinBird)) list.push_back(BabyBirdTheme::DragonPumpkinBird);
        return AnyOf(list);
    }
    // Pink, light green and purple are entered twice: the common looks come up twice as often.
    list = {BabyBirdTheme::BirdyPink, BabyBirdTheme::BirdyPink};
    // With every look unlocked the list has 11 entries, 6 from the three doubled looks and 5
    // single ones, so pink comes up 2 times in 11. With none unlocked only pink remains.
    for (BabyBirdTheme twice : {BabyBirdTheme::BirdyLightGreen, BabyBirdTheme::BirdyPurple}) {
        if (unlocks.IsUnlocked(twice)) list.insert(list.end(), {twice, twice});
    }
    for (BabyBirdTheme once : {BabyBirdTheme::BirdyOragne, BabyBirdTheme::BirdyDarkGreen, BabyBirdTheme::BirdyRed,
                               BabyBirdTheme::BirdyGreen, BabyBirdTheme::BirdyYellow}) {
        if (unlocks.IsUnlocked(once)) list.push_back(once);
    }
    return AnyOf(list);
}

CharacterTheme LevelCharacterManager::GetRandomUnlockedCharacter() {
    const UnlockManager& unlocks = *UnlockManager::Instance();
    std::vector<CharacterTheme> list{CharacterTheme::Fox};
    for (CharacterTheme c : {CharacterTheme::Cat, CharacterTheme::Rabbit, CharacterTheme::Bear,
                             CharacterTheme::Squirrel, CharacterTheme::Raccoon}) {
        if (unlocks.IsUnlocked(c)) list.push_back(c);
    }
    return AnyOf(list);
}

DragonTheme LevelCharacterManager::GetRandomUnlockedDragon() {
    const UnlockManager& unlocks = *UnlockManager::Instance();
    std::vector<DragonTheme> list{DragonTheme::DragonRed};
    for (DragonTheme d : {DragonTheme::DragonGreen, DragonTheme::DragonVoilet}) {
        if (unlocks.IsUnlocked(d)) list.push_back(d);
    }
    return AnyOf(list);
}

BabyBirdTheme LevelCharacterManager::ChooseBabyBird(int level) {
    const bool dragonLevel = IsDragonLevel(level);
    BabyBirdTheme b = UnlockManager::Instance()->ToUnlockBabyBirdTheme(level, false);
    // The level's own bird is kept only when its kind fits the level: a dragon bird on a dragon
    // level, an ordinary one elsewhere.
    if (b == BabyBirdTheme::None || Extensions::IsDragonBird(b) != dragonLevel) b = GetRandomUnlockedBabyBird(dragonLevel);
    return b;
}

CharacterTheme LevelCharacterManager::ChooseCharacter(int level) {
    CharacterTheme c = UnlockManager::Instance()->ToUnlockCharacterTheme(level, false);
    // The level's own character wins over the player's chosen theme. Random is resolved among the
    // unlocked ones, and Bear catches a setting that still names no specific character.
    if (!Extensions::IsSpecific(c)) {
        c = BubbleThemeManager::Instance()->charTheme;
        if (c == CharacterTheme::Random) c = GetRandomUnlockedCharacter();
        if (!Extensions::IsSpecific(c)) c = CharacterTheme::Bear;
    }
    return c;
}

DragonTheme LevelCharacterManager::ChooseDragon(int level, bool secondWitchAttack) {
    if (!IsDragonLevel(level)) return DragonTheme::None;
    // The lookup repeats every 100 levels: level 250 is looked up as 50.
    DragonTheme d = UnlockManager::Instance()->ToUnlockDragonTheme(level % 100, false);
    // Comes after the lookup so that a witch level overrides its result. The stage then decides
    // which of the two figures appears, which is why the dragon has to be picked again for the
    // second attack.
    if (IsWitchLevel(level)) d = secondWitchAttack ? DragonTheme::DragonWitch : DragonTheme::DragonQuenford;
    if (!Extensions::IsSpecific(d)) {
        d = BubbleThemeManager::Instance()->dragTheme;
        if (d == DragonTheme::Random) d = GetRandomUnlockedDragon();
        if (!Extensions::IsSpecific(d)) d = DragonTheme::DragonRed;
    }
    return d;
}

// Order matters where this list serves as the faces: PickBabyBird falls back on the first entry,
// here BirdyPink.
std::vector<BabyBirdItem> LevelCharacterManager::DefaultFaces() {
    std::vector<BabyBirdItem> faces;
    for (BabyBirdTheme b : {BabyBirdTheme::BirdyPink, BabyBirdTheme::BirdyLightGreen, BabyBirdTheme::BirdyPurple,
                            BabyBirdTheme::BirdyOragne, BabyBirdTheme::BirdyDarkGreen, BabyBirdTheme::BirdyRed,
                            BabyBirdTheme::BirdyYellow, BabyBirdTheme::BirdyGreen, BabyBirdTheme::DragonBlackBird,
                            BabyBirdTheme::DragonPumpkinBird}) {
        // The birds' art faces right.
        faces.push_back({b, FaceDirection::RIGHT, false});
    }
    return faces;
}

void LevelCharacterManager::PickBabyBird() {
    const int level = GlobalData::GetCurrentLevel();
    // A preset look bypasses the unlock and dragon-level checks, but still needs an entry among
    // the faces.
    const BabyBirdTheme b = presetBabyBird != BabyBirdTheme::None ? presetBabyBird : ChooseBabyBird(level);
    // Cleared first, so that None after the loop means no face matched.
    selectedBabyBird = BabyBirdTheme::None;
    for (const BabyBirdItem& face : babyBirdFaces) {
        if (face.me != b) continue;
        selectedBabyBird = b;
        babyBirdTemplate.InitializeForLevel(face, IsDragonLevel(level));
        break;
    }
    if (selectedBabyBird == BabyBirdTheme::None) {
        engine::Log::Error("LevelCharacterManager : No baby bird is selected ");
        // A face that stays: the first one, so freed birds still have a look.
        if (!babyBirdFaces.empty()) {
            selectedBabyBird = babyBirdFaces.front().me;
            babyBirdTemplate.InitializeForLevel(babyBirdFaces.front(), IsDragonLevel(level));
        }
    }
}

// Returns null while no look is selected. The returned pointer is owned by birds_; since the list
// holds unique_ptrs, it stays valid when later spawns make the list grow.
BabyBirdController* LevelCharacterManager::SpawnBabyBirdAt(BoardVec2 pos, BoardVec2 pathOffset) {
    if (selectedBabyBird == BabyBirdTheme::None) return nullptr;
    auto bird = std::make_unique<BabyBirdController>(babyBirdTemplate);
    // The copied template's path is replaced by the current dragon's, shifted for this bird: with
    // an offset of (0.5, 0), the point (0, 4) becomes (0.5, 4). Without a dragon the path stays
    // empty.
    bird->dragonPath.clear();
    for (BoardVec2 p : dragonPath_) bird->dragonPath.push_back(p + pathOffset);
    bird->ActivateAt(pos);
    birds_.push_back(std::move(bird));
    return birds_.back().get();
}

void LevelCharacterManager::StepBirds(float dt, float realDt) {
    // A bird's step never adds a bird, so the list holds still while it is walked.
    for (const auto& bird : birds_) bird->Step(dt, realDt);
}

void LevelCharacterManager::PickCharacter() {
    // Must precede the assignment below, which frees the old character while the reporter would
    // still point to it.
    if (character) reporter.Remove(character.get());
    character = std::make_unique<CharacterItem>(ChooseCharacter(GlobalData::GetCurrentLevel()), &reporter, gameplay);
    reporter.Add(character.get());
}

// Can be called again to swap the dragon. Not to be called while the reporter is passing on an
// event, as it would refuse to add the new one.
void LevelCharacterManager::PickDragon() {
    // Counted before the early return, so a pick that yields no dragon counts too.
    ++dragonPicks_;
    if (dragon) {
        reporter.Remove(dragon.get());
        dragon.reset();
        // Cleared with the dragon, so that birds spawned on a level without one get no path to it.
        dragonPath_.clear();
    }
    const DragonTheme d = ChooseDragon(GlobalData::GetCurrentLevel(), MapHandOver::IsSecondWitchAttack);
    if (d == DragonTheme::None) return;
    dragon = std::make_unique<DragonItem>(d, placement.placed, placement.startPosition, placement.endPosition);
    dragonPath_ = placement.dragonPath;
    reporter.Add(dragon.get());
}

