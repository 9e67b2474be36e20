// The level flow and the screen recorder: a level's start asks the recorder to start and the game scene's close
// asks it to stop; the recorder of this build answers no to everything and says nothing.
#include "gamescene/GameSceneTestSupport.h"

#include "Scenes/SceneList.h"
#include "ZorvLib/Lib/Recording/ZorvIosRecorder.h"
#include "engine/core/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "support/LogRecorder.h"

namespace gamescene_test {
namespace {

/// A recorder that counts the calls it gets, standing where the launch puts the real one.
class CountingRecorder : public ZorvIosRecorder {
public:
    int starts = 0;
    int stops = 0;
    void StartRec() override { ++starts; }
    void StopRec() override { ++stops; }
};

using GameSceneRecorderTest = GameSceneTest;

TEST_F(GameSceneRecorderTest, ALevelStartsTheRecorderAndClosingTheSceneStopsIt) {
    engine::GameObject* go = engine::GameObject::Create("ZorvIosRecorder [Zorv.Singleton]");
    engine::Object::DontDestroyOnLoad(go);
    auto* recorder = go->AddComponent<CountingRecorder>();
    ASSERT_EQ(ZorvIosRecorder::Instance(), recorder);

    OpenLevel(kWinLevel);
    ASSERT_TRUE(WaitForShot());
    EXPECT_EQ(recorder->starts, 1);
    EXPECT_EQ(recorder->stops, 0);

    engine::SceneManager::LoadSceneNow(SceneList::MAP);
    host->Step(2);
    EXPECT_EQ(recorder->starts, 1);
    EXPECT_EQ(recorder->stops, 1);
}

TEST_F(GameSceneRecorderTest, TheRecorderOfThisBuildTakesTheCallsWithoutEffectOrLog) {
    ZorvIosRecorder* recorder = ZorvIosRecorder::Instance();
    recorder->Initialize();
    testsupport::LogRecorder log;
    OpenLevel(kWinLevel);
    ASSERT_TRUE(WaitForShot());
    engine::SceneManager::LoadSceneNow(SceneList::MAP);
    host->Step(2);
    ASSERT_TRUE(ZorvIosRecorder::HasInstance());
    EXPECT_FALSE(recorder->IsRecording());
    EXPECT_FALSE(recorder->HasRecording());
    EXPECT_FALSE(recorder->CanRecord());
    EXPECT_FALSE(recorder->ShouldRecord());
    EXPECT_EQ(log.Count("Recorder"), 0);
    EXPECT_EQ(log.Count("recording"), 0);
}

}  // namespace
}  // namespace gamescene_test
