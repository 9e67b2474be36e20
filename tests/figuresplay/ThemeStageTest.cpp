// The theme stage: one figure at a time, the Random character's cycle through the unlocked characters, and how
// locked themes hide or show their lock marker.
#include "FiguresTestSupport.h"
#include "Orbline/Scripts/Gameplay/LevelPlayerPrefs.h"
#include "Scripts/AppConfig.h"
#include "Scripts/Theme/CharactersUI.h"

namespace figuresplay_test {
namespace {

class ThemeStageTest : public FigureLevelTest {
protected:
    /// The characters the stage shows over `seconds` of half-second ticks, in order of change.
    static std::vector<int> Cycle(CharactersUI& stage, float seconds) {
        std::vector<int> seen;
        for (float t = 0.0f; t <= seconds; t += CharactersUI::TICK) {
            stage.Tick(t);
            const CharactersUI::Item* shown = stage.Shown();
            if (shown == nullptr) continue;
            if (seen.empty() || seen.back() != shown->me) seen.push_back(shown->me);
        }
        return seen;
    }
};

TEST_F(ThemeStageTest, RandomCyclesThroughTheUnlockedCharacters) {
    CharactersUI stage;
    stage.Show(CharacterTheme::Random);
    ASSERT_EQ(stage.cycle().size(), 1u);
    EXPECT_EQ(Cycle(stage, 6.0f), std::vector<int>{static_cast<int>(CharacterTheme::Fox)});
    LevelPlayerPrefs::SetUnlock(90);
    CharactersUI later;  // the stage is shown again, on a fresh clock
    later.Show(CharacterTheme::Random);
    ASSERT_GE(later.cycle().size(), 2u);
    const std::vector<int> seen = Cycle(later, 12.0f);
    // A change about every 1 to 1.5 s, never two items at once.
    EXPECT_GE(seen.size(), 8u);
    EXPECT_LE(seen.size(), 13u);
    int visible = 0;
    for (const CharactersUI::Item& item : later.items) visible += item.shown ? 1 : 0;
    EXPECT_EQ(visible, 1);
}

TEST_F(ThemeStageTest, LockedThemesHideOrShowTheirLockMarker) {
    CharactersUI stage;
    stage.Show(CharacterTheme::Raccoon);  // locked, and shown only when unlocked
    EXPECT_EQ(stage.Shown(), nullptr);
    AppConfig::TEST = true;
    stage.Show(CharacterTheme::Raccoon);
    AppConfig::TEST = false;
    ASSERT_NE(stage.Shown(), nullptr);
    EXPECT_EQ(stage.Shown()->figure, "CharacterUI/Players/Raccoon");
    stage.Show(DragonTheme::DragonWitch);  // locked, but a dragon shows with its lock
    ASSERT_NE(stage.Shown(), nullptr);
    EXPECT_EQ(stage.Shown()->figure, "CharacterUI/Dragons/DragonWitch");
    EXPECT_TRUE(stage.Shown()->lockShown);
    LevelPlayerPrefs::SetUnlock(120);  // past the red dragon's level
    stage.Show(DragonTheme::DragonRed);
    ASSERT_NE(stage.Shown(), nullptr);
    EXPECT_FALSE(stage.Shown()->lockShown);
    stage.Show(BabyBirdTheme::BirdyPink);
    ASSERT_NE(stage.Shown(), nullptr);
    EXPECT_FALSE(stage.Shown()->animation.empty());
}

TEST_F(ThemeStageTest, AThemeWithoutAnItemLeavesTheStageEmpty) {
    CharactersUI stage;
    stage.Show(DragonTheme::DragonRed);
    int errors = 0;
    const int id = engine::Log::AddListener([&](const engine::LogEntry& e) {
        if (e.level == engine::LogLevel::Error && e.text == "No char found: None") ++errors;
    });
    stage.Show(DragonTheme::None);
    engine::Log::RemoveListener(id);
    EXPECT_EQ(errors, 1);
    EXPECT_EQ(stage.Shown(), nullptr);
}

}  // namespace
}  // namespace figuresplay_test
