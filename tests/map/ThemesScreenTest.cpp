// The themes screen: tabs, browsing with wrap-around, locked items, choosing, and closing on a scene change.
#include "MapTestSupport.h"
#include "Scripts/Theme/Extensions.h"
#include "ZorvLib/Lib/Localization/TextStrings.h"
#include "Scripts/Map/MapThemeStage.h"
#include "Scripts/Map/TabButton.h"
#include "Scripts/Map/ThemeButton.h"
#include "Scripts/Map/ThemeUI.h"
#include "Scripts/Theme/BubbleThemeManager.h"
#include "ZorvLib/Core/ZorvUpdateManager.h"
#include "ZorvLib/Lib/Localization/ZorvText.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace map_test {
namespace {

using Tab = ThemeBrowser::TabType;

// These tests drive the theme screen as a player would, by opening a tab, stepping with Next and
// Prev and pressing select, and then read its labels, its marker objects and the name of what its
// stage shows. Progress runs before LoadMap in each test, because the locks depend on the level
// reached. Open shows a tab and waits 0.4 s, so the checks see the screen after that time.
// Choosing is also checked in BubbleThemeManager, outside the screen. The parameterised tests at
// the end reuse this fixture and sample the stage's figure at two moments to see whether its
// picture changes.
class ThemesScreenTest : public MapTest {
protected:
    static ThemeUI* Ui() { return ThemeUI::Instance(); }
    void Open(Tab tab) {
        Ui()->ShowTheme(tab);
        Wait(0.4f);
    }
    // A null reference counts as off, so EXPECT_FALSE(On(x)) also passes when the object was never
    // set. Only the object's own flag is read, not whether its parents are active.
    static bool On(const engine::Ref<engine::GameObject>& go) { return go && go->activeSelf(); }
};

TEST_F(ThemesScreenTest, OpeningShowsTheCharactersAtRandomMarkedAsChosen) {
    Progress(3);
    LoadMap();
    // This test goes through the map's button instead of Open, so it also covers the tab that a
    // plain click selects.
    engine::FindObjectOfType<ThemeButton>()->FireClick();
    Wait(0.4f);
    EXPECT_TRUE(Ui()->IsOpen());
    EXPECT_EQ(Ui()->selectedTab, Tab::CHARACTER);
    EXPECT_EQ(Ui()->index, 0);
    EXPECT_EQ(Ui()->tabText->text(), "Characters");
    EXPECT_EQ(Ui()->nameText->Get(), Extensions::GetName(CharacterTheme::Random));
    EXPECT_TRUE(On(Ui()->selectedObj));
    EXPECT_FALSE(On(Ui()->selectObj));
    // The open tab's button stands in front and larger.
    for (const auto& tab : Ui()->tabButtons) {
        const engine::Vec2 size = engine::RectTransform::Of(tab.get())->sizeDelta();
        if (tab->me == Tab::CHARACTER) {
            EXPECT_EQ(size, (engine::Vec2{TabButton::SELECTED_WIDTH, TabButton::SELECTED_HEIGHT}));
            // Later siblings are drawn over earlier ones, so standing in front means having the
            // last index, childCount - 1.
            EXPECT_EQ(tab->transform()->GetSiblingIndex(), tab->transform()->parent()->childCount() - 1);
        } else {
            EXPECT_EQ(size, (engine::Vec2{TabButton::UNSELECTED_WIDTH, TabButton::UNSELECTED_HEIGHT}));
        }
    }
}

TEST_F(ThemesScreenTest, BrowsingWrapsBothWays) {
    Progress(3);
    LoadMap();
    Open(Tab::CHARACTER);
    Ui()->Prev();
    // One step back from index 0 lands on 6, so the character tab holds seven items, 0 to 6, with
    // the raccoon last. Adding or removing a character changes this number.
    EXPECT_EQ(Ui()->index, 6);
    EXPECT_EQ(Ui()->nameText->Get(), Extensions::GetName(CharacterTheme::Raccoon));
    Ui()->Next();
    EXPECT_EQ(Ui()->index, 0);
    EXPECT_EQ(Ui()->nameText->Get(), Extensions::GetName(CharacterTheme::Random));
}

TEST_F(ThemesScreenTest, ALockedCatShowsItsSilhouetteAndLevelAndCannotBeChosen) {
    // Level 50 lies below the cat's 90, which keeps it locked here.
    Progress(50);
    LoadMap();
    Open(Tab::CHARACTER);
    // Two steps are needed: index 0 is Random, 1 the fox and 2 the cat.
    Ui()->Next();
    Ui()->Next();
    EXPECT_EQ(Ui()->nameText->Get(), Extensions::GetName(CharacterTheme::Cat));
    EXPECT_TRUE(On(Ui()->lockObj));
    EXPECT_EQ(Ui()->lockDesc->Get(), "Level 90");
    EXPECT_TRUE(Ui()->lockedImg->gameObject()->activeSelf());
    EXPECT_EQ(Ui()->lockedImg->sprite()->name(), "Icons/CharactersLocked/Cat");
    EXPECT_FALSE(On(Ui()->selectObj));
    // For a locked character the stage stays empty and the silhouette in lockedImg takes its
    // place. Locked dragons behave differently, as the choosing test checks.
    EXPECT_EQ(Ui()->stage->shown, "");
}

TEST_F(ThemesScreenTest, ChoosingMovesTheSelectedMarkerAndIsStored) {
    Progress(3);
    LoadMap();
    Open(Tab::CHARACTER);
    Ui()->Next();  // the fox
    EXPECT_TRUE(On(Ui()->selectObj));
    Ui()->SelectClicked();
    EXPECT_EQ(BubbleThemeManager::Instance()->charTheme, CharacterTheme::Fox);
    EXPECT_TRUE(On(Ui()->selectedObj));
    // The two markers exclude each other for the shown item: before the press the select button
    // was on, and after it only the chosen marker is.
    EXPECT_FALSE(On(Ui()->selectObj));

    Ui()->TabClicked(Tab::DRAGON);
    EXPECT_EQ(Ui()->tabText->text(), "Dragon");
    Ui()->Next();  // the red dragon, locked below level 20
    EXPECT_TRUE(On(Ui()->lockObj));
    EXPECT_EQ(Ui()->stage->shown, "CharacterUI/Dragons/DragonRed") << "a locked dragon still shows";
    Ui()->Prev();
    // The first Prev went from the red dragon back to the tab's first item, and this one wraps
    // round to the last.
    Ui()->Prev();  // the witch: no unlock level
    // With no unlock level there is no number to add, so the bare word remains.
    EXPECT_EQ(Ui()->lockDesc->Get(), "Level");
}

TEST_F(ThemesScreenTest, BabyBirdsOfferNoChoiceAndAPressIsLogged) {
    Progress(3);
    LoadMap();
    Open(Tab::BABY_BIRD);
    EXPECT_EQ(Ui()->tabText->text(), "Bubble Bird");
    EXPECT_FALSE(On(Ui()->selectObj));
    EXPECT_FALSE(On(Ui()->selectedObj));
    Ui()->SelectClicked();
    // The count must be exactly 1: opening the tab logs nothing of the kind, and the press logs
    // once.
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "Unknown tab: BABY_BIRD pressing select button"), 1);
    EXPECT_EQ(ThemeBrowser::GetName(Tab::NONE), "");
}

TEST_F(ThemesScreenTest, LoadingAnotherSceneClosesTheScreen) {
    Progress(3);
    LoadMap();
    Open(Tab::ANIMALS);
    ThemeUI* ui = Ui();
    // The reference is tested before it is used below, since a raw pointer can't tell whether its
    // object still exists. Only the sceneLoaded event is raised by hand, so the screen is still
    // there to be examined.
    engine::Ref<ThemeUI> ref(ui);
    // The screen is part of the map: it goes with it. What it does on the way is close itself.
    engine::SceneManager::sceneLoaded.Invoke(SceneList::GAME);
    Wait(0.5f);
    ASSERT_TRUE(ref);
    EXPECT_FALSE(ref->IsOpen());
}

}  // namespace
}  // namespace map_test

namespace map_test {
namespace {

/// The theme stage's figure cycles a character's or dragon's own still frames; other items keep their icon.
struct StageCase {
    const char* name;
    Tab tab;
    int steps;  ///< Next presses from the tab's first item
    const char* framesFolder;  ///< empty: the item shows a still icon
};

// GoogleTest finds this by argument lookup and prints the case's name in its messages; without it
// the struct would be shown as raw bytes.
void PrintTo(const StageCase& c, std::ostream* os) { *os << c.name; }

// WithParamInterface is used instead of TestWithParam because the fixture already derives from
// ::testing::Test, and a second Test base would be ambiguous.
class ThemeStageFramesTest : public ThemesScreenTest, public ::testing::WithParamInterface<StageCase> {};

TEST_P(ThemeStageFramesTest, TheFigureCyclesItsThemesFramesOnly) {
    const StageCase& c = GetParam();
    Zorv::ZorvUpdateManager::Instance()->Initialize();
    Progress(3);
    LoadMap();
    Open(c.tab);
    for (int i = 0; i < c.steps; ++i) Ui()->Next();
    // One step runs after the last Next, before the figure's first picture is read.
    host.Step();
    const engine::Image* figure = Ui()->stage->figure.get();
    ASSERT_TRUE(figure->gameObject()->activeInHierarchy());
    // The name is copied, because the same Image is read again later and may hold another sprite
    // by then.
    const std::string first = figure->sprite()->name();
    // The samples lie 1.2 s apart and must fall on different frames. A cycle whose full length
    // divides that evenly, such as 0.6 s, would return to the same frame and fail the last check
    // although the frames do turn.
    Wait(1.2f);
    const std::string later = figure->sprite()->name();
    if (std::string(c.framesFolder).empty()) {
        EXPECT_EQ(later, first) << "a still icon stays";
        // Searching backwards from position 0 can match only at the very start, so npos means
        // "does not begin with" and 0 means "begins with".
        EXPECT_EQ(first.rfind("GameCharacters/", 0), std::string::npos);
        return;
    }
    EXPECT_EQ(first.rfind(c.framesFolder, 0), 0u) << first;
    EXPECT_EQ(later.rfind(c.framesFolder, 0), 0u) << later;
    EXPECT_NE(later, first) << "the frames take turns";
}

// The lambda turns each case's name into the test's suffix, for example ".../Fox". GoogleTest
// requires these suffixes to be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Items, ThemeStageFramesTest,
    ::testing::Values(StageCase{"Fox", Tab::CHARACTER, 1, "GameCharacters/Fox/Images/Normal/"},
                      StageCase{"DragonRed", Tab::DRAGON, 1, "Dragons/DragonRed/Images/Idle/"},
                      StageCase{"BabyBird", Tab::BABY_BIRD, 0, ""}),
    [](const ::testing::TestParamInfo<StageCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace map_test
