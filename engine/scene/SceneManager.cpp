/*
 * Swaps the active scene by destroying the non-persistent roots and running the new scene's
 * builder. LoadScene and LoadSceneAsync merely note the wanted index; ProcessPendingLoad counts
 * down the frames to wait and then calls Build, which LoadSceneNow calls directly. Build completes
 * the waiting Asyncs before it fires sceneLoaded, and sets the frame at which EndFrame gives the
 * old scene's memory back.
 */
#include "engine/scene/SceneManager.h"

#include <exception>
#include <string>
#include <vector>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "engine/core/BuildScope.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/scene/SceneRegistry.h"

namespace engine {

Event<int> SceneManager::sceneLoaded;

namespace {

// Progress an asynchronous load reports after its first frame.
constexpr float ASYNC_FIRST_FRAME_PROGRESS = 0.5f;

struct SceneState {
    int activeIndex = -1;
    // One slot, -1 when empty: a later request overwrites an earlier one.
    int pendingIndex = -1;
    // How many ProcessPendingLoad calls pass before the build: 0 for LoadScene, 1 for
    // LoadSceneAsync.
    int framesBeforeLoad = 0;
    std::vector<Async> waiting;
    long long releaseAtFrame = -1;  // when the old scene's freed memory is handed back
};

SceneState& S() {
    static SceneState state;
    return state;
}

void Build(int index) {
    const SceneRegistry::Builder* builder = SceneRegistry::Find(index);
    // Leaving the old scene: its roots go now (we are past the destroy phase); their memory is freed once the new
    // scene shows (EndFrame), not before its first frame.
    World::DestroyNonPersistentRoots(true);
    World::RunDestroyPhaseKeepingMemory();
    // Set before the builder runs, so a builder that asks for the active scene gets the new one.
    S().activeIndex = index;
    // A load in frame 100 is released at the end of frame 102. Another load in between moves the
    // release later.
    S().releaseAtFrame = static_cast<long long>(Time::frameCount()) + 2;
    {
        BuildScope scope;
        try {
            if (builder != nullptr && *builder) (*builder)();
        } catch (const std::exception& e) {
            Log::Error("Scene " + std::to_string(index) + " builder failed: " + e.what());
        } catch (...) {
            Log::Error("Scene " + std::to_string(index) + " builder failed");
        }
    }
    Log::Info("Scene loaded: " + SceneRegistry::Name(index) + " (" + std::to_string(index) + ")");
    std::vector<Async> waiting;
    // Emptied before completing: a LoadSceneAsync made while the operations complete joins a fresh
    // list, so it neither disturbs this loop nor is completed by this load.
    waiting.swap(S().waiting);
    for (auto& op : waiting) op.Complete();
    SceneManager::sceneLoaded.Invoke(index);
}

}  // namespace

bool SceneManager::LoadScene(int index) {
    if (!SceneRegistry::Has(index)) {
        Log::Error("LoadScene: no scene with build index " + std::to_string(index));
        return false;
    }
    S().pendingIndex = index;
    // Also cancels the extra frame of an asynchronous request still pending; its Async then
    // completes with this scene.
    S().framesBeforeLoad = 0;
    return true;
}

bool SceneManager::LoadScene(std::string_view name) {
    int index = SceneRegistry::IndexOf(name);
    if (index < 0) {
        Log::Error("LoadScene: no scene named '" + std::string(name) + "'");
        return false;
    }
    return LoadScene(index);
}

Async SceneManager::LoadSceneAsync(int index) {
    Async op;
    if (!SceneRegistry::Has(index)) {
        Log::Error("LoadSceneAsync: no scene with build index " + std::to_string(index));
        op.Fail("no scene with build index " + std::to_string(index));
        return op;
    }
    S().pendingIndex = index;
    S().framesBeforeLoad = 1;
    S().waiting.push_back(op);
    return op;
}

bool SceneManager::LoadSceneNow(int index) {
    if (!SceneRegistry::Has(index)) {
        Log::Error("LoadSceneNow: no scene with build index " + std::to_string(index));
        return false;
    }
    // Drops a request still pending, which would otherwise replace this scene at the next
    // ProcessPendingLoad. Asyncs waiting on it complete in Build.
    S().pendingIndex = -1;
    Build(index);
    return true;
}

int SceneManager::ActiveSceneIndex() { return S().activeIndex; }

std::string SceneManager::ActiveSceneName() { return SceneRegistry::Name(S().activeIndex); }

bool SceneManager::IsLoading() { return S().pendingIndex >= 0; }

void SceneManager::ProcessPendingLoad() {
    if (S().pendingIndex < 0) return;
    if (S().framesBeforeLoad > 0) {
        --S().framesBeforeLoad;
        for (auto& op : S().waiting) op.SetProgress(ASYNC_FIRST_FRAME_PROGRESS);
        return;
    }
    const int index = S().pendingIndex;
    // Cleared before Build, so a LoadScene called by the builder or a sceneLoaded handler stays as
    // the next request instead of being wiped.
    S().pendingIndex = -1;
    Build(index);
}

void SceneManager::EndFrame() {
    if (S().releaseAtFrame < 0 || static_cast<long long>(Time::frameCount()) < S().releaseAtFrame) return;
    S().releaseAtFrame = -1;
    World::ReleaseKeptMemory();
#if defined(__GLIBC__)
    // A torn-down scene leaves megabytes of freed heap that malloc would otherwise keep for the process.
    malloc_trim(0);
#endif
}

void SceneManager::Reset() {
    // Fails the waiting operations before the list is thrown away; otherwise their holders would
    // wait forever.
    for (auto& op : S().waiting) op.Fail("scene manager reset");
    S() = SceneState{};
    sceneLoaded.Clear();
}

}  // namespace engine
