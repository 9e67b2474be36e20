// The small home-scene loader: it begins the load on its first frame and fills its progress image while it runs.
#include <vector>

#include "LaunchTestSupport.h"
#include "ZorvLib/Starter/SceneLoader.h"

namespace launch_test {
namespace {

using SceneLoaderTest = LaunchTest;

TEST_F(SceneLoaderTest, WithoutAnImageItOnlyBeginsTheLoadOfTheHomeScene) {
    engine::GameObject::Create("SceneLoader")->AddComponent<SceneLoader>();
    host.Step();
    EXPECT_TRUE(engine::SceneManager::IsLoading());
    ASSERT_TRUE(host.StepUntil([] { return engine::SceneManager::ActiveSceneIndex() == SceneLoader::LEVEL_INDEX; }, 5));
}

TEST_F(SceneLoaderTest, WithAnImageTheFillRunsFromZeroToOne) {
    std::vector<float> fills;
    engine::GameObject* go = engine::GameObject::Create("SceneLoader");
    // Kept across the load, so that it sees the load end (in its own scene it would go with the scene).
    engine::Object::DontDestroyOnLoad(go);
    auto* loader = go->AddComponent<SceneLoader>();
    loader->progressImg = [&fills](float fill) { fills.push_back(fill); };
    ASSERT_TRUE(host.StepUntil([] { return engine::SceneManager::ActiveSceneIndex() == SceneLoader::LEVEL_INDEX; }, 5));
    host.Step(2);
    EXPECT_EQ(fills, (std::vector<float>{0.0f, 0.5f, 1.0f}));
}

}  // namespace
}  // namespace launch_test
