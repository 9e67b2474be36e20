#pragma once
// The fixture of the whole-game playthrough: the real game (the scene list, the packaged assets and levels) in a
// headless Host on a fresh data folder, driven only by pointer presses and releases at screen points, with helpers
// that wait in seconds of game time, tap what is on screen, play a level to its win by reading the board, and
// keep a screenshot of every step under the build folder (e2e-artifacts/). A run can be quit with a copy of its data
// folder kept, and a later run started over that copy, as the same player starting the game again.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "Orbline/Scripts/Gameplay/Board/BoardVec2.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/testing/Host.h"
#include "engine/testing/InputDriver.h"

namespace engine {
class GameObject;
class RectTransform;
}  // namespace engine
class GameplayController;
class LevelSelectController;
class SelectLevel;

namespace e2e_test {

class PlaythroughTest : public ::testing::Test {
protected:
    /// 2024-03-10 12:00:00 UTC.
    static constexpr int64_t START_UTC_MS = 1'710'072'000'000;
    static constexpr float FRAME = 1.0f / 60.0f;

    PlaythroughTest();
    ~PlaythroughTest() override;

    /// A new run of the game as a new process starts it: the statics of a fresh start, a new Host on `dataDir`
    /// (empty: a fresh data folder), the clock at `utcMs`; nothing is loaded yet.
    void StartRun(int64_t utcMs, const std::filesystem::path& dataDir = {});
    /// Quits the game as the player would (everything saved at quit) and keeps a copy of its data folder under
    /// the artifacts as `name`; answers the copy.
    std::filesystem::path QuitKeepingData(const std::string& name);

    void StepFor(float seconds);
    bool WaitFor(const std::function<bool()>& pred, float seconds);

    /// Saves the screen as e2e-artifacts/<NN>-<name>.png (numbered in order) and answers the path.
    std::string Screenshot(const std::string& name);
    static std::filesystem::path Artifacts();

    /// The screen point (pixels, origin bottom-left) the main camera shows `world` at.
    static engine::Vec2 ScreenOf(engine::Vec3 world);
    /// A tap at the centre of a screen element.
    void TapRect(const engine::RectTransform* rect);
    /// A tap on the active object called `name` that has a screen rectangle; false when there is none.
    bool TapNamed(const std::string& name);

    /// Boots the game (scene 0) and waits for the home screen with its overlay gone.
    void BootToHome();
    /// Plays the level running in the game scene to its win menu, every shot aimed by the pointer at a point
    /// chosen by reading the board. Screenshots: the first aim and the win menu, prefixed by `tag`.
    void WinRunningLevel(int level, const std::string& tag);

    static GameplayController* Rules();
    static LevelSelectController* Map();
    static int ActiveScene();
    /// The spawned button of `level` on the map (none when its section has not been shown).
    static SelectLevel* MapButton(int level);
    /// Stars the map button of `level` shows, from its star strip (-1 when hidden or missing).
    static int StarsShown(int level);

    /// Error lines written since the run started, but for the one the game writes on every normal run (a landing
    /// bird's trace).
    std::vector<std::string> Errors() const;

    std::unique_ptr<engine::testing::Host> host;
    std::unique_ptr<engine::testing::InputDriver> input;

private:
    /// Aim points for the pointer: a fan from the launcher, each inside the aiming area, on a pixel.
    std::vector<BoardVec2> AimTargets() const;
    /// Presses the pointer at `world` and releases it there; answers the world point the level read.
    BoardVec2 ShootAt(BoardVec2 world, const std::string& screenshotWhileAiming);

    mutable std::mutex logMutex;
    std::vector<std::string> errors;
    int logListener = 0;
};

}  // namespace e2e_test
