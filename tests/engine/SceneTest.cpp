/*
 * Drives scene loads frame by frame through a test host and checks which objects live, which hooks
 * run and when. The fixture registers two small scenes whose Recorder components write their hooks
 * to the Journal. LoadSceneNow builds a scene at once, while LoadScene only asks for a change that
 * happens during the next host step. The Journal and SceneRegistry are shared between tests, so
 * both are cleared before each one.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "Recorder.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Steps.h"
#include "engine/core/Transform.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneRegistry.h"
#include "engine/testing/Host.h"

using engine::GameObject;
using engine::Ref;
using engine::SceneManager;
using engine::SceneRegistry;
using enginetest::Journal;
using enginetest::Recorder;
using Lines = std::vector<std::string>;

namespace {

// Counts frames by two routes, Update and a coroutine, so a test can see that both carry on across
// a scene load.
class Ticker : public engine::Component {
public:
    int updates = 0;
    int steps = 0;
    engine::Steps Count() {
        // Never finishes by itself. Each turn waits for a frame, so `steps` grows by one a frame
        // and the routine stays among the running ones.
        for (;;) {
            co_await engine::NextFrame{};
            ++steps;
        }
    }

protected:
    void Update() override { ++updates; }
};

// The loader pattern: start an asynchronous load and follow its progress frame by frame.
class Loader : public engine::Component {
public:
    std::vector<float> progress;
    bool finished = false;
    engine::Steps Load(int index) {
        engine::Async op = SceneManager::LoadSceneAsync(index);
        while (!op.done()) {
            co_await engine::NextFrame{};
            // Sampled after the wait and before done() is tested again, so the final value is
            // recorded too. An operation that is already done records nothing.
            progress.push_back(op.progress());
        }
        finished = true;
    }
};

// Counts its destructions; notes its teardown hooks in the journal under its tag.
class Counted : public Recorder {
public:
    explicit Counted(std::string tag, int* destroyed) : Recorder(std::move(tag)), destroyed_(destroyed) {}
    ~Counted() override { ++*destroyed_; }

private:
    // Not owned. The counter must outlive the component, whose memory may be freed some frames
    // after its scene is gone.
    int* destroyed_;
};

}  // namespace

class SceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        Journal::Clear();
        // Cleared before registering, so the scene count and indices depend on this fixture alone.
        SceneRegistry::Clear();
        SceneRegistry::Register(0, "First", [] {
            GameObject* root = GameObject::Create("FirstRoot");
            root->AddComponent<Recorder>("first");
            GameObject::Create("FirstChild", root->transform());
        });
        SceneRegistry::Register(1, "Second", [] { GameObject::Create("SecondRoot")->AddComponent<Recorder>("second"); });
    }
    void TearDown() override { SceneRegistry::Clear(); }
    engine::testing::Host host;
};

TEST_F(SceneTest, ALoadKeepsPersistentRootsRunningAndDestroysTheRest) {
    ASSERT_TRUE(SceneManager::LoadSceneNow(0));
    GameObject* keeper = GameObject::Create("Keeper");
    GameObject* keeperChild = GameObject::Create("KeeperChild", keeper->transform());
    auto* ticker = keeperChild->AddComponent<Ticker>();
    ticker->StartSteps(ticker->Count());
    engine::Object::DontDestroyOnLoad(keeperChild);  // marks its root
    // A Ref turns false once its object is destroyed, so it can be tested after the load, where a
    // plain pointer would dangle.
    Ref<GameObject> firstRoot = GameObject::Find("FirstRoot");
    Ref<GameObject> firstChild = GameObject::Find("FirstChild");
    std::vector<int> loaded;
    int key = 0;
    SceneManager::sceneLoaded.Add(&key, [&](int index) { loaded.push_back(index); });
    host.Step(3);

    ASSERT_TRUE(SceneManager::LoadScene(1));
    EXPECT_EQ(SceneManager::ActiveSceneIndex(), 0) << "the load waits for the end of the frame";
    host.Step();
    EXPECT_FALSE(firstRoot);
    EXPECT_FALSE(firstChild);
    EXPECT_TRUE(keeper->persistent());
    EXPECT_NE(GameObject::Find("SecondRoot"), nullptr);
    EXPECT_EQ(SceneManager::ActiveSceneIndex(), 1);
    EXPECT_EQ(SceneManager::ActiveSceneName(), "Second");
    EXPECT_EQ(loaded, (std::vector<int>{1}));
    EXPECT_EQ(Journal::Of("first").back(), "first:OnDestroy");
    EXPECT_EQ(Journal::Of("second"), (Lines{"second:Awake", "second:OnEnable"})) << "Start comes next frame";

    host.Step(2);
    // Three frames before the load, one that carries it and two after make six: the kept object
    // missed none and its routine was not started twice.
    EXPECT_EQ(ticker->updates, 6);
    EXPECT_EQ(ticker->steps, 6);
    EXPECT_EQ(ticker->RunningStepsCount(), 1);
}

TEST_F(SceneTest, AChangeOfSceneTearsDownWhatShowedAndFreesTheOldSceneOnceTheNewOneShows) {
    int destroyed = 0;
    SceneRegistry::Register(2, "Crowded", [&destroyed] {
        GameObject* root = GameObject::Create("CrowdedRoot");
        root->AddComponent<Counted>("shown", &destroyed);
        // Many objects that never showed, as a map's far regions: no hooks ever ran for them.
        GameObject* hidden = GameObject::Create("Hidden", root->transform());
        // Switched off before the children are added, so they never become active in the
        // hierarchy.
        hidden->SetActive(false);
        for (int i = 0; i < 200; ++i) {
            GameObject* child = GameObject::Create("Far", hidden->transform());
            child->AddComponent<Counted>("far" + std::to_string(i), &destroyed);
        }
        GameObject::Create("Once", root->transform())->AddComponent<Counted>("once", &destroyed);
    });
    ASSERT_TRUE(SceneManager::LoadSceneNow(2));
    host.Step(2);
    // One that showed, then hid again: its teardown still hears OnDestroy, not a second OnDisable.
    GameObject::Find("Once")->SetActive(false);
    Ref<GameObject> root = GameObject::Find("CrowdedRoot");
    ASSERT_TRUE(root);
    // Drops the hooks from building and from hiding "once", including its first OnDisable, so what
    // is read below comes from the scene change.
    Journal::Clear();

    ASSERT_TRUE(SceneManager::LoadScene(1));
    host.Step();
    EXPECT_FALSE(root);
    auto teardown = [](const std::string& tag) {
        Lines out;
        for (const std::string& l : Journal::Of(tag)) {
            if (l.find("OnDisable") != std::string::npos || l.find("OnDestroy") != std::string::npos) out.push_back(l);
        }
        return out;
    };
    EXPECT_EQ(teardown("shown"), (Lines{"shown:OnDisable", "shown:OnDestroy"}));
    EXPECT_EQ(teardown("once"), (Lines{"once:OnDestroy"}));
    // An object that never woke gets no OnDestroy either, though it is destroyed like the others.
    EXPECT_TRUE(Journal::Of("far0").empty());
    EXPECT_TRUE(Journal::Of("far199").empty());
    EXPECT_NE(GameObject::Find("SecondRoot"), nullptr);
    // Their memory goes a couple of frames after the new scene's first one, all of it.
    EXPECT_EQ(destroyed, 0);
    host.Step(3);
    // One "shown", 200 "far" and one "once" make 202. The count was still 0 after the load
    // although `root` was already false: objects count as gone before their memory is freed.
    EXPECT_EQ(destroyed, 202);
}

TEST_F(SceneTest, AsyncLoadReportsProgressThenCompletes) {
    SceneManager::LoadSceneNow(0);
    GameObject* loaderObject = GameObject::Create("Loader");
    // The loader has to survive the load it follows; otherwise its routine would end with the old
    // scene and `finished` would stay false.
    engine::Object::DontDestroyOnLoad(loaderObject);
    auto* loader = loaderObject->AddComponent<Loader>();
    loader->StartSteps(loader->Load(1));
    // The limit of 10 frames turns a load that never completes into a failed test instead of an
    // endless loop.
    ASSERT_TRUE(host.StepUntil([&] { return loader->finished; }, 10));
    EXPECT_EQ(loader->progress, (std::vector<float>{0.0f, 0.5f, 1.0f}));
    EXPECT_EQ(SceneManager::ActiveSceneIndex(), 1);
    EXPECT_FALSE(SceneManager::IsLoading());
}

TEST_F(SceneTest, UnknownScenesAreRefusedAndLogged) {
    enginetest::LogCapture errors(engine::LogLevel::Error);
    EXPECT_FALSE(SceneManager::LoadScene(9));
    EXPECT_FALSE(SceneManager::LoadScene("Nowhere"));
    engine::Async op = SceneManager::LoadSceneAsync(9);
    // A refused load comes back already done and failed, so code that waits for done() does not
    // hang.
    EXPECT_TRUE(op.done());
    EXPECT_TRUE(op.failed());
    // One error for each refused request: by index, by name and asynchronous.
    EXPECT_EQ(errors.lines.size(), 3u);
    EXPECT_EQ(SceneRegistry::IndexOf("Second"), 1);
    EXPECT_EQ(SceneRegistry::Count(), 2);
}

TEST_F(SceneTest, ABuilderThatThrowsLeavesWhatItBuiltAndLogs) {
    enginetest::LogCapture errors(engine::LogLevel::Error);
    SceneRegistry::Register(2, "Broken", [] {
        GameObject::Create("Partial");
        throw std::runtime_error("bad scene");
    });
    SceneManager::LoadScene(2);
    // The builder's exception does not leave Step. The scene still becomes the active one, and the
    // object made before the throw stays.
    host.Step();
    EXPECT_EQ(SceneManager::ActiveSceneIndex(), 2);
    EXPECT_NE(GameObject::Find("Partial"), nullptr);
    EXPECT_TRUE(errors.Contains("bad scene"));
}

TEST_F(SceneTest, PrefabsBuildInsideABuildScopeUnderTheGivenParent) {
    engine::Resources::RegisterPrefab("Badge", [](engine::Transform* parent) {
        GameObject* root = GameObject::Create("Badge", parent);
        auto* r = root->AddComponent<Recorder>("badge");
        // Set after AddComponent, yet Awake sees the 3, because Awake waits until the builder is
        // through. If it ran inside AddComponent, both this value and the onAwake handler would
        // come too late and "badge:saw 3" would be missing.
        r->setBeforeAwake = 3;
        r->onAwake = [](Recorder& self) { Journal::Write("badge:saw " + std::to_string(self.setBeforeAwake)); };
        return root;
    });
    // The return type is spelled out because a body that only throws would be deduced to return
    // void.
    engine::Resources::RegisterPrefab("Throws", [](engine::Transform*) -> GameObject* {
        throw std::runtime_error("no");
    });
    GameObject* panel = GameObject::Create("Panel");
    GameObject* badge = engine::Resources::Instantiate("Badge", panel->transform());
    ASSERT_NE(badge, nullptr);
    EXPECT_EQ(badge->transform()->parent(), panel->transform());
    EXPECT_EQ(Journal::Lines(), (Lines{"badge:Awake", "badge:saw 3", "badge:OnEnable"}));

    enginetest::LogCapture errors(engine::LogLevel::Error);
    EXPECT_EQ(engine::Resources::Instantiate("Missing"), nullptr);
    EXPECT_EQ(engine::Resources::Instantiate("Throws"), nullptr);
    EXPECT_TRUE(errors.Contains("no prefab named 'Missing'"));
    // Registered prefabs are shared state, so they are removed before other tests run.
    engine::Resources::ClearPrefabs();
}
