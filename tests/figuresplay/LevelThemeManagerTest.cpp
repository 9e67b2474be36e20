// The level's dressing by map region: which region's view a level takes, what a view applies, and how its
// missing names fall back.
#include <algorithm>
#include <vector>

#include "FiguresTestSupport.h"
#include "Orbline/Scripts/Gameplay/Figures/LevelThemeManager.h"
#include "Orbline/Scripts/Gameplay/LevelPlayerPrefs.h"
#include "Scripts/AppConfig.h"
#include "Scripts/BonusLevelManager.h"
#include "Scripts/SpriteLoader.h"

namespace figuresplay_test {
namespace {

// Drives LevelThemeManager through its two steps, picking a region index for a level and applying
// the view at an index. The first step also depends on global state (the highest unlocked level,
// the bonus flag and AppConfig::TEST), so the test sets that just before the call and clears the
// two flags right after. The second step works on views the test owns, and Activate may write to
// them.
class LevelThemeManagerTest : public FigureLevelTest {
protected:
    // Counts the Error entries logged while run executes. rfind with position 0 can match only at
    // the start, so this is a starts-with test. The listener captures locals by reference and must
    // be removed before they go out of scope.
    int CountErrors(const std::function<void()>& run, const std::string& prefix) {
        int n = 0;
        const int id = engine::Log::AddListener([&](const engine::LogEntry& e) {
            if (e.level == engine::LogLevel::Error && e.text.rfind(prefix, 0) == 0) ++n;
        });
        run();
        engine::Log::RemoveListener(id);
        return n;
    }
};

TEST_F(LevelThemeManagerTest, ALevelTakesItsRegionsViewAndABonusLevelTheHighestUnlocked) {
    const UnlockManager& unlocks = *UnlockManager::Instance();
    for (int level : {1, 20, 21, 45, 99}) {
        // With 1000 views no region index is out of range, so the plain mapping is compared.
        EXPECT_EQ(LevelThemeManager::RegionIndexFor(level, 1000), unlocks.GetMyRegion(level)) << level;
    }
    // If both levels shared a region, the bonus check below could not tell the argument's region
    // from the unlocked one.
    EXPECT_NE(unlocks.GetMyRegion(1), unlocks.GetMyRegion(45));
    LevelPlayerPrefs::SetUnlock(45);
    BonusLevelManager::IsBonusLevelActive = true;
    // Level 1 is passed but must be ignored: while the flag is set, the highest unlocked level
    // decides.
    EXPECT_EQ(LevelThemeManager::RegionIndexFor(1, 1000), unlocks.GetMyRegion(unlocks.MaxLevelUnlocked()));
    BonusLevelManager::IsBonusLevelActive = false;
    // Outside the views: logged, the first region.
    int index = -1;
    // One view leaves 0 as the only valid index, and level 45's region lies beyond it.
    EXPECT_EQ(CountErrors([&] { index = LevelThemeManager::RegionIndexFor(45, 1); }, "Invalid Index: "), 1);
    EXPECT_EQ(index, 0);
    // In test mode any region may come up.
    AppConfig::TEST = true;
    std::vector<bool> seen(4, false);
    // With even draws, the chance that 200 of them miss one of four regions is about 4 * 0.75^200,
    // which is practically nil.
    for (int i = 0; i < 200; ++i) seen[static_cast<size_t>(LevelThemeManager::RegionIndexFor(1, 4))] = true;
    AppConfig::TEST = false;
    EXPECT_EQ(std::count(seen.begin(), seen.end(), true), 4);
}

TEST_F(LevelThemeManagerTest, AViewAppliesItsPictureMusicAndWallColour) {
    const LevelThemeManager theme;
    struct Case {
        WallColor wall;
        LevelThemeManager::Rgba expected;
    };
    for (const Case& c : {Case{WallColor::GRAY, theme.gray}, Case{WallColor::WHITE, theme.white},
                          Case{WallColor::BLACK, theme.black}, Case{WallColor::BLUE, theme.blue}}) {
        std::vector<GameView> views(1);
        views[0].topBgName = "upper-forest";
        views[0].bgClipName = "Forest3";
        views[0].wallColor = c.wall;
        const LevelThemeManager::Applied a = theme.Activate(views, 0);
        EXPECT_EQ(a.topBg, "upper-forest");
        EXPECT_EQ(a.clip, "Forest3");
        EXPECT_TRUE(a.wallsTinted);
        EXPECT_EQ(a.wall, c.expected);
    }
    std::vector<GameView> odd(1);
    odd[0].topBgName = "x";
    odd[0].bgClipName = "y";
    odd[0].wallColor = static_cast<WallColor>(9);
    EXPECT_FALSE(theme.Activate(odd, 0).wallsTinted);  // an unknown colour leaves the walls alone
}

TEST_F(LevelThemeManagerTest, EmptyNamesFallBackOnceAndABadIndexShowsTheDefaultPicture) {
    const LevelThemeManager theme;
    std::vector<GameView> views(2);
    LevelThemeManager::Applied a;
    // Both names of views[1] start empty, and each missing name logs its own entry, hence 2.
    EXPECT_EQ(CountErrors([&] { a = theme.Activate(views, 1); }, "Top bg"), 2);
    EXPECT_EQ(a.topBg, "upper-beach");
    EXPECT_EQ(a.clip, "Farm12");
    EXPECT_EQ(views[1].topBgName, "upper-beach");  // written back: the next time is quiet
    EXPECT_EQ(CountErrors([&] { theme.Activate(views, 1); }, "Top bg"), 0);
    // Two views make 0 and 1 valid, so 2 is the first index past the end.
    EXPECT_EQ(CountErrors([&] { a = theme.Activate(views, 2); }, "Invalid index to activate: 2"), 1);
    EXPECT_EQ(a.topBg, "upper-beach");
    EXPECT_FALSE(a.wallsTinted);
    // Without a sprite registry the music is the default track.
    if (!SpriteLoader::HasInstance()) {
        EXPECT_EQ(LevelThemeManager::RegionMusicName(5), "Farm12");
    }
}

}  // namespace
}  // namespace figuresplay_test
