#pragma once
// engine::SceneManager: one active scene at a time. A load replaces the scene at the end of the frame (after the
// destroy phase): every root not marked persistent is destroyed (OnDisable/OnDestroy, Refs null), the new
// scene's builder runs, the active scene changes and `sceneLoaded` fires with the build index. Persistent roots
// keep their components and step sequences running across it. Several requests in one frame: the last wins (the
// others' Async completes with it).
#include <string>
#include <string_view>

#include "engine/core/Async.h"
#include "engine/core/Event.h"

namespace engine {

class SceneManager {
public:
    /// Requests a load at the end of this frame. Unknown index: logged, nothing happens (false).
    static bool LoadScene(int index);
    static bool LoadScene(std::string_view name);
    /// Requests a load spread over two frames: progress 0.5 at the end of this frame, the load itself and done
    /// (progress 1) at the end of the next. Unknown index: logged and the Async fails at once.
    static Async LoadSceneAsync(int index);
    /// Loads now, outside the frame (start-up, tests): destroys non-persistent roots at once and builds.
    static bool LoadSceneNow(int index);

    /// The active scene's build index, -1 before the first load.
    static int ActiveSceneIndex();
    static std::string ActiveSceneName();
    /// True while a load is requested and not yet done.
    static bool IsLoading();

    /// Fired after each load with the new scene's build index.
    static Event<int> sceneLoaded;

    // Loop side.
    /// Performs (or advances) a requested load; called by the loop after the destroy phase.
    static void ProcessPendingLoad();
    /// Called by the loop at the very end of every frame: two frames after a load, once the new scene is on
    /// screen, the memory the old scene freed goes back to the system instead of staying with the process.
    static void EndFrame();
    /// Forgets the active scene and any request (between tests).
    static void Reset();
};

}  // namespace engine
