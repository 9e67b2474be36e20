#pragma once
// The tester build's test scenes: small scenes that each exercise one service of the game through one test
// component. A tester opens one with --test-scene NAME (--test-scene list names them); the game launches as it
// always does, and once the home screen is up the test scene replaces it (the unlock announcements open on the
// game's own map instead). Nothing of the game's own screens leads here.
//
// Two scenes wipe or flood the settings store (TestPlayerPrefs, TestButton). They act only on a data folder that the
// test scenes claimed for themselves: one that held no player's save when a test scene first opened on it. On any
// other folder they refuse with a log line, so a tester's own game is never lost to them.
#include <string>
#include <vector>

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace tester {

class TestScenes {
public:
    TestScenes() = delete;

    /// The build index and name the own test scenes load under.
    static constexpr int SCENE_INDEX = 6;
    static constexpr const char* SCENE_NAME = "TestScene";
    /// Plain store: set in a data folder the test scenes may wipe.
    static constexpr const char* SCRATCH_KEY = "TestScenes.ScratchFolder";

    /// Every test scene's name, in the order --test-scene list prints them.
    static std::vector<std::string> Names();
    static bool Exists(const std::string& name);
    /// Whether the scene stands on the game's map (else on a scene of its own).
    static bool OnMap(const std::string& name);

    /// Makes `name` the scene that SCENE_INDEX builds. False for an unknown name. (--test-scene also has every App
    /// open it once the launch is over.)
    static bool Choose(const std::string& name);
    static const std::string& Chosen();
    /// Builds the chosen scene (the builder of SCENE_INDEX): camera, backdrop, title, the screens it needs and the
    /// test's object.
    static void BuildScene();
    /// Builds the test's object of `name` into the running scene, with a canvas of its own; null for an unknown
    /// name.
    static engine::GameObject* Place(const std::string& name);

    /// Claims the data folder when it holds no player's save (the opener does this before the launch).
    static void ClaimFolderIfFresh();
    /// Marks the open data folder as the test scenes' own (after a wipe took the mark with it).
    static void ClaimFolder();
    /// True on a claimed folder; otherwise logs that `who` refused to touch a player's save, and answers false.
    static bool MayWipeStore(const std::string& who);
};

/// Registers --test-scene, --level-table and --editor-settings with the tester build's flags.
void RegisterTestSceneFlags();

}  // namespace tester
