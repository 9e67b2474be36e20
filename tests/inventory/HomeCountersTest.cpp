// The home screen's counters as the game builds them: the lives widget brings lives back while the screen is up
// and shows the countdown under the bar; the gem counter follows the gems as they arrive.
#include <string>

#include "InventoryTestSupport.h"
#include "Scenes/HomeScene.h"
#include "ZorvLib/Lib/Singletons/ZorvTween.h"
#include "engine/core/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace inventory_test {
namespace {

// Builds the real home scene and reads its counters back as text, found by object path. The
// fixture registers the scene and holds the item store; a test changes the stock, loads the scene,
// then moves time. Advance moves the device clock without running frames, so frames must be
// stepped afterwards before the widgets can show the change.
class HomeCountersTest : public InventoryTest {
protected:
    HomeCountersTest() {
        Zorv::ZorvTween::Instance();
        engine::SceneRegistry::Register(3, "Home", &HomeScene::Build);
        items = ItemManager::Instance();
    }
    ~HomeCountersTest() override { engine::SceneRegistry::Clear(); }

    void LoadHome() {
        engine::SceneManager::LoadSceneNow(3);
        StepSeconds(0.5);
    }
    static std::string TextOf(const std::string& path) {
        // A missing object fails the test here, yet the helper returns empty text so that the
        // other checks still run. An object that is found must carry a Text component.
        engine::GameObject* go = engine::GameObject::Find(path);
        EXPECT_NE(go, nullptr) << path;
        return go != nullptr ? go->GetComponent<engine::Text>()->text() : std::string();
    }

    ItemManager* items = nullptr;
};

TEST_F(HomeCountersTest, TheLivesComeBackWhileTheHomeScreenShowsThem) {
    items->SpendLife(3);
    LoadHome();
    EXPECT_EQ(TextOf("HomeCanvas/Lives/Count"), "1");
    EXPECT_EQ(TextOf("HomeCanvas/Lives/Timer"), "16:00");
    // Two full periods and 30 s pass at once, so lives go from 1 to 3. The spare 30 s are not
    // carried over: the countdown reads 16:00 again, not 15:30.
    Advance(960.0 * 2 + 30.0);
    StepSeconds(0.5);
    EXPECT_EQ(ItemManager::Lifes, 3);
    EXPECT_EQ(TextOf("HomeCanvas/Lives/Count"), "3");
    EXPECT_EQ(TextOf("HomeCanvas/Lives/Timer"), "16:00");
    Advance(960.0);
    StepSeconds(1.0);
    EXPECT_EQ(TextOf("HomeCanvas/Lives/Count"), "4");
    EXPECT_EQ(TextOf("HomeCanvas/Lives/Timer"), "Full");
}

TEST_F(HomeCountersTest, InfiniteLifeShowsTheInfiniteHeartAndItsCountdown) {
    // The argument is in minutes: 120 shows as 02:00:00.
    items->SetInfinite(120.0f);
    LoadHome();
    EXPECT_EQ(TextOf("HomeCanvas/Lives/Count"), "");
    EXPECT_EQ(TextOf("HomeCanvas/Lives/Timer"), "02:00:00");
    const auto* heart = engine::GameObject::Find("HomeCanvas/Lives/Icon")->GetComponent<engine::Image>();
    ASSERT_NE(heart->sprite(), nullptr);
    EXPECT_EQ(heart->sprite()->name(), "Icons/InfiniteLife");
}

TEST_F(HomeCountersTest, TheGemCounterRollsToGrantedGemsWhenTheyArrive) {
    LoadHome();
    EXPECT_EQ(TextOf("HomeCanvas/Gems/Count"), "0");
    items->AddGems(1250, ReasonLabel::Purchased);
    StepSeconds(0.3);
    EXPECT_EQ(TextOf("HomeCanvas/Gems/Count"), "0");
    // They arrive 0.5 s later; 1,250 gems roll for the longest roll, 3 s.
    StepSeconds(1.7);
    const std::string midway = TextOf("HomeCanvas/Gems/Count");
    EXPECT_NE(midway, "0");
    EXPECT_NE(midway, "1,250");
    // Now 3.6 s after the grant, just past the end of the roll at 3.5 s.
    StepSeconds(1.6);
    EXPECT_EQ(TextOf("HomeCanvas/Gems/Count"), "1,250");
}

}  // namespace
}  // namespace inventory_test
