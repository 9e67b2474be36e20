#pragma once
// The launch: from the boot scene to the home screen, once per run. At creation it sets the log level and brings up
// the managers everything else leans on; on its first frame it starts the launch sequence (the ten manager batches
// one frame apart, scene 1, scene 2, the game-service login, an optional 1 s wait, scene 3) behind the loading
// overlay, keeps the home screen hidden for 0.5 s of game time, reveals it and removes itself.
//
// A launch never ends on a dead screen: a manager whose start-up throws is logged and skipped, a loader scene that
// does not load is logged and passed, the home scene is tried three times, and a missing home screen is waited for
// one second; after that the overlay goes and whatever the scenes hold is shown.
//
// Managers outside the launch's reach are called through LoaderBatches. Trace lines ("Loader: <call>") are written
// at debug level before every call, so a run with --log DEBUG shows the whole sequence frame by frame.
#include <functional>
#include <string>
#include <string_view>

#include "ZorvLib/Core/ZorvLog.h"
#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/Steps.h"

namespace engine {
class GameObject;
}

class Loader : public engine::Component {
public:
    /// The first frame asks the engine for this frame rate.
    static constexpr int TARGET_FRAME_RATE = 60;
    /// An install is fresh while its first session began less than this many seconds ago.
    static constexpr float NEW_INSTALL_SECONDS = 100.0f;
    /// Scaled seconds waited before the home scene, with `forceAddDelay` or on a fresh install.
    static constexpr float HOME_DELAY_SECONDS = 1.0f;
    /// Scaled seconds the home screen stays hidden after its scene has loaded.
    static constexpr float HOME_HIDDEN_SECONDS = 0.5f;
    /// Real seconds a scene load may take before the launch gives up on it.
    static constexpr float SCENE_LOAD_TIMEOUT_SECONDS = 10.0f;
    /// Tries of the home scene, with this many real seconds between them.
    static constexpr int HOME_LOAD_ATTEMPTS = 3;
    static constexpr float HOME_LOAD_RETRY_SECONDS = 1.0f;
    /// Real seconds to wait for a home screen that the home scene did not hold.
    static constexpr float HOME_SCREEN_WAIT_SECONDS = 1.0f;

    /// The run's log level; also decides the stack-trace setting and the backend client's verbose logging.
    ZorvLog::LoggingLevel logging = ZorvLog::LoggingLevel::INFO;
    /// When true the launch always waits HOME_DELAY_SECONDS before the home scene.
    bool forceAddDelay = true;
    /// The configured identity-pool id of the cloud identity service (region code, a colon, a UUID); empty: none.
    std::string identityPoolId;

    /// The engine record kind of `logging`: error for ERROR, warning for WARNING, a plain message otherwise.
    engine::LogLevel GetEngineLogType() const;
    /// True while the install's first session began less than NEW_INSTALL_SECONDS ago.
    static bool IsNewInstallation();

protected:
    /// The creation step: persistent object, log settings, the first group of managers.
    void Awake() override;
    /// The first-frame step: frame rate, the launch sequence, level data.
    void Start() override;

private:
    engine::Steps LaunchSequence();
    engine::Steps LoadData();
    /// Loads a scene and waits for it (at most SCENE_LOAD_TIMEOUT_SECONDS); sets `lastLoadOk`.
    engine::Steps LoadLevel(int index);
    /// Loads the home scene, trying again on failure; sets `lastLoadOk`.
    engine::Steps LoadHomeScene();
    /// Hides the home screen for HOME_HIDDEN_SECONDS, then hides the overlay and shows it.
    engine::Steps RevealHome();

    /// Writes the trace line and runs `call`; a throw is logged and the launch goes on.
    static void Run(std::string_view what, const std::function<void()>& call);
    /// As Run for a call that brings a manager into being; logs the object's name at debug level.
    static engine::GameObject* Bring(std::string_view what, const std::function<engine::GameObject*()>& call);
    static void HideOverlay();

    bool batchesDone = false;
    bool lastLoadOk = false;
    engine::StepsHandle batches;
};
