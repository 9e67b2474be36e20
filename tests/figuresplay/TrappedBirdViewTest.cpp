// A trapped bird idles inside its bubble as the level's look, in that look's in-bubble pose; without a chosen
// look it is the default one, and a look without a figure still shows as its still picture.
#include <gtest/gtest.h>

#include <memory>

#include "Orbline/Scripts/Gameplay/Board/Bubble.h"
#include "Orbline/Scripts/Gameplay/Scene/BubbleView.h"
#include "engine/components/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/testing/Host.h"
#include "support/FindNamed.h"

namespace {

using testsupport::FindNamed;

// Puts a bird bubble into a headless host and inspects the child object "Bird" that BubbleView
// makes for it. Cage builds the view and its bubble, then each test finds the child by name and
// checks which component draws it: a skeleton for a known look, a sprite for an unknown one.
// Console logging stays off for as long as the host lives.
class TrappedBirdViewTest : public ::testing::Test {
protected:
    TrappedBirdViewTest() {
        engine::Log::SetConsole(false);
        engine::testing::HostOptions options;
        options.assetsDir = PLINKORY_ASSETS_DIR;
        host = std::make_unique<engine::testing::Host>(options);
    }
    ~TrappedBirdViewTest() override {
        // The host goes down while the console is still off. Left to member destruction it would
        // end after this body, with logging already back on.
        host.reset();
        engine::Log::SetConsole(true);
    }
    BubbleView* Cage(const std::string& look) {
        auto* view = engine::GameObject::Create("Bubble#1")->AddComponent<BubbleView>();
        // The look has to be set before SyncLook, the call that hands the bubble to the view.
        view->birdLook = look;
        Bubble b;
        // The tests expect a "Bird" child from this look, whatever its name suggests.
        b.look = BubbleLook::RingSquirrel;
        b.spriteIndex = 0;
        b.ID = 101;
        view->SyncLook(b);
        return view;
    }
    std::unique_ptr<engine::testing::Host> host;
};

TEST_F(TrappedBirdViewTest, TheBirdIdlesInItsLooksInBubblePose) {
    struct Case {
        std::string look;
        std::string pose;
    };
    const Case cases[] = {
        {"BirdyOragne", "IdleInBubble-BirdyOragne"},
        {"DragonBlackBird", "IdleInBubble-DragonBlackBird"},
        {"", "IdleInBubble-BirdyPurple"},  // no look chosen: the default one
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.look);
        BubbleView* view = Cage(c.look);
        engine::GameObject* bird = FindNamed(view->transform(), "Bird");
        ASSERT_NE(bird, nullptr);
        auto* skeleton = bird->GetComponent<engine::SkeletonAnimation>();
        ASSERT_NE(skeleton, nullptr);
        // The pose name alone would not show that the skeleton's data was loaded.
        EXPECT_TRUE(skeleton->valid());
        EXPECT_EQ(skeleton->AnimationName(), c.pose);
    }
}

TEST_F(TrappedBirdViewTest, TheBirdMovesWithItsBubblesSortingAndLeavesWhenFreed) {
    BubbleView* view = Cage("BirdyRed");
    host->Step();
    auto* skeleton = FindNamed(view->transform(), "Bird")->GetComponent<engine::SkeletonAnimation>();
    ASSERT_NE(skeleton, nullptr);
    // The starting order is read rather than assumed, so only the shift counts: a bird at 3 would
    // have to end at 43.
    const int before = skeleton->sortingOrder();
    view->SetSortingBase(40);
    EXPECT_EQ(skeleton->sortingOrder(), before + 40);  // a flying bird bubble keeps its bird in front of it
    view->ReleaseBird(false);
    // The bird is looked up only after another step, so its removal may wait for the frame to run.
    host->Step();
    EXPECT_EQ(FindNamed(view->transform(), "Bird"), nullptr);
}

TEST_F(TrappedBirdViewTest, ALookWithoutAFigureShowsItsStillPicture) {
    BubbleView* view = Cage("NoSuchBird");
    host->Step();
    engine::GameObject* bird = FindNamed(view->transform(), "Bird");
    ASSERT_NE(bird, nullptr);
    // An unknown look is not swapped for the default one as an empty look is; that would give a
    // skeleton here.
    EXPECT_EQ(bird->GetComponent<engine::SkeletonAnimation>(), nullptr);
    EXPECT_NE(bird->GetComponent<engine::SpriteRenderer>(), nullptr);
}

}  // namespace
