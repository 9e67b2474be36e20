// The unlock announcement's texts, figure and closing, and the level help of the game scene.
#include "MapTestSupport.h"
#include "Scripts/Theme/Extensions.h"
#include "ZorvLib/Lib/Localization/TextStrings.h"
#include "Scripts/Map/BirdHelp.h"
#include "Scripts/Map/MapThemeStage.h"
#include "Scripts/Map/UnlockUI.h"
#include "Scripts/SpriteLoader.h"
#include "ZorvLib/Lib/Localization/TableText.h"
#include "ZorvLib/Lib/Localization/ZorvText.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace map_test {
namespace {

// These tests call the announcement screen directly for characters, boosters, animals, dragons and
// baby birds, and read back its title, description and stage. The screen is one shared instance,
// so each new announcement must replace what the last one left, including the booster icon and the
// close action. Waits separate the call from the figure's arrival and Close from the finished
// closing. The second fixture builds a BirdHelp from bare objects without loading a map, and
// checks how its texts and picture follow the level played and the highest level reached.
class UnlockAnnouncementTest : public MapTest {
protected:
    static UnlockUI* Ui() { return UnlockUI::Instance(); }
    static std::string Title() { return Ui()->titleText->Get(); }
    static std::string Description() { return Ui()->descriptionText->Get(); }
    static std::string Figure() { return Ui()->stage->shown; }
};

TEST_F(UnlockAnnouncementTest, ALockedItemIsMetAtItsLevelAndAnUnlockedOneIsNamed) {
    Progress(50);
    LoadMap();
    Ui()->UnlockCharacterTheme(CharacterTheme::Cat, nullptr);
    EXPECT_EQ(Title(), "Cat");
    // While locked, the title names the item and the description gives the level; once unlocked,
    // the name moves to the description and the title reads "Unlocked".
    EXPECT_EQ(Description(), "Meet me at Level 90!");
    EXPECT_EQ(Figure(), "") << "the figure comes with the panel";
    Wait(0.5f);
    EXPECT_EQ(Figure(), "CharacterUI/Players/Cat");
    EXPECT_FALSE(Ui()->boostItem->gameObject()->activeSelf());

    // Progress equal to the unlock level is enough: 90 already counts as unlocked, without passing
    // level 90.
    Progress(90);
    Ui()->UnlockCharacterTheme(CharacterTheme::Cat, nullptr);
    EXPECT_EQ(Title(), "Unlocked") << "the title's own row";
    EXPECT_EQ(Description(), "Cat");
}

TEST_F(UnlockAnnouncementTest, ItemsWithoutAnUnlockLevelReadAsUnlocked) {
    Progress(3);
    LoadMap();
    Ui()->UnlockBoost(BoostType::DoubleScore, nullptr);
    EXPECT_EQ(Title(), Extensions::GetName(BoostType::DoubleScore));
    // A booster without a level shows its own name and description, unlike the dragon below, which
    // gets the "Unlocked" title.
    EXPECT_EQ(Description(), Extensions::GetDescription(BoostType::DoubleScore));
    EXPECT_TRUE(Ui()->boostItem->gameObject()->activeSelf());
    EXPECT_EQ(Ui()->boostItem->sprite()->name(), "Boosters/Icons/DoubleScore");

    // Progress is still 3, below the 7 this booster needs, so its description becomes the level
    // text.
    Ui()->UnlockBoost(BoostType::Magic, nullptr);
    EXPECT_EQ(Description(), "Meet me at Level 7!");

    Ui()->UnlockDragonTheme(DragonTheme::DragonWitch, nullptr);
    EXPECT_EQ(Title(), "Unlocked");
    EXPECT_EQ(Description(), Extensions::GetName(DragonTheme::DragonWitch));
    // The booster announcements above switched this icon on, so a theme shown afterwards has to
    // switch it off again.
    EXPECT_FALSE(Ui()->boostItem->gameObject()->activeSelf());
}

TEST_F(UnlockAnnouncementTest, ClosingRunsTheCloseActionOnceAndAPreviewHasNone) {
    Progress(3);
    LoadMap();
    int closed = 0;
    // The lambda holds a reference to the local counter, so the closing has to finish before the
    // test ends.
    Ui()->UnlockAnimal(Animals::AniBlueBird, [&] { ++closed; });
    // The two spaces after the colon are part of the logged text and must match.
    EXPECT_EQ(log.Count(engine::LogLevel::Info, "UnlockAnimal:  AniBlueBird"), 1);
    Wait(0.3f);
    Ui()->Close();
    Ui()->Close();  // tapped again while it closes
    Wait(0.5f);
    // This third call comes when the screen is already closed, while the second came during the
    // closing. Neither may run the action again.
    Ui()->Close();
    Wait(0.5f);
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(Ui()->IsOpen());
    EXPECT_EQ(Figure(), "") << "closing empties the stage";

    Ui()->ShowDragonMeet(DragonTheme::DragonRed, "Meet the Boss", "Meet me at Level 20!");
    Wait(0.5f);
    EXPECT_EQ(Figure(), "CharacterUI/Dragons/DragonRed");
    Ui()->Close();
    Wait(0.5f);
    // The count stays at 1, which shows that the animal's close action was not kept and run again
    // by the preview's closing.
    EXPECT_EQ(closed, 1);
}

TEST_F(UnlockAnnouncementTest, AnAnnouncementClosesItselfAfterTenSecondsOfRealTime) {
    Progress(3);
    LoadMap();
    int closed = 0;
    Ui()->UnlockBabyBirdTheme(BabyBirdTheme::BirdyOragne, [&] { ++closed; });
    // With scaled time stopped, the screen can close only if its countdown uses unscaled time.
    engine::Time::SetTimeScale(0.0f);
    Wait(9.8f);
    EXPECT_TRUE(Ui()->IsOpen());
    // The two waits bracket the limit: still open at 9.8 s, closed with its action run by 10.4 s.
    Wait(0.6f);
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(Ui()->IsOpen());
    // The time scale is global, so it is put back for whatever runs next. The checks above are
    // EXPECTs, which do not leave the test early, so this line is reached even when one fails.
    engine::Time::SetTimeScale(1.0f);
}

TEST_F(UnlockAnnouncementTest, TheStageLogsAValueWithoutAFigure) {
    Progress(3);
    LoadMap();
    Ui()->stage->Show(Animals::AniObsolete1);
    EXPECT_EQ(Figure(), "");
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "No char found: AniObsolete1"), 1);
}

class BirdHelpTest : public MapTest {
protected:
    // Builds the help with each part it fills: three labels, a stage with its figure, and the
    // blinking icon. All hang under one canvas.
    BirdHelp* MakeHelp() {
        engine::GameObject* canvas = engine::GameObject::Create<engine::RectTransform>("Canvas");
        canvas->AddComponent<engine::Canvas>();
        auto label = [&](const char* name) {
            engine::GameObject* go = engine::GameObject::Create<engine::RectTransform>(name, canvas->transform());
            go->AddComponent<engine::Text>();
            return go->AddComponent<ZorvText>();
        };
        // The last argument leaves the object inactive. The help fills itself when it is
        // activated, so its fields must be set before that happens.
        engine::GameObject* go = engine::GameObject::Create<engine::RectTransform>("BirdHelp", canvas->transform(), false);
        auto* help = go->AddComponent<BirdHelp>();
        help->t1 = label("T1");
        help->t2 = label("T2");
        help->heading = label("Heading");
        engine::GameObject* figure = engine::GameObject::Create<engine::RectTransform>("Figure", canvas->transform());
        auto* stage = figure->AddComponent<MapThemeStage>();
        stage->figure = figure->AddComponent<engine::Image>();
        help->stage = stage;
        engine::GameObject* icon = engine::GameObject::Create<engine::RectTransform>("Icon", canvas->transform());
        help->blinker = icon->AddComponent<engine::Image>();
        return help;
    }
};

TEST_F(BirdHelpTest, TheNewestLevelIntroducesItsBirdOrBoosterAndOtherwiseGivesTheHint) {
    // No map is loaded here, so the texts, the unlock data and the sprites are set up by hand
    // before the help asks for them.
    TextStrings::Instance();
    UnlockManager::Instance()->Initialize();
    engine::GameObject::Create("Sprites")->AddComponent<SpriteLoader>()->LoadDefaultLooks();
    BirdHelp* help = MakeHelp();

    Progress(25);
    GlobalData::SetCurrentLevel(25);
    help->gameObject()->SetActive(true);
    EXPECT_EQ(help->stage->shown, "Icons/BabyBirds/BirdyOragne");
    EXPECT_EQ(help->t1->Get(), "Free trapped cute friends!");
    EXPECT_EQ(help->heading->Get(), Extensions::GetName(BabyBirdTheme::BirdyOragne));

    Progress(30);  // level 25 replayed: no longer the newest
    // Switching off first is what makes the next activation a real one; the help is already
    // active, and setting it active again would not refill it.
    help->gameObject()->SetActive(false);
    help->gameObject()->SetActive(true);
    EXPECT_EQ(help->t1->Get(), "Rescue trapped cute friends!");
    EXPECT_EQ(help->t2->Get(), "Match 3 or more bubbles of same color to burst");
    // The hint's bird may be any of three, so the test accepts each of them, and the copy makes
    // all comparisons look at the same one.
    const std::string bird = help->stage->shown;
    EXPECT_TRUE(bird == "Icons/BabyBirds/BirdyPink" || bird == "Icons/BabyBirds/BirdyLightGreen" ||
                bird == "Icons/BabyBirds/BirdyPurple")
        << bird;

    Progress(6);
    // Fill is called with the level directly, because the current level in GlobalData is still 25
    // from the first part.
    help->Fill(6);
    EXPECT_TRUE(help->blinker->gameObject()->activeSelf());
    EXPECT_EQ(help->blinker->sprite()->name(), "Boosters/Icons/Bomb");
    EXPECT_EQ(help->t1->Get(), Extensions::GetDescription(BoostType::Bomb));
    EXPECT_EQ(help->t2->Get(), "");

    Progress(20);
    help->Fill(20);
    EXPECT_EQ(help->stage->shown, "CharacterUI/Dragons/DragonRed");
    EXPECT_EQ(help->t1->Get(), "Time to battle with the boss");
}

}  // namespace
}  // namespace map_test
