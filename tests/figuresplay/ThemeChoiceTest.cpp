// The level's picks: what unlocks at a level comes first, Random draws among the unlocked looks, and the common
// bird looks come up twice as often as the rest.
#include <map>
#include <set>

#include "FiguresTestSupport.h"
#include "Orbline/Scripts/Gameplay/Figures/LevelCharacterManager.h"
#include "Scripts/Theme/Extensions.h"

namespace figuresplay_test {
namespace {

class ThemeChoiceTest : public FigureLevelTest {};

TEST_F(ThemeChoiceTest, LevelsThatUnlockALookUseIt) {
    EXPECT_EQ(LevelCharacterManager::ChooseCharacter(90), CharacterTheme::Cat);
    EXPECT_EQ(LevelCharacterManager::ChooseDragon(180, false), DragonTheme::DragonRed);
    EXPECT_EQ(LevelCharacterManager::ChooseDragon(100, false), DragonTheme::DragonQuenford);
    EXPECT_EQ(LevelCharacterManager::ChooseDragon(100, true), DragonTheme::DragonWitch);
    EXPECT_EQ(LevelCharacterManager::ChooseDragon(19, false), DragonTheme::None);
    EXPECT_TRUE(Extensions::IsDragonBird(LevelCharacterManager::ChooseBabyBird(40)));
    EXPECT_FALSE(Extensions::IsDragonBird(LevelCharacterManager::ChooseBabyBird(41)));
}

TEST_F(ThemeChoiceTest, ThePlayersConcreteChoiceIsKept) {
    BubbleThemeManager::Instance()->charTheme = CharacterTheme::Raccoon;
    EXPECT_EQ(LevelCharacterManager::ChooseCharacter(3), CharacterTheme::Raccoon);
    BubbleThemeManager::Instance()->charTheme = CharacterTheme::None;
    EXPECT_EQ(LevelCharacterManager::ChooseCharacter(3), CharacterTheme::Bear);
}

TEST_F(ThemeChoiceTest, RandomDrawsOnlyAmongUnlockedLooksAndReachesEachOfThem) {
    for (int maxLevel : {1, 400, 20000}) {
        LevelPlayerPrefs::SetUnlock(maxLevel);
        std::set<CharacterTheme> allowed{CharacterTheme::Fox};
        for (CharacterTheme t : {CharacterTheme::Cat, CharacterTheme::Rabbit, CharacterTheme::Bear,
                                 CharacterTheme::Squirrel, CharacterTheme::Raccoon}) {
            if (UnlockManager::Instance()->IsUnlocked(t)) allowed.insert(t);
        }
        std::set<CharacterTheme> seen;
        for (int i = 0; i < 600; ++i) seen.insert(LevelCharacterManager::GetRandomUnlockedCharacter());
        EXPECT_EQ(seen, allowed) << "highest level " << maxLevel;
        std::set<DragonTheme> dragons;
        for (int i = 0; i < 300; ++i) dragons.insert(LevelCharacterManager::GetRandomUnlockedDragon());
        EXPECT_TRUE(dragons.count(DragonTheme::DragonRed));
        for (DragonTheme d : dragons) EXPECT_TRUE(d == DragonTheme::DragonRed || UnlockManager::Instance()->IsUnlocked(d));
    }
}

TEST_F(ThemeChoiceTest, TheCommonBirdLooksComeUpTwiceAsOften) {
    LevelPlayerPrefs::SetUnlock(20000);
    // Weights: pink, light green and purple 2 each; orange, dark green, red, green and yellow 1 each (of 11).
    const std::map<BabyBirdTheme, double> weight{
        {BabyBirdTheme::BirdyPink, 2},  {BabyBirdTheme::BirdyLightGreen, 2}, {BabyBirdTheme::BirdyPurple, 2},
        {BabyBirdTheme::BirdyOragne, 1}, {BabyBirdTheme::BirdyDarkGreen, 1}, {BabyBirdTheme::BirdyRed, 1},
        {BabyBirdTheme::BirdyGreen, 1},  {BabyBirdTheme::BirdyYellow, 1}};
    constexpr int N = 22000;
    std::map<BabyBirdTheme, int> count;
    for (int i = 0; i < N; ++i) ++count[LevelCharacterManager::GetRandomUnlockedBabyBird(false)];
    ASSERT_EQ(count.size(), weight.size());
    double chi2 = 0.0;
    for (const auto& [theme, w] : weight) {
        const double expected = N * w / 11.0;
        chi2 += (count[theme] - expected) * (count[theme] - expected) / expected;
    }
    // 7 degrees of freedom: 24.3 is exceeded by chance once in a thousand runs; a fit far below 0.6 would be
    // suspiciously perfect (a fixed cycle rather than random draws), also once in a thousand.
    EXPECT_LT(chi2, 24.3);
    EXPECT_GT(chi2, 0.6);
    std::map<BabyBirdTheme, int> dragonBirds;
    for (int i = 0; i < 400; ++i) ++dragonBirds[LevelCharacterManager::GetRandomUnlockedBabyBird(true)];
    for (const auto& [theme, n] : dragonBirds) EXPECT_TRUE(Extensions::IsDragonBird(theme)) << n;
}

}  // namespace
}  // namespace figuresplay_test
