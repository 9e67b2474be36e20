// The small map widgets: the event-button rows, the star counter, the what's-next button and the decorations.
#include "MapTestSupport.h"
#include "Scripts/Map/DisableAnimator.h"
#include "Scripts/Map/MapEventButton.h"
#include "Scripts/Map/MapEventButtonHandler.h"
#include "Scripts/Map/ParallaxScrolling.h"
#include "Scripts/Map/SetMapIconScale.h"
#include "Scripts/Map/TotalStarButton.h"
#include "Scripts/Map/TotalStarsCounter.h"
#include "Scripts/Map/UnlockUI.h"
#include "Scripts/Map/WhatsNextButton.h"
#include "ZorvLib/Core/ZorvUpdateManager.h"
#include "ZorvLib/Lib/Localization/TableText.h"
#include "ZorvLib/Lib/UI/DragDrop/Dialogs/ZorvDialogUI.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace map_test {
namespace {

// Stands in for a real event button and counts how often the update reaches it.
class TickingButton : public MapEventButton {
public:
    int ticks = 0;
    void ZorvUpdate() override { ++ticks; }
};

class MapWidgetsTest : public MapTest {
protected:
    // The row is set after AddComponent but before the caller passes the button to ShowBtn, which
    // is given no row of its own and can only learn it from the button.
    TickingButton* EventButton(EventButtonType row) {
        engine::GameObject* go = engine::GameObject::Create("EventButton");
        go->AddComponent<engine::Button>();
        auto* button = go->AddComponent<TickingButton>();
        button->EventButtonType = row;
        return button;
    }
    static WhatsNextButton* Next() { return engine::FindObjectOfType<WhatsNextButton>(); }
    // Dereferences the button unchecked, so the map has to be loaded first.
    static std::string NextIcon() { return Next()->icon->sprite()->name(); }
    static std::string DescriptionShown() { return UnlockUI::Instance()->descriptionText->Get(); }
    static std::string TitleShown() { return UnlockUI::Instance()->titleText->Get(); }
};

TEST_F(MapWidgetsTest, EventRowsListButtonsOnceAndMakeRoom) {
    // This test builds its rows by hand and never loads the map, so it initializes the update
    // manager itself.
    Zorv::ZorvUpdateManager::Instance()->Initialize();
    // The trailing underscore keeps this object apart from the fixture's host, which steps the
    // frames further down.
    engine::GameObject* host_ = engine::GameObject::Create("Rows");
    auto* rows = host_->AddComponent<MapEventButtonHandler>();
    engine::GameObject* lowLeft = engine::GameObject::Create("LowLeft");
    engine::GameObject* lowRight = engine::GameObject::Create("LowRight");
    // Created inactive, so finding it active below shows that the handler switched it on.
    engine::GameObject* promo = engine::GameObject::Create("Promo", nullptr, false);
    rows->lowPriorityBtnLeft = lowLeft;
    rows->lowPriorityBtnRight = lowRight;
    rows->crosspromoObj = promo;

    TickingButton* first = EventButton(EventButtonType::Left);
    rows->ShowBtn(first, nullptr);
    // Showing the same button twice must leave one entry, hence the count of 1.
    rows->ShowBtn(first, nullptr);
    EXPECT_EQ(rows->LeftBtnCount(), 1);
    EXPECT_TRUE(promo->activeSelf()) << "the right row has room";
    // One button is already listed, so three more make 4, and by then the low-priority entry has
    // to be gone.
    for (int i = 0; i < 3; ++i) rows->ShowBtn(EventButton(EventButtonType::Left), nullptr);
    EXPECT_EQ(rows->LeftBtnCount(), 4);
    EXPECT_FALSE(lowLeft->activeSelf()) << "a full row drops its low-priority entry";
    // Back to 3 entries, yet the low-priority object stays off: hiding a button does not undo what
    // the full row did.
    rows->HideBtn(first, nullptr);
    EXPECT_EQ(rows->LeftBtnCount(), 3);
    EXPECT_FALSE(lowLeft->activeSelf()) << "and never brings it back";

    for (int i = 0; i < 4; ++i) rows->ShowBtn(EventButton(EventButtonType::Right), nullptr);
    EXPECT_FALSE(lowRight->activeSelf());
    // Four right-hand buttons were shown above, and the count read after this call is 5.
    rows->UpdateIapButton();
    EXPECT_EQ(rows->RightBtnCount(), 5);

    // Each button ticks once a second of real time while it is active.
    host.Step();
    // Ticks fall at about 0, 1 and 2 s, which makes 3. The extra 0.05 s keeps the third one clear
    // of the edge.
    Wait(2.05f);
    EXPECT_EQ(first->ticks, 3) << "at once, then every second";
    first->gameObject()->SetActive(false);
    // Longer than one interval, so a button that still ticked while inactive would reach 4.
    Wait(1.1f);
    EXPECT_EQ(first->ticks, 3);
}

TEST_F(MapWidgetsTest, TheStarCounterCountsTheHighestLevelInFull) {
    Progress(10, 3);
    LoadMap();
    auto* counter = engine::FindObjectOfType<TotalStarsCounter>();
    ASSERT_NE(counter, nullptr);
    // Progress(10, 3) gives three stars to levels 1 to 9, so 9 * 3 = 27. Level 10 is open without
    // stars but still counts as a level, which makes the maximum 10 * 3 = 30.
    EXPECT_EQ(counter->totalStars, 27);
    EXPECT_EQ(counter->totalLevels, 10);
    EXPECT_EQ(counter->Get(), "27/30");
}

TEST_F(MapWidgetsTest, TheStarDialogCountsOnlyTheLevelsWithStars) {
    // Levels 1 .. 9 passed with three stars, then level 4's score forgotten; level 10 is open but unplayed.
    Progress(10, 3);
    LevelPlayerPrefs::DeleteScore(4);
    LoadMap();
    auto* button = engine::FindObjectOfType<TotalStarButton>();
    ASSERT_NE(button, nullptr);
    button->FireClick();
    Wait(0.5f);
    const auto dialogs = engine::FindObjectsOfType<ZorvDialogUI>();
    ASSERT_EQ(dialogs.size(), 1u);
    EXPECT_EQ(dialogs[0]->titleText->text(), "Earned Stars");
    // Nine passed levels less the forgotten one leave 8; the counter's total of 10 is not used
    // here. Only this part of the sentence is compared, and a failure prints all of it.
    EXPECT_NE(dialogs[0]->mainText->text().find(" in 8 levels."), std::string::npos) << dialogs[0]->mainText->text();
}

TEST_F(MapWidgetsTest, WhatsNextShowsTheCatBeforeLevel90) {
    Progress(89, 0);
    LoadMap();
    EXPECT_EQ(Next()->nextLevel, 90);
    EXPECT_EQ(NextIcon(), "Icons/Characters/Cat");
    // Set by hand, without a level, just to see the click clear it.
    LevelSelectController::needShowPlayDialog = true;
    Next()->FireClick();
    EXPECT_FALSE(LevelSelectController::needShowPlayDialog) << "the tap cancels a queued play dialog";
    EXPECT_TRUE(UnlockUI::Instance()->IsOpen());
    EXPECT_EQ(TitleShown(), "Cat");
    EXPECT_EQ(DescriptionShown(), "Meet me at Level 90!");
}

// Level 20 offers both a dragon to unlock and a boss to meet, and the button has to choose one.
// Compare level 180 below, where the title is the boss's.
TEST_F(MapWidgetsTest, WhatsNextPrefersTheDragonUnlockOverTheBossMeeting) {
    Progress(19, 0);
    LoadMap();
    EXPECT_EQ(Next()->nextLevel, 20);
    EXPECT_EQ(NextIcon(), "Icons/Dragons/DragonRed");
    Next()->FireClick();
    EXPECT_EQ(DescriptionShown(), "Meet me at Level 20!");
}

TEST_F(MapWidgetsTest, WhatsNextMeetsTheBossOfALaterDragonLevel) {
    Progress(170, 0);
    LoadMap();
    EXPECT_EQ(Next()->nextLevel, 180);
    EXPECT_EQ(NextIcon(), "Icons/Dragons/DragonRed") << "180 answers as 80, which answers as 20";
    Next()->FireClick();
    EXPECT_EQ(TitleShown(), "Meet the Boss");
    EXPECT_EQ(DescriptionShown(), "Meet me at Level 180!");
    // The same panel also announces real unlocks, where onClose lets the marker's walk begin. A
    // preview must leave it empty so that closing it starts nothing.
    EXPECT_FALSE(UnlockUI::Instance()->onClose) << "a preview has no close action";
}

TEST_F(MapWidgetsTest, WhatsNextWithEveryLevelOpenShowsTheAllLevelsCompletedDialog) {
    Progress(20000, 0);
    LoadMap();
    // 0 means that no further level has anything to show; the click then opens a dialog instead of
    // the unlock panel.
    EXPECT_EQ(Next()->nextLevel, 0);
    Next()->FireClick();
    Wait(0.5f);
    const auto dialogs = engine::FindObjectsOfType<ZorvDialogUI>();
    ASSERT_EQ(dialogs.size(), 1u);
    EXPECT_EQ(dialogs[0]->titleText->text(), "Thank you");
}

TEST_F(MapWidgetsTest, ParallaxLayersWrapSidewaysOrStopAtTheirLimits) {
    engine::Canvas* canvas = engine::GameObject::Create<engine::RectTransform>("Canvas")->AddComponent<engine::Canvas>();
    auto* rect = engine::RectTransform::Of(engine::GameObject::Create<engine::RectTransform>("Layer", canvas->transform()));
    auto* layer = rect->gameObject()->AddComponent<ParallaxScrolling>();
    layer->VerticalParallax = true;
    layer->Velocity = {60.0f, 0.0f};  // one unit a frame
    // With VerticalParallax on, this limit bounds x, not y. From x = 2 the first frame reaches 3,
    // which is still inside; the second would reach 4 and is put at -3 exactly, with no overshoot
    // carried over.
    layer->VerticalLimit = {-3.0f, 3.0f};
    rect->SetAnchoredPosition({2.0f, 7.0f});
    host.Step();  // started and moved in the same frame
    EXPECT_NEAR(rect->anchoredPosition().x, 3.0f, 1e-4f);
    host.Step();
    EXPECT_NEAR(rect->anchoredPosition().x, -3.0f, 1e-4f) << "out on the right, in on the left";
    EXPECT_NEAR(rect->anchoredPosition().y, 7.0f, 1e-4f);
    layer->Velocity = {-60.0f, 0.0f};
    // From -3 the step would lead to -4, past the lower limit, so x lands on 3.
    host.Step();
    EXPECT_NEAR(rect->anchoredPosition().x, 3.0f, 1e-4f) << "and the other way round";

    layer->VerticalParallax = false;
    layer->Velocity = {0.0f, 120.0f};
    // In this mode the limit bounds y and stops the layer instead of wrapping it. At 2 units a
    // frame y goes from 7 to 9, then would reach 11 and is held at 10 through the third frame. The
    // x value stays where the wrapping left it.
    layer->HorizontalLimit = {-1.0f, 10.0f};
    host.Step(3);
    EXPECT_NEAR(rect->anchoredPosition().y, 10.0f, 1e-4f);
    EXPECT_NEAR(rect->anchoredPosition().x, 3.0f, 1e-4f);
}

TEST_F(MapWidgetsTest, MapIconsShrinkForALoggedInPlayerUntilEnabledAgain) {
    engine::GameObject* go = engine::GameObject::Create("Icon");
    auto* icon = go->AddComponent<SetMapIconScale>();
    // No frame has run yet, so the scale must already be applied when the component is added.
    EXPECT_NEAR(go->transform()->localScale().x, SetMapIconScale::NON_FB_SCALE, 1e-6f);
    ASSERT_TRUE(testsupport::SandboxSocialLogin(host));
    EXPECT_NEAR(go->transform()->localScale().x, SetMapIconScale::FB_SCALE, 1e-6f);
    EXPECT_NEAR(go->transform()->localPosition().y, SetMapIconScale::FB_OFFSET, 1e-6f);
    FacebookManager::Instance()->Logout();
    EXPECT_NEAR(go->transform()->localScale().x, SetMapIconScale::FB_SCALE, 1e-6f) << "logging out checks nothing";
    // Enabling is what reads the login state again, so after the logout the icon returns to its
    // first scale and offset only through this off-and-on.
    icon->SetEnabled(false);
    icon->SetEnabled(true);
    EXPECT_NEAR(go->transform()->localScale().x, SetMapIconScale::NON_FB_SCALE, 1e-6f);
    EXPECT_NEAR(go->transform()->localPosition().y, SetMapIconScale::NON_FB_OFFSET, 1e-6f);
}

TEST_F(MapWidgetsTest, DisableAnimatorEventsRemoveTheirObjectLater) {
    engine::GameObject* go = engine::GameObject::Create("Decor");
    // The raw pointer would dangle once the object is destroyed, whereas the Ref then tests false,
    // so it is the one to check.
    engine::Ref<engine::GameObject> ref(go);
    auto* events = go->AddComponent<DisableAnimator>();
    host.Step();
    events->disableAnimator();  // nothing to stop: no failure
    events->Suicide();
    // The two waits bracket the delay: the object still exists about 0.05 s after Suicide and is
    // gone by about 0.15 s.
    Wait(0.05f);
    EXPECT_TRUE(ref);
    Wait(0.1f);
    EXPECT_FALSE(ref);

    engine::GameObject* other = engine::GameObject::Create("Decor");
    engine::Ref<engine::GameObject> otherRef(other);
    // The delay varies here, so the checks only bound it: still there after about 0.05 s, gone
    // after about 0.95 s.
    other->AddComponent<DisableAnimator>()->SuicideRandom();
    Wait(0.05f);
    EXPECT_TRUE(otherRef);
    Wait(0.9f);
    EXPECT_FALSE(otherRef);
}

}  // namespace
}  // namespace map_test
