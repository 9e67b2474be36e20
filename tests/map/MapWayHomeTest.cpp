// The way home from the map: the home button under the lives, and the back key, which closes whatever panel is
// open over the map and, on the bare map, leads home as the home button does.
#include "MapTestSupport.h"
#include "Scripts/Home/HomeCanvas.h"
#include "Scripts/Home/MenuLevelButton.h"
#include "Scripts/Shop/BuyLifeUI.h"
#include "Scripts/Shop/PopupCanvas.h"
#include "Scripts/Map/ThemeUI.h"
#include "Scripts/Map/TotalStarButton.h"
#include "Scripts/Map/UnlockUI.h"
#include "ZorvLib/Lib/Tween/PlaneTweener.h"
#include "ZorvLib/Lib/UI/DragDrop/Dialogs/ZorvDialogUI.h"

namespace map_test {
namespace {

/// A panel of the map: how a player opens it and whether it is up.
struct MapPanel {
    // Doubles as the suffix of the generated test's name, so each entry needs its own name made of
    // letters, digits or underscores only.
    const char* name;
    std::function<void()> open;
    std::function<bool()> isOpen;
};

// GoogleTest finds this overload by argument-dependent lookup, so it has to stay in the namespace
// of MapPanel. Without it a failing case would print the struct as raw bytes.
void PrintTo(const MapPanel& panel, std::ostream* os) { *os << panel.name; }

// Any active ZorvDialogUI counts, whatever it says. That is enough here because each test case
// opens a single panel on a fresh map.
bool StarDialogOpen() {
    for (ZorvDialogUI* dialog : engine::FindObjectsOfType<ZorvDialogUI>()) {
        if (dialog->gameObject()->activeInHierarchy()) return true;
    }
    return false;
}

// The list is built while GoogleTest registers the tests, before any scene exists. So the lambdas
// look up their singletons and objects only when called, and nothing may be fetched here in
// advance.
std::vector<MapPanel> Panels() {
    return {
        {"PlayDialog", [] { LevelSelectController::ShowPlayDialog(3); },
         [] { return LevelSelectController::Instance()->PlayMenuUI->gameObject()->activeSelf(); }},
        {"Announcement", [] { UnlockUI::Instance()->UnlockCharacterTheme(CharacterTheme::Cat, nullptr); },
         [] { return UnlockUI::Instance()->IsOpen(); }},
        {"Themes", [] { ThemeUI::Instance()->ShowTheme(ThemeBrowser::TabType::CHARACTER); },
         [] { return ThemeUI::Instance()->IsOpen(); }},
        {"LifeShop", [] { PopupCanvas::Show(PopupCanvas::PopupType::LIFE_SHOP); },
         [] { return engine::FindObjectOfType<BuyLifeUI>() != nullptr; }},
        {"StarDialog", [] { engine::FindObjectOfType<TotalStarButton>()->FireClick(); }, &StarDialogOpen},
    };
}

class MapWayHomeTest : public MapTest {
protected:
    static int Scene() { return engine::SceneManager::ActiveSceneIndex(); }
    // Waits for the canvas as well as the scene index, so an active home scene without its content
    // does not pass. Returns false after 5 s.
    bool GoneHome() {
        return WaitUntil([] { return Scene() == SceneList::HOME && engine::FindObjectOfType<HomeCanvas>() != nullptr; }, 5.0f);
    }
    /// One back-key press, then long enough for the stack's block to pass.
    void Back() {
        input.Back();
        Wait(0.8f);
    }
};

TEST_F(MapWayHomeTest, TheHomeButtonTakesThePlayerHome) {
    Progress(5, 1);
    LoadMap();
    Wait(0.8f);
    auto* home = engine::FindObjectOfType<MenuLevelButton>();
    ASSERT_NE(home, nullptr) << "the map carries the way home";
    const engine::Vec3 at = home->transform()->position();
    // The tap goes in through the input at the button's position instead of calling FireClick, so
    // a covered or misplaced button fails the test.
    input.Tap({at.x, at.y});
    EXPECT_TRUE(GoneHome());
}

TEST_F(MapWayHomeTest, TheBackKeyOnTheBareMapGoesHome) {
    Progress(5, 1);
    LoadMap();
    Wait(0.8f);
    Back();
    EXPECT_TRUE(GoneHome());
}

TEST_F(MapWayHomeTest, WhilePlayRunsTheBackKeyIsSwallowed) {
    Progress(5, 1);
    LoadMap();
    LevelSelectController::ShowPlayDialog(3);
    Wait(1.0f);
    Map()->PlayGame();
    host.Step();
    // Sent directly, one frame after PlayGame, while the change of scene is still under way. Going
    // home instead would never reach GAME and would run out the 5 s.
    input.Back();
    EXPECT_TRUE(WaitUntil([] { return Scene() == SceneList::GAME; }, 5.0f)) << "Play goes on into the level";
}

// A separate fixture, because a value-parameterized one cannot serve the plain TEST_F cases above.
class MapPanelBackKeyTest : public MapWayHomeTest, public ::testing::WithParamInterface<MapPanel> {};

TEST_P(MapPanelBackKeyTest, TheBackKeyClosesThePanelAndOnlyThen) {
    Progress(12, 2);
    LoadMap();
    Wait(0.8f);
    GetParam().open();
    Wait(1.0f);
    // Stops here if the panel never came up: the first back press would then act on the bare map
    // and prove nothing about closing.
    ASSERT_TRUE(GetParam().isOpen());
    Back();
    EXPECT_FALSE(GetParam().isOpen()) << "the first press closes the panel";
    EXPECT_EQ(Scene(), SceneList::MAP) << "and stays on the map";
    Back();
    EXPECT_TRUE(GoneHome()) << "the next press, on the bare map, goes home";
}

INSTANTIATE_TEST_SUITE_P(Panels, MapPanelBackKeyTest, ::testing::ValuesIn(Panels()),
                         [](const ::testing::TestParamInfo<MapPanel>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace map_test
