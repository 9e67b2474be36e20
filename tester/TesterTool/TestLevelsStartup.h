#pragma once
// The tester build's start-up options for an install: wipe the saved game, unlock levels, lock them all, or open a
// given level as soon as the map shows. Set by the command line (--fresh-start, --unlock-till N, --lock-all,
// --goto-level N) before the app starts; when any is set, a root object "TestLevels" carrying this component is made
// before the first scene and kept across scenes.
//
// Order: at creation the fresh start (every key of the settings store, protected ones included, and the picture
// cache); at its first frame the lock of every level, then 0.2 s later the unlock (up to the goto level when one is
// given); the jump when the map scene loads for the first time with a goto level of 1 .. 20000.
#include "engine/core/Component.h"

struct TestLevelsStartupOptions {
    bool freshStart = false;
    bool unlock = false;
    int unlockTill = 0;
    bool lockAll = false;
    /// 1 .. 20000: unlock up to it and open it when the map loads; 0: none.
    int gotoLevel = 0;
    bool Any() const { return freshStart || unlock || lockAll || gotoLevel > 0; }
};

class TestLevelsStartup : public engine::Component {
public:
    static constexpr const char* OBJECT_NAME = "TestLevels";
    static constexpr float UNLOCK_DELAY_SECONDS = 0.2f;

    using Options = TestLevelsStartupOptions;
    /// What the command line asked for; read when the app starts.
    static inline Options options;

    /// Registers the four flags and the app installer that makes the start-up object.
    static void RegisterFlags();
    /// Makes the start-up object when an option is set (the installer's work); answers it, or null.
    static TestLevelsStartup* CreateIfAsked();
    /// Deletes every key of the settings store and the downloaded pictures.
    static void FreshStart();

    /// The jump to the goto level has been made.
    bool gotoCompleted = false;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void OnSceneLoaded(int index);
};
