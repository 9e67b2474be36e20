#pragma once
// Scene 0: the launch component and the loading overlay, both root objects kept across scene loads. The plain
// loading screen serves as the overlay until the UI's loading overlay takes its place.

class BootScene {
public:
    BootScene() = delete;

    /// Builds the scene: "LoadingScreen" (visible from the first frame) and "Loader", whose log level follows the
    /// engine log's (the --log flag).
    static void Build();
};
