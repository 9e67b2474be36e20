#pragma once
// What the game scene's tests share: a headless Host over the game's own art and sounds with the fixture level
// data of tests/data/gamescene (a temporary assets folder that links both), a fresh run's static level state,
// the scene list, a seeded random source, and helpers to open a level in scene 5, step it, and aim and release
// the pointer at world points as a finger would.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Orbline/Scripts/Gameplay/Controller/GameplayController.h"
#include "Orbline/Scripts/Gameplay/Scene/GameplayControllerComponent.h"
#include "engine/core/Component.h"
#include "engine/testing/Host.h"

namespace engine {
class AudioSource;
class AudioClip;
}  // namespace engine

namespace gamescene_test {

/// Fixture levels (tests/data/gamescene/MapData): 25 a seven-row board with two birds and 30 shots, won by
/// WinScript; 26 the same board with 3 shots, lost by LoseScript. 1 to 4, 7 and 12 are small boards for the
/// tutorials and the new-bubble card.
inline constexpr int kWinLevel = 25;
inline constexpr int kLoseLevel = 26;

struct ScriptedShot {
    BoardVec2 target;
    int colour;
};
std::vector<ScriptedShot> WinScript();
std::vector<ScriptedShot> LoseScript();

/// A temporary assets folder: the game's assets with the fixture MapData in place of the packaged one. One for
/// the whole test program (the sprite library keeps what it loaded by name for the run), removed at exit.
class FixtureAssets {
public:
    static const std::filesystem::path& Dir();

private:
    FixtureAssets();
    ~FixtureAssets();
    std::filesystem::path dir_;
};

/// Notes every sound effect that starts on the effect player's pool (one entry per start, by clip name), so a
/// test can ask which moments were heard. It survives scene loads when asked to.
class SoundProbe : public engine::Component {
public:
    std::vector<std::string> started;
    /// Starts of clips whose name contains `part`.
    int Count(const std::string& part) const;
    static SoundProbe* Create(bool persistent = false);

protected:
    void LateUpdate() override;

private:
    struct Seen {
        const engine::AudioClip* clip = nullptr;
        bool playing = false;
    };
    std::vector<std::pair<const engine::AudioSource*, Seen>> seen_;
};

/// The text the toast shows or is about to show; empty when none.
std::string ToastText();

class GameSceneTest : public ::testing::Test {
protected:
    GameSceneTest();
    ~GameSceneTest() override;

    /// Starts again with a screen of `width` x `height` pixels.
    void UseScreen(int width, int height);
    /// Opens `level` in the game scene (unlocked first, as the map would let it be played) with `lives` lives;
    /// `settings` may change the rules' settings before the scene's first frame starts them.
    void OpenLevel(int level, int lives = 5, const std::function<void(GameplayControllerDef&)>& settings = nullptr);
    GameplayControllerComponent* Level() const;
    GameplayController& Rules() const;
    /// Steps until `pred` holds; false after `maxFrames`.
    bool StepUntil(const std::function<bool()>& pred, int maxFrames = 6000);
    /// Opens the losing level with `lives` lives and plays its script until the continue menu is up and settled;
    /// false when it never comes.
    bool LoseToTheContinueMenu(int lives = 5);
    /// Steps until the launcher can shoot (closing a tutorial by its OK button on the way when asked).
    bool WaitForShot(int maxFrames = 6000);
    /// Presses at the world point in one frame and releases there in the next; returns the world point the
    /// level read (the pixel the finger touched).
    BoardVec2 ShootAt(BoardVec2 world);
    /// Gives the loaded bubble `code` (as the replay tool's shot colour does).
    void ForceLoaded(int code);
    /// Board bubbles breaking now (their burst animation playing; falling ones not counted).
    int BreaksNow() const;
    /// The screen point (pixels, origin bottom-left) the main camera shows `world` at.
    engine::Vec2 ScreenOf(BoardVec2 world) const;
    /// Taps the centre of the UI object found by path under the active objects (a button).
    bool TapUi(const std::string& path);
    /// Saves a screenshot under screens/ of the working folder, or under PLINKORY_SCREENS_DIR when it is set.
    bool Screenshot(const std::string& name);

    std::unique_ptr<engine::testing::Host> host;
};

}  // namespace gamescene_test
