#pragma once
// The game's build list: which builder makes which scene. Later work fills the builders in; until then each
// scene is a placeholder, and the boot scene shows the loading screen.

class SceneList {
public:
    static constexpr int BOOT = 0;
    static constexpr int LOADER1 = 1;
    static constexpr int LOADER2 = 2;
    static constexpr int HOME = 3;
    static constexpr int MAP = 4;
    static constexpr int GAME = 5;

    /// Registers the six scenes ("Boot", "Loader1", "Loader2", "Home", "Map", "Game") with the engine.
    static void RegisterAll();
    /// The boot scene: the loading screen.
    static void BuildBoot();
};
