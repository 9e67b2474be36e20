// The story clip played from its prefab: the timeline calls the cues in story order, the figures act them out,
// the smoke swaps the friends for the trapped animals and the dragon carries the baby birds off.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "Scenes/StoryClipPrefab.h"
#include "ScreensTestSupport.h"
#include "Scripts/StoryClip/PlayClip.h"
#include "Scripts/StoryClip/StoryFigure.h"
#include "ZorvLib/Core/ZorvLog.h"
#include "engine/components/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/scene/Resources.h"

namespace screens_test {
namespace {

class StoryClipTest : public ScreensTest {
protected:
    // The log level is raised before the prefab is instantiated, so that the first cue line is not
    // lost. Registration has to come before instantiation by name. A failed instantiation leaves
    // clip null, which the tests assert on before using it.
    StoryClipTest() {
        ZorvLog::SetLoggingLevel(ZorvLog::LoggingLevel::DEBUG);
        StoryClipPrefab::Register();
        root = engine::Resources::Instantiate(StoryClipPrefab::NAME);
        clip = root != nullptr ? root->GetComponent<PlayClip>() : nullptr;
    }
    ~StoryClipTest() override { ZorvLog::SetLoggingLevel(ZorvLog::LoggingLevel::INFO); }

    // Gives the skeleton behind a figure, or null for an unset figure. Tests read the rig as well
    // as the animator because the animation played can differ from the state asked for.
    static engine::SkeletonAnimation* Rig(const engine::Ref<engine::Animator>& figure) {
        return figure ? figure->GetComponent<engine::SkeletonAnimation>() : nullptr;
    }
    // The path is relative to the clip's root and a wrong one gives null, so callers that
    // dereference the result depend on the prefab's object names.
    engine::GameObject* Part(const std::string& path) const {
        engine::Transform* t = root->transform()->Find(path);
        return t != nullptr ? t->gameObject() : nullptr;
    }
    /// The cue lines written so far, in order.
    std::vector<std::string> Cues() const {
        std::vector<std::string> cues;
        for (const std::string& line : log.Texts(engine::LogLevel::Debug)) {
            // The prefix has one space after the dashes, so it matches the start line as well as
            // the other cues, which have two.
            if (line.rfind("---- ", 0) == 0) cues.push_back(line);
        }
        return cues;
    }
    // Saves a picture under the build directory for a person to look at. The test checks that
    // saving worked, not what the picture shows. Creating a directory that already exists is not
    // an error.
    void Shot(const std::string& name) {
        const std::filesystem::path dir = std::filesystem::path(PLINKORY_BINARY_DIR) / "screens";
        std::filesystem::create_directories(dir);
        EXPECT_TRUE(host.SaveScreenshot((dir / (name + ".png")).string()));
    }

    engine::GameObject* root = nullptr;
    PlayClip* clip = nullptr;
};

TEST_F(StoryClipTest, TheTimelineCallsTheCuesInStoryOrderAndTheFiguresActThemOut) {
    ASSERT_NE(clip, nullptr);
    // A fatal check, because the lines below dereference these references.
    ASSERT_TRUE(clip->myAnim && clip->mobby && clip->morth && clip->drago && clip->birdBlue && clip->birdRed);
    EXPECT_FALSE(clip->trappedAnimals->activeSelf()) << "hidden until the smoke";

    // From here on time alone drives the clip. The test calls no cue itself, so each state found
    // must come from the timeline.
    StepTo(1.0);
    EXPECT_EQ(Cues(), std::vector<std::string>{"---- anim Start ----"});
    EXPECT_EQ(clip->myAnim->GetCurrentStateName(), "BabyBirdsHappy");
    EXPECT_EQ(Rig(clip->mobby)->AnimationName(), "Happy");
    EXPECT_EQ(Rig(clip->birdRed)->AnimationName(), "Fly_Down");
    // The blue bird's rig cannot fly down; it flies.
    EXPECT_EQ(Rig(clip->birdBlue)->AnimationName(), "Flying");
    Shot("story-happy");

    StepTo(4.5);
    EXPECT_EQ(clip->myAnim->GetCurrentStateName(), "DragonAppear");
    EXPECT_EQ(Rig(clip->mobby)->AnimationName(), "Idle") << "the friends fall still as the dragon comes";
    Shot("story-dragon");

    // Late enough for the staggered reactions to have played out: genie's turn comes 1.0 s after
    // the cue and drago's 1.5 s after it.
    StepTo(7.3);
    EXPECT_EQ(clip->myAnim->GetCurrentStateName(), "DragonReached");
    EXPECT_EQ(Rig(clip->genie)->AnimationName(), "Sad");
    EXPECT_EQ(Rig(clip->drago)->AnimationName(), "Happy");

    StepTo(7.9);
    Shot("story-smoke");
    StepTo(8.4);
    // The trapped animals are already active here, while the friends' fade is checked a second
    // later, so the two sets may overlap inside the smoke.
    EXPECT_TRUE(clip->trappedAnimals->activeSelf());
    StepTo(9.4);
    // Alpha is read from the rigs: the friends are nearly gone while the grey bird that replaces
    // them is nearly opaque.
    EXPECT_LT(Rig(clip->mobby)->color().a, 0.05f) << "the friends vanish in the smoke";
    EXPECT_GT(Part("TrappedAnimals/AniGreyBird/Animal")->GetComponent<engine::SkeletonAnimation>()->color().a, 0.95f);
    EXPECT_NEAR(Rig(clip->birdRed)->color().a, 1.0f, 0.05f) << "the red bird only blinks";

    // Half a second past the end lets the last cue finish. The whole list is compared, so a
    // missing, repeated or misplaced cue fails.
    StepTo(StoryClipPrefab::LENGTH_SECONDS + 0.5);
    EXPECT_EQ(clip->myAnim->GetCurrentStateName(), "BabyCaptured");
    EXPECT_EQ(Cues(), (std::vector<std::string>{"---- anim Start ----", "----  DragonAppear ----",
                                                "----  DragonReached ----", "----  ActivateSmoke ----",
                                                "----  BabyCaptured ----"}));
    // Off the stage to the left, the baby birds with the dragon.
    EXPECT_LT(Part("Dragon")->transform()->position().x, -4.0f);
    EXPECT_LT(Part("BabyBirds")->transform()->position().x, -4.0f);
    Shot("story-captured");
}

TEST_F(StoryClipTest, AFigureStandsInForAStateItsRigHasNot) {
    ASSERT_NE(clip, nullptr);
    struct Case {
        const char* figure;
        const char* state;
        const char* animation;
    };
    // The choice depends on the rig and not on the state alone: Sad becomes Idle for the blue
    // bird, while mobby has its own Sad and keeps it.
    const Case cases[] = {{"Morth", "Entry", "Fly_Down"}, {"BirdBlue", "Fly_Down", "Flying"},
                          {"BirdBlue", "Sad", "Idle"},     {"Mobby", "Sad", "Sad"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.figure) + " " + c.state);
        // Figures are looked up by object name across the scene, so these names must match those
        // in the prefab.
        engine::GameObject* figure = engine::GameObject::Find(c.figure);
        ASSERT_NE(figure, nullptr);
        EXPECT_EQ(figure->GetComponent<StoryFigure>()->AnimationFor(c.state), c.animation);
    }
}

}  // namespace
}  // namespace screens_test
