// The play dialog and Play: a life is spent and flies before the game scene loads; without lives the life shop
// opens instead. Also the dialog's queue, its blockers, and the camera's limits.
#include "MapTestSupport.h"
#include "Orbline/Scripts/Gameplay/Scene/GameSceneController.h"
#include "Scripts/BoostButton.h"
#include "Scripts/BoostDialogUI.h"
#include "Scripts/BoostManager.h"
#include "Scripts/Shop/BuyLifeUI.h"
#include "Scripts/Shop/PopupCanvas.h"
#include "ZorvLib/Core/ZorvUpdateManager.h"
#include "ZorvLib/Lib/Localization/TextStrings.h"
#include "ZorvLib/Lib/UI/DragDrop/Dialogs/ZorvDialogUI.h"
#include "engine/ui/Text.h"

namespace map_test {
namespace {

// Drives the map from a request for the play dialog to the game scene, and through the ways that
// stop short of it. ShowPlayDialog only queues a level in static fields; the loaded map opens the
// dialog in a later frame, once no blocker holds it back. PlayGame then runs over several frames,
// so the tests step the host and look at the state between its stages. Lives, booster stock and
// queue are shared state, which each test sets up before it acts. The last tests cover the camera
// limits, the end of the map and the lives counter.
class MapPlayTest : public MapTest {
protected:
    // Needs a loaded map, since the wait asks Map() in each frame. The further 0.4 s let the
    // opening tween finish, so that buttons stand still before they are tapped. A failed ASSERT
    // leaves only this helper, and the calling test goes on.
    void OpenDialog(int level) {
        LevelSelectController::ShowPlayDialog(level);
        ASSERT_TRUE(WaitUntil([] { return Map()->IsPlayDialogOpen(); }, 1.0f));
        Wait(0.4f);
    }
};

TEST_F(MapPlayTest, ShowPlayDialogClampsTheLevelAndTakesItsStars) {
    Progress(30, 2);
    // Pairs of the level asked for and the level queued: 0 and -5 rise to 1, 7 stays, and 25000
    // falls to the last level, 20000.
    const std::pair<int, int> levels[] = {{0, 1}, {-5, 1}, {7, 7}, {25000, 20000}};
    for (auto [asked, queued] : levels) {
        LevelSelectController::ShowPlayDialog(asked);
        EXPECT_EQ(LevelSelectController::QueuedLevel, queued) << asked;
        EXPECT_TRUE(LevelSelectController::needShowPlayDialog);
    }
    // The loop ended on level 20000, which has no score, so level 7 is asked for again; Progress
    // gave it two stars.
    LevelSelectController::ShowPlayDialog(7);
    EXPECT_EQ(LevelSelectController::QueuedStar, 2);
}

TEST_F(MapPlayTest, PlaySpendsALifeFliesItAndLoadsTheGameScene) {
    // Level 9 is open but not passed, so level 8 is the highest one with a score, and its three
    // stars should all be lit.
    Progress(9, 3);
    LoadMap();
    const int lives = ItemManager::Lifes;
    ASSERT_GT(lives, 0);
    // Cleared first, so that a true value later can only come from this Play.
    GameSceneController::attemptCostALife = false;
    OpenDialog(8);
    EXPECT_EQ(Map()->LevelText->text(), "008");
    EXPECT_EQ(Map()->highScoreText->text(), std::to_string(LevelPlayerPrefs::GetScore(8)));
    for (const auto& star : Map()->HighestStars) EXPECT_TRUE(star->activeSelf());

    Map()->PlayGame();
    EXPECT_TRUE(Map()->PlayButtonLayover->activeSelf()) << "taps are blocked while Play runs";
    // Nine frames: enough for the life to be spent and its icon to take off, but too short for the
    // scene to change.
    Wait(0.15f);
    EXPECT_EQ(GlobalData::GetCurrentLevel(), 8);
    EXPECT_EQ(ItemManager::Lifes, lives - 1);
    EXPECT_TRUE(GameSceneController::attemptCostALife) << "the level knows its attempt cost a life";
    EXPECT_NE(engine::GameObject::Find("LifeIcon(Clone)"), nullptr) << "the life flies to the counter";
    EXPECT_EQ(engine::SceneManager::ActiveSceneIndex(), SceneList::MAP);
    ASSERT_TRUE(WaitUntil([] { return engine::SceneManager::ActiveSceneIndex() == SceneList::GAME; }, 2.0f));
    // The time runs from the map's load, not from PlayGame, so it includes opening the dialog. The
    // stages add up to 1.4 s, and anything from 0.9 to 1.9 s passes.
    EXPECT_NEAR(SinceLoad(), 0.1f + 0.8f + 0.4f + 0.1f, 0.5f);
    // The controller goes away with the map scene, so nothing after the change may rely on Map().
    EXPECT_FALSE(LevelSelectController::HasInstance());
}

TEST_F(MapPlayTest, ThePlayDialogPicksBoostersForTheLevelAndOpensTheBuyPanelForNone) {
    Progress(60);
    LoadMap();
    BoostManager* stock = BoostManager::Instance();
    (*stock->boostPurchased)[BoostType::Arrow] = 1;
    (*stock->boostPurchased)[BoostType::PlusBalls] = 0;
    // The counts were written straight into the stock, so the event is raised by hand to tell the
    // buttons about them.
    BoostManager::BoostChanged.Invoke();
    OpenDialog(59);
    const auto button = [](const char* kind) {
        engine::GameObject* go = engine::GameObject::Find(std::string("MapUI/PlayMenu/Panel/Boosters/Boost") + kind);
        return go != nullptr ? go->GetComponent<BoostButton>() : nullptr;
    };
    // Taps the middle of the button through real input, so the press has to reach it through
    // whatever lies on top. The kind must name a button that exists.
    const auto tap = [&](const char* kind) {
        const engine::Rect r = engine::RectTransform::Of(button(kind)->gameObject())->WorldRect();
        input.Tap({r.x + r.width / 2.0f, r.y + r.height / 2.0f});
        Wait(0.1f);
    };
    ASSERT_NE(button("Arrow"), nullptr);
    EXPECT_FALSE(button("Arrow")->ShowsLock());
    EXPECT_TRUE(button("DoubleScore")->ShowsLock()) << "double score never unlocks";
    EXPECT_EQ(button("Arrow")->ShownCount(), "1");
    Screenshot("map-play-dialog-boosters");

    tap("Arrow");
    EXPECT_TRUE(stock->IsPreLevelBoostActivated(BoostType::Arrow));
    EXPECT_EQ(stock->GetBoostCount(BoostType::Arrow), 0) << "taken from the stock when picked";
    EXPECT_TRUE(button("Arrow")->ShowsPicked());
    EXPECT_EQ(button("Arrow")->ShownCount(), "") << "the mark stands in for the badge";
    Wait(1.5f);  // the button's tap guard
    tap("Arrow");
    EXPECT_FALSE(stock->IsPreLevelBoostActivated(BoostType::Arrow));
    EXPECT_EQ(stock->GetBoostCount(BoostType::Arrow), 1) << "given back";

    tap("PlusBalls");
    Wait(0.4f);
    EXPECT_TRUE(BoostDialogUI::Instance()->IsPanelOpen()) << "none held: the buy panel";
    // A pick without stock must not count as one, or the level would begin with a booster that was
    // never taken from the stock.
    EXPECT_FALSE(stock->IsPreLevelBoostActivated(BoostType::PlusBalls));
}

TEST_F(MapPlayTest, PlayWithNoLivesOpensTheLifeShopAndSpendsNothing) {
    Progress(4);
    // The manager is created before the lives are set to 0, so that whatever its creation does to
    // the count is already over.
    ItemManager::Instance();
    ItemManager::Lifes = 0;
    LoadMap();
    OpenDialog(3);
    Map()->PlayGame();
    Wait(0.15f);
    ASSERT_TRUE(PopupCanvas::HasInstance());
    ASSERT_NE(engine::FindObjectOfType<BuyLifeUI>(), nullptr) << "the life shop is open";
    EXPECT_EQ(ItemManager::Lifes, 0);
    // Play looks at the count before it spends; trying to spend first would leave this line in the
    // log.
    EXPECT_EQ(log.Count("Cannot spend life,no life"), 0);
    EXPECT_TRUE(Map()->PlayButtonLayover->activeSelf());
    Wait(0.35f);
    EXPECT_FALSE(Map()->PlayButtonLayover->activeSelf()) << "the block goes 0.3 s later";
    // A Play with lives would have changed the scene well within this time, so still being on the
    // map shows that none was started.
    Wait(2.0f);
    EXPECT_EQ(engine::SceneManager::ActiveSceneIndex(), SceneList::MAP);

    // An installed life shop takes the place of the popup canvas's.
    PopupCanvas::Instance()->lifeShop->gameObject()->SetActive(false);
    int opened = 0;
    // The hook is static but refers to a local counter, so it must not be called once the test has
    // returned.
    LevelSelectController::openLifeShop = [&] { ++opened; };
    Map()->PlayGame();
    Wait(0.2f);
    EXPECT_EQ(opened, 1);
    // The popup's shop was hidden above, so finding none shows that Play called the hook instead
    // of opening both.
    EXPECT_EQ(engine::FindObjectOfType<BuyLifeUI>(), nullptr);
}

TEST_F(MapPlayTest, ClosingTheDialogDeactivatesItAfterItsTween) {
    Progress(4);
    LoadMap();
    OpenDialog(2);
    Map()->ClosePlayDialog();
    EXPECT_TRUE(Map()->IsPlayDialogOpen());
    Wait(0.4f);
    EXPECT_FALSE(Map()->IsPlayDialogOpen());
}

TEST_F(MapPlayTest, AScreenOnTopHoldsTheQueuedDialogBackUntilItIsGone) {
    Progress(4);
    LoadMap();
    bool busy = true;
    // The blocker is asked again in later frames, so changing the flag is enough to release the
    // dialog.
    LevelSelectController::playDialogBlockers.push_back([&] { return busy; });
    LevelSelectController::ShowPlayDialog(2);
    Wait(0.5f);
    EXPECT_FALSE(Map()->IsPlayDialogOpen());
    // The request is kept and not dropped, so nobody has to ask a second time.
    EXPECT_TRUE(LevelSelectController::needShowPlayDialog);
    busy = false;
    Wait(0.1f);
    EXPECT_TRUE(Map()->IsPlayDialogOpen());
}

TEST_F(MapPlayTest, TheScrollerStaysWithinTheCameraLimits) {
    Progress(30);
    LoadMap();
    TouchScroller* scroller = Map()->myScroller.get();
    ASSERT_NE(scroller, nullptr);
    // Scroll positions are in pixels, 100 to a world unit: a camera limit of 12.5 is a position of
    // 1250. Sideways scroll goes back to 0, as the map moves only up and down.
    scroller->scrollPosition = {250.0f, 1e6f};
    host.Step();
    EXPECT_EQ(scroller->scrollPosition.x, 0.0f);
    EXPECT_NEAR(scroller->scrollPosition.y, LevelSelectController::maxCam * 100.0f, 1e-2f);
    EXPECT_NEAR(CameraY(), LevelSelectController::maxCam, 1e-4f);
    // Level 30 lies in the region of levels 21 to 40, and the limit comes from that region's last
    // level, not from the highest unlocked one.
    EXPECT_NEAR(LevelSelectController::maxCam, HolderPosition(40).y + Map()->maxCamDelta, 1e-4f);
    scroller->scrollPosition = {0.0f, -1e6f};
    host.Step();
    EXPECT_NEAR(CameraY(), LevelSelectController::minCam, 1e-4f);
    EXPECT_NEAR(scroller->scrollSpeedFactor, 40.0f / 1000.0f + 1.0f, 1e-5f);

    // A drag moves the map with the finger.
    Map()->MoveCam(HolderPosition(20).y);
    host.Step();
    const float before = CameraY();
    // A finger path of 200 pixels is about 2 world units; asking for more than 1 leaves room for
    // the start of the drag.
    input.Drag({270.0f, 300.0f}, {270.0f, 500.0f}, 10);
    host.Step();
    EXPECT_LT(CameraY(), before - 1.0f) << "dragging up shows the levels below";
}

TEST_F(MapPlayTest, WinningTheLastLevelShowsTheAllLevelsCompletedDialogOnce) {
    Progress(20000, 0);
    Win(19999);
    // Has to follow Win, which clears the flag for level 19999 because 20000 does not exceed
    // MAXLEVEL.
    LevelSelectController::needShowLevelsComplete = true;  // as a win of level 20000 leaves it
    LevelSelectController::NewUnlockedLevel = 20000;
    LoadMap();
    // The first frame uses the flag up, so loading the map again would not bring the dialog back.
    EXPECT_FALSE(LevelSelectController::needShowLevelsComplete);
    Wait(0.5f);
    const auto dialogs = engine::FindObjectsOfType<ZorvDialogUI>();
    ASSERT_EQ(dialogs.size(), 1u);
    EXPECT_EQ(dialogs[0]->titleText->text(), "Thank you");
    EXPECT_EQ(LevelSelectController::NewUnlockedLevel == 20000 || LevelSelectController::LastVisit == 20000, true);
    EXPECT_NEAR(LevelSelectController::maxCam, HolderPosition(20000).y + Map()->maxCamDelta + Map()->ComingSoonGap,
                1e-3f);
}

TEST_F(MapPlayTest, TheLivesCounterBringsLivesBackWhileTheMapIsShown) {
    Progress(4);
    Zorv::ZorvUpdateManager::Instance()->Initialize();
    TextStrings::Instance()->Initialize("EN");
    ItemManager::Instance()->SpendLife(4);
    LoadMap();
    Wait(0.6f);
    auto text = [](const char* path) {
        engine::GameObject* go = engine::GameObject::Find(std::string("MapUI/Lives/") + path);
        return go != nullptr ? go->GetComponent<engine::Text>()->text() : std::string("<none>");
    };
    EXPECT_EQ(text("Count"), "0");
    EXPECT_EQ(text("Timer"), "16:00");
    // A life takes 16 minutes, or 960 s. After 961 s one is back, and the timer reads 16:00 and
    // not 15:59: the next wait starts when the life is given.
    engine::Clock::Advance(std::chrono::seconds(961));
    Wait(0.6f);
    EXPECT_EQ(ItemManager::Lifes, 1);
    EXPECT_EQ(text("Count"), "1");
    EXPECT_EQ(text("Timer"), "16:00");
    // Three waits pass in one jump, and a single refresh has to give all three lives: 1 + 3 = 4,
    // which is full.
    engine::Clock::Advance(std::chrono::seconds(3 * 960));
    Wait(0.6f);
    EXPECT_EQ(text("Count"), "4");
    EXPECT_EQ(text("Timer"), "Full");
}

}  // namespace
}  // namespace map_test
