/*
 * Advances the engine a fixed number of frames and compares what hooks, components and coroutines
 * wrote down with an exact expected list. The fixture's lines vector is the shared log: hooks
 * reach it through their captured this, probe components through the file-level journal pointer.
 * Tests register their hooks first, then step the host at a fixed 1/60 s a frame, then compare.
 * The App test has no fixture: it builds an App by hand and lets Run drive the frames.
 */
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <unistd.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "Recorder.h"
#include "engine/app/App.h"
#include "engine/core/DelayedCalls.h"
#include "engine/core/FrameHooks.h"
#include "engine/core/GameObject.h"
#include "engine/core/Steps.h"
#include "engine/core/Time.h"
#include "engine/gfx/Bitmap.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneRegistry.h"
#include "engine/testing/Host.h"

using engine::FrameHooks;
using engine::FramePhase;
using engine::GameObject;
using Lines = std::vector<std::string>;
namespace fs = std::filesystem;

namespace {

// AddComponent builds a probe without arguments, so the probe finds the log through this pointer.
// It is null outside a test, and OnDestroy writes through it too, so a probe must be destroyed
// before TearDown runs.
Lines* journal = nullptr;

class FrameProbe : public engine::Component {
public:
    // Resumes once a frame and never ends by itself; it stops when its component is torn down.
    engine::Steps EveryFrame() {
        for (;;) {
            co_await engine::NextFrame{};
            journal->push_back("steps");
        }
    }
    engine::Steps AtEndOfFrame() {
        for (;;) {
            co_await engine::EndOfFrame{};
            journal->push_back("endOfFrame");
        }
    }

protected:
    void Start() override { journal->push_back("Start"); }
    void Update() override { journal->push_back("Update"); }
    void LateUpdate() override { journal->push_back("LateUpdate"); }
    void OnDestroy() override { journal->push_back("destroy"); }
};

}  // namespace

class FrameLoopTest : public ::testing::Test {
protected:
    void SetUp() override { journal = &lines; }
    void TearDown() override { journal = nullptr; }
    Lines lines;
    // Declared after lines, so it is destroyed first: hooks that captured this never outlive the
    // vector they write to.
    engine::testing::Host host;
};

// The hooks are added in exactly the reverse of the expected phase order, so a loop that ran them
// in order of registration would fail.
TEST_F(FrameLoopTest, OneFrameRunsEveryPhaseInTheDocumentedOrder) {
    auto note = [this](const char* what) { return [this, what] { lines.push_back(what); }; };
    FrameHooks::Add(FramePhase::AfterFrame, note("afterFrame"));
    FrameHooks::Add(FramePhase::Render, note("render"));
    FrameHooks::Add(FramePhase::Physics, note("physics"));
    FrameHooks::Add(FramePhase::Tweens, note("tweens"));
    FrameHooks::Add(FramePhase::Input, note("input"));
    FrameHooks::Add(FramePhase::BeforeFrame, note("beforeFrame"));
    FrameHooks::AddEvent([this](const SDL_Event& e) {
        // Other events, such as a key release, leave no line, so the single "event" stands for the
        // key press alone.
        if (e.type == SDL_KEYDOWN) lines.push_back("event");
    });
    engine::SceneRegistry::Register(7, "Probe", [this] { lines.push_back("sceneLoad"); });

    auto* probe = GameObject::Create("Probe")->AddComponent<FrameProbe>();
    probe->StartSteps(probe->EveryFrame());
    probe->StartSteps(probe->AtEndOfFrame());
    // Physics needs 1/50 s: after one frame 1/60 s has gathered, after two 2/60 s, which is why
    // the second frame holds exactly one "physics" line.
    host.Step();  // first frame: 1/60 s, not yet a physics step
    // Drops the first frame's lines, the first probe's Start among them. The one "Start" expected
    // below is therefore the doomed probe's.
    lines.clear();

    host.KeyPress(SDLK_SPACE);
    // A delay of zero still waits for the frame: the call comes after the tweens, not here.
    engine::DelayedCalls::Add(nullptr, 0.0f, note("delayedCall"));
    GameObject* doomed = GameObject::Create("Doomed");
    doomed->AddComponent<FrameProbe>();
    engine::Object::Destroy(doomed);
    // The load is only requested here. The loader runs near the end of the step, after the old
    // objects are destroyed and before the afterFrame hooks.
    engine::SceneManager::LoadScene(7);
    host.Step();
    // The doomed probe lives through its one frame; both probes are torn down by the destroy and the load.
    EXPECT_EQ(lines, (Lines{"beforeFrame", "event", "input", "Start", "Update", "Update", "steps", "tweens",
                            "delayedCall", "LateUpdate", "LateUpdate", "physics", "render", "endOfFrame",
                            "destroy", "destroy", "sceneLoad", "afterFrame"}));
    // The registered loader captured this fixture, so it must not stay in the registry once the
    // test is over.
    engine::SceneRegistry::Clear();
}

TEST_F(FrameLoopTest, PhysicsRunsAtFiftyStepsPerSecondOfScaledTime) {
    int steps = 0;
    FrameHooks::Add(FramePhase::Physics, [&] { ++steps; });
    // 60 frames of 1/60 s make one second, which is 50 steps of 0.02 s. With the time scale at 0
    // another 60 frames add nothing, so the count stays at 50.
    host.Step(60);
    EXPECT_EQ(steps, 50);
    engine::Time::SetTimeScale(0.0f);
    host.Step(60);
    EXPECT_EQ(steps, 50);
}

TEST_F(FrameLoopTest, HooksRunByOrderAndCanBeRemovedFromInsideAHook) {
    int late = 0;
    int selfId = 0;
    const int installed = FrameHooks::Count(FramePhase::Tweens);  // the presentation layer's own
    FrameHooks::Add(FramePhase::Tweens, [this] { lines.push_back("b"); }, 5);
    FrameHooks::Add(FramePhase::Tweens, [this] { lines.push_back("a"); }, -5);
    // Added without an order, it runs between -5 and 5. The id is captured by reference because it
    // is known only after Add has returned.
    selfId = FrameHooks::Add(FramePhase::Tweens, [&] {
        lines.push_back("once");
        FrameHooks::Remove(selfId);
    });
    late = FrameHooks::Add(FramePhase::Tweens, [this] { lines.push_back("c"); }, 5);
    host.Step(2);
    // Equal orders keep the order in which they were added, so b comes before c. "once" is missing
    // from the second frame because it removed itself in the first.
    EXPECT_EQ(lines, (Lines{"a", "once", "b", "c", "a", "b", "c"}));
    FrameHooks::Remove(late);
    // Four hooks were added; "once" and late are gone, which leaves two on top of those already
    // installed.
    EXPECT_EQ(FrameHooks::Count(FramePhase::Tweens), installed + 2);
}

TEST_F(FrameLoopTest, AHookThatRunsAPhaseItselfLeavesItsOwnWalkWhole) {
    // The inner walk must not disturb the outer one, nor run a hook removed before it came round.
    int later = 0;
    // Expected twice in one frame: first from the nested Run inside the Tweens phase, then when
    // the loop reaches AfterFrame itself.
    FrameHooks::Add(FramePhase::AfterFrame, [this] { lines.push_back("inner"); });
    const int nesting = FrameHooks::Add(FramePhase::Tweens, [&] {
        lines.push_back("outer");
        FrameHooks::Run(FramePhase::AfterFrame);
        FrameHooks::Remove(later);
    }, 100);
    // Order 101 puts it right behind the nesting hook at 100, which removes it before the outer
    // walk arrives.
    later = FrameHooks::Add(FramePhase::Tweens, [this] { lines.push_back("removed"); }, 101);
    FrameHooks::Add(FramePhase::Tweens, [this] { lines.push_back("last"); }, 102);
    host.Step(1);
    EXPECT_EQ(lines, (Lines{"outer", "inner", "last", "inner"}));
    // That hook holds a reference to the local later, so it must be gone before this function
    // returns.
    FrameHooks::Remove(nesting);
}

TEST_F(FrameLoopTest, HooksAddedOrRemovedDuringAWalkTakeEffectFromTheNextHookOnAndStayValid) {
    // A hook that removes itself goes on using what it captured; one added during the walk waits for the next
    // frame; one removed before it came round never runs.
    int selfId = 0;
    int victim = 0;
    const std::string label = "a label long enough to live on the heap, not inside the string";
    // The label is captured by copy and read after the hook has removed itself. If Remove
    // destroyed the running closure at once, the push below would read freed heap memory.
    selfId = FrameHooks::Add(FramePhase::AfterFrame, [&, label] {
        FrameHooks::Remove(selfId);
        FrameHooks::Remove(victim);
        // Order 50 lies behind the running hook's 40, so a walk that picked up new hooks straight
        // away would already run it in this frame.
        FrameHooks::Add(FramePhase::AfterFrame, [this] { lines.push_back("added"); }, 50);
        lines.push_back(label);
    }, 40);
    victim = FrameHooks::Add(FramePhase::AfterFrame, [this] { lines.push_back("victim"); }, 45);
    host.Step(1);
    EXPECT_EQ(lines, (Lines{label}));
    host.Step(1);
    EXPECT_EQ(lines, (Lines{label, "added"}));
}

TEST_F(FrameLoopTest, ScreenshotIsTheRenderedFrameAtTheWindowSize) {
    FrameHooks::Add(FramePhase::Render, [] {
        SDL_SetRenderDrawColor(engine::App::Renderer(), 10, 200, 30, 255);
        SDL_RenderFillRect(engine::App::Renderer(), nullptr);
    });
    host.Step();
    // The test does not create the shots folder; saving has to succeed all the same.
    const fs::path file = host.DataDir() / "shots" / "frame.png";
    ASSERT_TRUE(host.SaveScreenshot(file.string()));
    const std::optional<engine::Bitmap> image = engine::Bitmap::Load(file.string());
    ASSERT_TRUE(image.has_value());
    EXPECT_EQ(image->Width(), 540);
    EXPECT_EQ(image->Height(), 960);
    const engine::Rgba8 px = image->At(100, 100);
    EXPECT_EQ(px.r, 10);
    EXPECT_EQ(px.g, 200);
    EXPECT_EQ(px.b, 30);
}

TEST_F(FrameLoopTest, TheHostWritesItsLogIntoItsOwnDataFolder) {
    EXPECT_EQ(engine::App::DataDir(), host.DataDir());
    engine::Log::Warning("host log probe");
    EXPECT_TRUE(fs::exists(host.DataDir() / "plinkory.log"));
    EXPECT_NE(engine::App::Window(), nullptr);
}

TEST(AppRunTest, RunsTheFramesAsksCreatesTheDataFolderAndSavesTheLastFrame) {
    const fs::path dir = fs::temp_directory_path() / ("plinkory-app-" + std::to_string(::getpid()));
    // Clears what an earlier process with the same id may have left, so the files checked below
    // come from this run.
    fs::remove_all(dir);
    engine::AppOptions options;
    options.headless = true;
    options.frames = 5;
    options.initialScene = -1;
    // Two levels that do not exist yet, so Run passes only if the whole path is created.
    options.dataDir = (dir / "nested" / "data").string();
    options.screenshotPath = (dir / "last.png").string();
    int rendered = 0;
    engine::App::AddInstaller("test-counter", [&](engine::App&) {
        FrameHooks::Add(FramePhase::Render, [&] { ++rendered; });
    });
    engine::App app(options);
    EXPECT_EQ(app.Run(), 0);
    // The installer captured the local counter by reference and is kept outside the app, so it is
    // taken out by name before the counter goes.
    engine::App::RemoveInstaller("test-counter");
    EXPECT_EQ(app.framesRun(), 5);
    EXPECT_EQ(rendered, 5);
    EXPECT_TRUE(fs::exists(dir / "nested" / "data" / "plinkory.log"));
    EXPECT_TRUE(fs::exists(dir / "last.png"));
    // The app object is still in scope here: it stops being the current one when Run ends, not
    // when it is destroyed.
    EXPECT_EQ(engine::App::Current(), nullptr);
    fs::remove_all(dir);
}

TEST_F(FrameLoopTest, StepUntilStopsAtTheConditionOrAfterMaxFrames) {
    const auto start = engine::Time::frameCount();
    // The condition turns true after three frames and stepping stops there, well short of the
    // limit of 10. The next call uses up its whole limit of 4, which makes 7 frames in all.
    EXPECT_TRUE(host.StepUntil([&] { return engine::Time::frameCount() >= start + 3; }, 10));
    EXPECT_EQ(engine::Time::frameCount(), start + 3);
    EXPECT_FALSE(host.StepUntil([] { return false; }, 4));
    EXPECT_EQ(engine::Time::frameCount(), start + 7);
    EXPECT_NEAR(engine::Time::realtimeSinceStartup(), 7.0f / 60.0f, 1e-5f) << "real time follows the fixed step";
}
