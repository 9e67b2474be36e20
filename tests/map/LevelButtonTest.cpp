// Level buttons: their looks (locked, unlocked, current, treasure box, special-level effects), taps on the world
// map, and the friends standing above them.
#include <algorithm>
#include <cmath>

#include "MapTestSupport.h"
#include "Orbline/Scripts/SceneScript/Map/LevelButtonParent.h"
#include "Orbline/Scripts/SceneScript/Map/LevelSelectController.h"
#include "Orbline/Scripts/SceneScript/Map/LevelStars.h"
#include "Orbline/Scripts/SceneScript/Map/MapLabel.h"
#include "Orbline/Scripts/SceneScript/Map/MapTapRouter.h"
#include "Orbline/Scripts/SceneScript/Map/SelectLevel.h"
#include "ZorvSocial/DravikLb/DravikFriendsMap.h"
#include "ZorvSocial/DravikLb/DravikLBFriendUI.h"
#include "Scripts/SpriteLoader.h"
#include "engine/components/SimpleAnimation.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace map_test {
namespace {

// Drives level buttons on a loaded map and reads their looks back as sprite names. Tests save
// progress before loading the map, because buttons take their look from it. Button gives access to
// any level without scrolling there, and MapHolds plays the part of a friends update.
class LevelButtonTest : public MapTest {
protected:
    /// The button of `level`, built now if its section has not built it yet.
    static SelectLevel* Button(int level) {
        // The result is null when the map has no holder for the level; callers use it unchecked,
        // so they ask for levels that exist.
        LevelButtonParent* holder = BranchPairSetup::Instance->GetLevel(level);
        if (holder == nullptr) return nullptr;
        // Builds only when there is no child yet, so a button that the map has already made keeps
        // its state.
        if (!holder->child) holder->SetLevel(level, true);
        return holder->child.get();
    }
    static DravikLBFriend Friend(const char* id, const char* name, int level) {
        // The level goes in as the friend's score, which is the key the map's table uses.
        // Friend("a", "Ann", 8) gets the id "Google.a".
        return DravikLBFriend(std::string("Google.") + id, id, name, "", level);
    }
    /// The map's table as a rebuild leaves it (friends at level 0 or below are never in it), then its notice.
    static void MapHolds(const std::vector<DravikLBFriend>& friends) {
        DravikFriendsMap* map = DravikFriendsMap::Instance();
        // Each call replaces the whole table, so MapHolds({}) empties it.
        map->friendMap.clear();
        for (const DravikLBFriend& entry : friends) {
            // Friends of one level keep the order of the argument, which later decides who stands
            // left and who stands right.
            if (entry.Score > 0) map->friendMap[entry.Score].push_back(entry);
        }
        // Fired last, so that listeners read the finished table.
        DravikFriendsMap::FriendsUpdated.Invoke();
    }
    static std::string Background(SelectLevel* button) { return button->bgroundSprite->sprite()->name(); }
    static std::string Effect(SelectLevel* button) {
        // No effect reads as an empty string, so tests can compare it directly with "".
        if (!button->spawnedEffect) return {};
        return button->spawnedEffect->GetComponent<engine::SpriteRenderer>()->sprite()->name();
    }
};

TEST_F(LevelButtonTest, LooksFollowTheSavedProgress) {
    // Makes 12 the current level and gives the passed ones two stars, which is where "Stars-2" on
    // level 3 comes from.
    Progress(12, 2);
    LoadMap();
    SelectLevel* passed = Button(3);
    EXPECT_EQ(Background(passed), "Map/LevelButtons/Blue_Button/Unlocked");
    EXPECT_EQ(passed->MapName->Get(), "3");
    EXPECT_TRUE(passed->MapName->gameObject()->activeSelf());
    EXPECT_EQ(passed->StarContainer->GetComponent<engine::SpriteRenderer>()->sprite()->name(), "Map/LevelStars/Stars-2");
    EXPECT_TRUE(passed->btn->interactable());

    SelectLevel* current = Button(12);
    EXPECT_EQ(Background(current), "Map/LevelButtons/Blue_Button/Current");
    EXPECT_TRUE(current->myAnimation->isPlaying()) << "the current level pulses";
    // The current level shows the empty strip: the two stars belong to passed levels only.
    EXPECT_EQ(current->StarContainer->GetComponent<engine::SpriteRenderer>()->sprite()->name(), "Map/LevelStars/Stars-0");

    SelectLevel* locked = Button(13);
    EXPECT_EQ(Background(locked), "Map/LevelButtons/Blue_Button/Locked");
    EXPECT_FALSE(locked->MapName->gameObject()->activeSelf());
    EXPECT_FALSE(locked->StarContainer->gameObject()->activeSelf());
    // Besides being disabled, a locked button hides its number and its stars, so all three have to
    // change together when it unlocks.
    EXPECT_FALSE(locked->btn->interactable());
    EXPECT_FALSE(locked->myAnimation->isPlaying());

    SelectLevel* box = Button(17);  // the first treasure box
    ASSERT_TRUE(box->myAchievementBox);
    EXPECT_FALSE(box->MapName->gameObject()->activeSelf());
    // The picture is faded out through its alpha value, so the button stays in place to receive
    // taps.
    EXPECT_LT(box->bgroundSprite->color().a, 0.05f) << "invisible but still tappable";

    // The second region has its own look.
    EXPECT_EQ(Background(Button(25)), "Map/LevelButtons/Yellow_Button/Locked");
}

TEST_F(LevelButtonTest, LevelOneShowsUnlockedBeforeAnyProgress) {
    // No progress is saved here, and still level 1 has to look like the current level, or a new
    // player would have nothing to tap.
    LoadMap();
    SelectLevel* first = Button(1);
    EXPECT_TRUE(first->btn->interactable());
    EXPECT_TRUE(first->MapName->gameObject()->activeSelf());
    EXPECT_EQ(Background(first), "Map/LevelButtons/Blue_Button/Current");
}

TEST_F(LevelButtonTest, DragonWitchAndPowerEffects) {
    // Puts levels 90 to 140 behind the player and 200 ahead, so the effects can be compared on
    // both sides of the current level.
    Progress(150);
    LoadMap();
    EXPECT_EQ(Effect(Button(100)), "Map/Effects/WitchMapButton") << "a passed witch level keeps its hat";
    EXPECT_EQ(Effect(Button(120)), "Map/Effects/DragonMapButton");
    EXPECT_EQ(Effect(Button(140)), "Map/Effects/DragonMapButton");
    EXPECT_EQ(Effect(Button(200)), "Map/Effects/WitchMapButton") << "locked dragon levels show theirs too";
    // Passing a level removes only the power effect; the witch at 100 and the dragons at 120 and
    // 140 stay.
    EXPECT_EQ(Effect(Button(90)), "") << "a passed level that unlocked something shows no power any more";
    EXPECT_EQ(Effect(Button(151)), "");
    // Level 200 unlocks the rabbit, but it is a witch level; level 1 never glows.
    EXPECT_EQ(Effect(Button(1)), "");
    // The witch rule has to hold for very high levels too.
    EXPECT_EQ(Effect(Button(20000)), "Map/Effects/WitchMapButton");
}

TEST_F(LevelButtonTest, ThePowerEffectMarksSpecialLevelsNotYetPassed) {
    // Level 90 is still ahead at 60 and passed at 91, so the same button is seen on both sides of
    // the change.
    Progress(60);
    LoadMap();
    EXPECT_EQ(Effect(Button(90)), "Map/Effects/PowerMapButton") << "the cat comes at level 90";
    Progress(91);
    // Loads the map anew so that the button is built from the changed progress.
    LoadMap();
    EXPECT_EQ(Effect(Button(90)), "");
}

TEST_F(LevelButtonTest, StarStripsClampOutOfRangeCounts) {
    Progress(3);
    LoadMap();
    // Counts are limited to 0 to 3: 7 becomes 3 and -1 becomes 0.
    EXPECT_EQ(LevelStars::GetSprite(7, 2), "Map/LevelStars/Stars-3");
    EXPECT_EQ(LevelStars::GetSprite(-1, 2), "Map/LevelStars/Stars-0");
    // Exactly one message for each bad call, carrying the count as it was passed in and not the
    // limited one.
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "Invalid number of stars: 7"), 1);
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "Invalid number of stars: -1"), 1);
}

TEST_F(LevelButtonTest, ATapOnAnUnlockedButtonQueuesItsPlayDialogAndADragDoesNot) {
    Progress(5, 1);
    LoadMap();
    Wait(0.5f);
    // Takes a button the map has spawned by itself, since the tap has to find it on the screen.
    SelectLevel* three = BranchPairSetup::Instance->FindSpawnedLevelButton(3);
    ASSERT_NE(three, nullptr);
    const engine::Vec2 at = ScreenOf(three->transform()->position());

    // A drag across the button scrolls instead.
    input.Drag(at, {at.x, at.y + 120.0f}, 6);
    host.Step();
    EXPECT_FALSE(Map()->IsPlayDialogOpen());

    // The drag has scrolled the map, so the camera goes back to level 3 and the tap below works
    // out the screen position again instead of reusing "at".
    Map()->MoveCam(HolderPosition(3).y);
    host.Step();
    input.Tap(ScreenOf(three->transform()->position()));
    Wait(0.2f);
    ASSERT_TRUE(Map()->IsPlayDialogOpen());
    EXPECT_EQ(LevelSelectController::LastVisit, 3);
    EXPECT_EQ(LevelSelectController::QueuedLevel, 3);
    // The star count comes from Progress(5, 1).
    EXPECT_EQ(LevelSelectController::QueuedStar, 1);
    // The dialog pads the level to three digits.
    EXPECT_EQ(Map()->LevelText->text(), "003");
    EXPECT_FALSE(three->btn->interactable()) << "the tap guard";
}

TEST_F(LevelButtonTest, ATapOnALockedButtonOpensNothing) {
    Progress(2);
    LoadMap();
    Wait(0.5f);
    SelectLevel* locked = BranchPairSetup::Instance->FindSpawnedLevelButton(4);
    ASSERT_NE(locked, nullptr);
    // Proves that the tap point really hits the locked button, so a dialog that stays closed is a
    // refusal and not a miss.
    EXPECT_EQ(MapTapRouter::ButtonAt({locked->transform()->position().x, locked->transform()->position().y}), locked);
    input.Tap(ScreenOf(locked->transform()->position()));
    Wait(0.2f);
    EXPECT_FALSE(Map()->IsPlayDialogOpen());
    EXPECT_FALSE(LevelSelectController::needShowPlayDialog);
    // Fired from code, a locked button makes itself non-interactable and queues nothing.
    locked->FireClick();
    EXPECT_FALSE(LevelSelectController::needShowPlayDialog);
    EXPECT_FALSE(locked->btn->interactable());
}

TEST_F(LevelButtonTest, ATreasureBoxLevelIsPlayedLikeAnyOther) {
    // Level 17 is already passed at 18, so the box is unlocked.
    Progress(18);
    LoadMap();
    SelectLevel* box = Button(17);  // the first treasure box
    // Calls the click directly, without going through the screen, so the request can be read from
    // the queue at once.
    box->FireClick();
    EXPECT_TRUE(LevelSelectController::needShowPlayDialog);
    EXPECT_EQ(LevelSelectController::QueuedLevel, 17);
}

TEST_F(LevelButtonTest, FriendsStandInAFanAboveTheirLevel) {
    Progress(8);
    LoadMap();
    // Both buttons are built before the friends arrive, so that they are there to hear the notice
    // MapHolds fires.
    SelectLevel* current = Button(8);
    SelectLevel* passed = Button(4);
    // Dee at level 0 is dropped by MapHolds, which leaves two friends at 8 and one at 4.
    MapHolds({Friend("a", "Ann", 8), Friend("b", "Bob", 8), Friend("c", "Cy", 4), Friend("d", "Dee", 0)});
    // The markers standing for friends at `level`, left to right.
    const auto markers = [](int level) {
        std::vector<DravikLBFriendUI*> found;
        for (DravikLBFriendUI* marker : engine::FindObjectsOfType<DravikLBFriendUI>(true)) {
            if (marker->user.Score == level) found.push_back(marker);
        }
        // Sorted by position, so the checks don't depend on the order in which the search returns
        // the markers.
        std::sort(found.begin(), found.end(), [](DravikLBFriendUI* a, DravikLBFriendUI* b) {
            return a->transform()->position().x < b->transform()->position().x;
        });
        return found;
    };
    auto atCurrent = markers(8);
    ASSERT_EQ(atCurrent.size(), 2u);
    // At the player's own level the player's marker takes the middle: the first friend stands to its left, the
    // second to its right, both clear of it, lower than the usual fan and leaning outwards.
    const engine::Vec3 b = current->transform()->position();
    ASSERT_TRUE(LevelSelectController::HasInstance() && LevelSelectController::Instance()->SquirrelIcon);
    engine::Transform* pin = LevelSelectController::Instance()->SquirrelIcon->transform()->Find("Pin");
    ASSERT_NE(pin, nullptr);
    const auto* pinPicture = pin->gameObject()->GetComponent<engine::SpriteRenderer>();
    ASSERT_TRUE(pinPicture && pinPicture->sprite());
    // Half the width of the pin in world units: sprite width times overall scale, halved. The
    // absolute value keeps it positive when the pin is mirrored by a negative scale; a width of
    // 0.6 at scale -1 gives 0.3.
    const float pinHalf = 0.5f * pinPicture->sprite()->worldSize().x * std::fabs(pin->lossyScale().x);
    EXPECT_EQ(atCurrent[0]->user.Name, "Ann");
    EXPECT_EQ(atCurrent[1]->user.Name, "Bob");
    // Measured to the marker's center, which has to lie beyond the edge of the pin on its side.
    EXPECT_LT(atCurrent[0]->transform()->position().x, pin->position().x - pinHalf);
    EXPECT_GT(atCurrent[1]->transform()->position().x, pin->position().x + pinHalf);
    for (DravikLBFriendUI* marker : atCurrent) {
        EXPECT_GT(marker->transform()->position().y, b.y);
        // 0.46 is the height a lone friend gets above a passed level, checked further down; beside
        // the player's pin the markers have to stay below it.
        EXPECT_LT(marker->transform()->position().y, b.y + 0.46f);
    }
    EXPECT_GT(atCurrent[0]->transform()->localRotation(), 0.0f);
    EXPECT_LT(atCurrent[1]->transform()->localRotation(), 0.0f);
    // A single friend at a passed level stands straight above it.
    auto atPassed = markers(4);
    ASSERT_EQ(atPassed.size(), 1u);
    EXPECT_NEAR(atPassed[0]->transform()->position().x, passed->transform()->position().x, 1e-3f);
    // The wide tolerance accepts 0.26 to 0.66 above the button, while sideways position and
    // rotation have to match almost exactly.
    EXPECT_NEAR(atPassed[0]->transform()->position().y, passed->transform()->position().y + 0.46f, 0.2f);
    EXPECT_NEAR(atPassed[0]->transform()->localRotation(), 0.0f, 1e-3f);

    // That update was the one redraw the button listens for after its set-up; later ones change nothing.
    MapHolds({});
    host.Step();
    // The table is empty now, yet both markers are still there; a button that kept listening would
    // have removed them.
    EXPECT_EQ(markers(8).size(), 2u);
}

}  // namespace
}  // namespace map_test
